#include "platform_win32/clock_timer.h"

#include <stdexcept>

#include "system/windows_text.h"

namespace orvalen {
namespace {

constexpr long long IntervalsPerMillisecond = 10000;  // of 100 ns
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

// Relative, and repeating the same wait from its own deadlines. A relative
// timer runs on the monotonic clock, so it fires under a frozen wall clock
// too.
void ClockTimer::Start(std::chrono::milliseconds wait) {
    LARGE_INTEGER due{};
    due.QuadPart = -wait.count() * IntervalsPerMillisecond;
    if (!SetWaitableTimer(timer_, &due, static_cast<LONG>(wait.count()), nullptr, nullptr, FALSE))
        throw std::runtime_error("cannot start the clock timer: " + WindowsErrorText(GetLastError()));
}

}  // namespace orvalen
