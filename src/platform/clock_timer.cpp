#include "platform/clock_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

#include "face/tick_schedule.h"

namespace orvalen {
namespace {

timespec TimespecOf(WallTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((time - seconds).count())};
}

std::runtime_error TimerError(const char* what) {
    return std::runtime_error(std::string(what) + ": " + std::system_category().message(errno));
}

}  // namespace

ClockTimer::ClockTimer(std::function<void()> fired, std::function<void()> wallClockSet)
    : fired_(std::move(fired)), wallClockSet_(std::move(wallClockSet)) {}

ClockTimer::~ClockTimer() {
    notifier_.reset();
    if (fd_ >= 0) close(fd_);
}

// Made at the first start, inside the clock's error handling, which tells
// the user of a failure.
void ClockTimer::Make() {
    fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) throw TimerError("cannot make the clock timer");
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &ClockTimer::Expired);
}

// Cancelled when the wall clock is set, so that the set is heard at once.
void ClockTimer::Start(WallTime deadline) {
    if (fd_ < 0) Make();
    const itimerspec aim{TimespecOf(ClockInterval), TimespecOf(deadline)};
    if (timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &aim, nullptr) != 0)
        throw TimerError("cannot start the clock timer");
}

// Firings missed while the program was held up count for one: a burst of
// ticks would show nothing more.
void ClockTimer::Expired() {
    std::uint64_t expirations = 0;
    if (read(fd_, &expirations, sizeof expirations) >= 0) return fired_();
    if (errno == ECANCELED) wallClockSet_();
}

}  // namespace orvalen
