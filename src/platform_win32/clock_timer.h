#pragma once

#include "platform_win32/windows_api.h"

#include "face/clock_source.h"

namespace orvalen {

// The clock timer on Windows: a waitable timer that fires at a deadline of
// the wall clock, then every half second from its own deadlines; the
// clock's life steers it. The event loop waits on its handle.
class ClockTimer final {
public:
    ClockTimer();
    ClockTimer(const ClockTimer&) = delete;
    ClockTimer& operator=(const ClockTimer&) = delete;
    ~ClockTimer();

    // Signalled when the timer fires: the message loop waits on it.
    HANDLE Waitable() const { return timer_; }

    // At deadline, the wall clock reading now.
    void Start(WallTime deadline, WallTime now);

private:
    HANDLE timer_;
};

}  // namespace orvalen
