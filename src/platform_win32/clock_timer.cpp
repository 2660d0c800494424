#include "platform_win32/clock_timer.h"

#include <algorithm>
#include <stdexcept>

#include "face/tick_schedule.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

using Intervals = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;  // of 100 ns
constexpr auto Period = std::chrono::duration_cast<std::chrono::milliseconds>(ClockInterval);
// Windows 10 1803's; older headers lack its name.
constexpr DWORD HighResolutionTimer = 0x2;

}  // namespace

// A high-resolution timer where Windows has one, so that a tick is not
// held to the system's 15.6 ms grain.
ClockTimer::ClockTimer() : timer_(CreateWaitableTimerExW(nullptr, nullptr, HighResolutionTimer, TIMER_ALL_ACCESS)) {
    if (!timer_) timer_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
    if (!timer_) throw std::runtime_error("cannot make the clock timer: " + WindowsErrorText(GetLastError()));
}

ClockTimer::~ClockTimer() { CloseHandle(timer_); }

// Relative: a relative timer runs on the monotonic clock, so it fires under
// a frozen wall clock too, and the schedule aims it anew whenever the two
// clocks part.
void ClockTimer::Start(WallTime deadline, WallTime now) {
    LARGE_INTEGER due{};
    // Negative for a relative time, and at least one interval: zero or more
    // would be read as a time of the calendar.
    due.QuadPart = -std::max<long long>(std::chrono::ceil<Intervals>(deadline - now).count(), 1);
    if (!SetWaitableTimer(timer_, &due, static_cast<LONG>(Period.count()), nullptr, nullptr, FALSE))
        throw std::runtime_error("cannot start the clock timer: " + WindowsErrorText(GetLastError()));
}

}  // namespace orvalen
