#pragma once

// A settable clock and an event pump that runs scripted events.

#include <functional>
#include <vector>

#include "common/event_pump.h"
#include "face/clock_source.h"

namespace orvalen::testing {

class FakeClock : public ClockSource, public EventPump {
public:
    std::vector<LocalDateTime> readings;  // returned in turn; the last one repeats
    std::function<void()> onEvents;       // runs inside DoEvents
    int doEventsCalls = 0;
    WallTime wall{};  // the wall clock, which the clock timer is aimed by

    void SetTime(LocalDateTime t) {
        readings = {t};
        next_ = 0;
    }

    void DoEvents() override {
        ++doEventsCalls;
        if (onEvents) onEvents();
    }
    WallTime WallNow() override { return wall; }
    LocalDateTime Now() override {
        const LocalDateTime t = readings.at(next_);
        if (next_ + 1 < readings.size()) ++next_;
        return t;
    }

private:
    std::size_t next_ = 0;
};

}  // namespace orvalen::testing
