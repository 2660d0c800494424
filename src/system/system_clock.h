#pragma once

#include "face/local_seconds.h"
#include "system/system_time.h"

namespace orvalen {

// The clock every platform shows: the system's real-time clock, and the
// local time of its seconds in the system's zone of the moment.
class SystemClock final : public ClockSource {
public:
    WallTime WallNow() override { return SystemWallTime(); }
    LocalDateTime Now() override { return seconds_.At(WallNow()); }

    // The zone or the clock was set.
    void ZoneChanged() { seconds_.Forget(); }

private:
    LocalSeconds seconds_{LocalDateTimeAt};
};

}  // namespace orvalen
