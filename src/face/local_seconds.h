#pragma once

// The local time of the second a reading of the wall clock falls in, each
// second worked out once: a tick reads the clock twice, and two ticks fall
// in each second. A tick just after a whole second, as the clock timer is
// aimed, shows that second.

#include <ctime>
#include <optional>

#include "face/clock_source.h"

namespace orvalen {

class LocalSeconds final {
public:
    // The system's conversion of a second since the epoch to local time.
    using Convert = LocalDateTime (*)(std::time_t second);

    explicit LocalSeconds(Convert convert) : convert_(convert) {}

    LocalDateTime At(WallTime wall);
    // The zone or the clock was set: the next second is worked out afresh.
    void Forget() { second_.reset(); }

private:
    Convert convert_;
    std::optional<std::time_t> second_;
    LocalDateTime local_{};
};

}  // namespace orvalen
