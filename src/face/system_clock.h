#pragma once

// The clock every platform shows: the system's real-time clock, and the
// local time of its whole seconds, each second worked out once (a tick
// reads the clock twice, and two ticks fall in each second).

#include <optional>

#include "face/system_time.h"

namespace orvalen {

class SystemClock final : public ClockSource {
public:
    WallTime WallNow() override;
    LocalDateTime Now() override { return At(WallNow()); }

    // The local time of the second a reading of the wall clock falls in: a
    // tick just after a whole second, as the clock timer is aimed, shows
    // that second.
    LocalDateTime At(WallTime wall);

    // The zone or the clock was set: the next second is worked out afresh.
    void ZoneChanged() { second_.reset(); }

private:
    std::optional<std::time_t> second_;
    LocalDateTime local_{};
};

}  // namespace orvalen
