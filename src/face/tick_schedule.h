#pragma once

// When the clock timer fires: just after every whole and half second of the wall
// clock, so that the face turns with the true second. Each firing is
// checked against the wall clock, and the timer is aimed anew whenever it
// is out of phase, so the ticks never drift from that clock.

#include <chrono>
#include <optional>

#include "face/clock_source.h"

namespace orvalen {

using HalfSeconds = std::chrono::duration<long long, std::ratio<1, 2>>;
inline constexpr HalfSeconds ClockInterval{1};  // the clock timer, 500 ms

// The timer it steers fires at the deadline it was last started with, then
// every ClockInterval after it, counted from its own deadlines rather than
// from when it fired; so once it fires in phase it stays there.
class TickSchedule final {
public:
    struct Step {
        bool tick;                        // run the clock tick now
        std::optional<WallTime> restart;  // start the timer anew with this deadline
    };

    // Aims at the first whole or half second after now, as at startup and
    // after the wall clock was set: the deadline to start the timer with.
    WallTime Aim(WallTime now);

    // The timer fired at now. Fired a little before its deadline (the wall
    // clock was set back a little), it waits for the deadline instead of
    // showing the second before and ticking again just after. Otherwise it
    // ticks once, however late: the wall clock may have jumped ahead, and a
    // burst of ticks would show nothing more.
    Step Fired(WallTime now);

private:
    WallTime deadline_{};
};

}  // namespace orvalen
