#pragma once

// The system's conversion of an instant to local time, behind the clock
// port: one implementation for each system (POSIX, Win32).

#include <ctime>
#include <optional>

#include "face/clock_source.h"

namespace orvalen {

// The local date and time of an instant (seconds since the epoch), in the
// system's zone of the moment, daylight saving included.
LocalDateTime LocalDateTimeAt(std::time_t instant);

// The local time of whole seconds, each worked out once: a tick reads the
// clock twice, and two ticks fall in each second.
class LocalTimeCache final {
public:
    LocalDateTime At(std::time_t second) {
        if (second != second_) {
            local_ = LocalDateTimeAt(second);
            second_ = second;
        }
        return local_;
    }
    // The clock was set or the zone changed: the next second is worked out
    // afresh.
    void Forget() { second_.reset(); }

private:
    std::optional<std::time_t> second_;
    LocalDateTime local_{};
};

}  // namespace orvalen
