#pragma once

#include "platform_win32/windows_api.h"

#include <chrono>

namespace orvalen {

// The clock timer on Windows: a waitable timer that repeats the wait it was
// last started with, counted from its own deadlines; the clock's life
// steers it. The event loop waits on its handle.
class ClockTimer final {
public:
    ClockTimer();
    ClockTimer(const ClockTimer&) = delete;
    ClockTimer& operator=(const ClockTimer&) = delete;
    ~ClockTimer();

    // Signalled when the timer fires: the message loop waits on it.
    HANDLE Waitable() const { return timer_; }

    void Start(std::chrono::milliseconds wait);

private:
    HANDLE timer_;
};

}  // namespace orvalen
