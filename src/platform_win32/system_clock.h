#pragma once

#include "face/clock_source.h"
#include "face/local_time.h"
#include "face/tick_schedule.h"

namespace orvalen {

// The wall clock now, from Windows' precise system time (which a faked
// clock, libfaketime under Wine, fakes too).
WallTime WallNow();

// The local time from Windows' clock and its zone of the moment.
class SystemClock final : public ClockSource {
public:
    LocalDateTime Now() override;

    // The clock was set, or the zone changed: the next reading is worked out
    // afresh.
    void Changed() { localTime_.Forget(); }

private:
    LocalTimeCache localTime_;
};

}  // namespace orvalen
