#pragma once

#include "platform_win32/windows_api.h"

#include <functional>

#include "face/tick_schedule.h"

namespace orvalen {

// The clock timer: a waitable timer that fires just after each whole and
// half second of the wall clock, checked against that clock at every tick
// and aimed afresh whenever it is out of phase or the wall clock is set.
// The event loop waits on its handle.
class ClockTimer final {
public:
    explicit ClockTimer(std::function<void()> tick);
    ClockTimer(const ClockTimer&) = delete;
    ClockTimer& operator=(const ClockTimer&) = delete;
    ~ClockTimer();

    HANDLE handle() const { return timer_; }

    // From now on, until the end; again after the wall clock was set.
    void Aim();
    // The handle was signalled.
    void Fired();

private:
    void StartWaiting(std::chrono::milliseconds wait);

    std::function<void()> tick_;
    HANDLE timer_;
    TickSchedule schedule_;
};

}  // namespace orvalen
