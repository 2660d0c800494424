#pragma once

// A settable clock and an event pump that runs scripted events, as a test
// double for whichever interface of the window system carries them.

#include <functional>
#include <vector>

#include "common/event_pump.h"
#include "face/clock_source.h"

namespace orvalen::testing {

template <typename Interface>
class ScriptedClock : public Interface {
public:
    std::vector<LocalDateTime> readings;  // returned in turn; the last one repeats
    std::function<void()> onEvents;       // runs inside DoEvents
    int doEventsCalls = 0;

    void SetTime(LocalDateTime t) {
        readings = {t};
        next_ = 0;
    }

    void DoEvents() override {
        ++doEventsCalls;
        if (onEvents) onEvents();
    }
    LocalDateTime Now() override {
        const LocalDateTime t = readings.at(next_);
        if (next_ + 1 < readings.size()) ++next_;
        return t;
    }

private:
    std::size_t next_ = 0;
};

struct ClockAndPump : ClockSource, EventPump {};

using FakeClock = ScriptedClock<ClockAndPump>;

}  // namespace orvalen::testing
