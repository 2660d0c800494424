#include "platform/clock_timer.h"

#include <QTimerEvent>

namespace orvalen {

ClockTimer::ClockTimer(std::function<void()> fired, std::function<void()> wallClockSet) : fired_(std::move(fired)) {
    connect(&steps_, &WallClockSteps::stepped, this, std::move(wallClockSet));
}

void ClockTimer::Start(std::chrono::milliseconds wait) {
    timer_.start(static_cast<int>(wait.count()), Qt::PreciseTimer, this);
}

void ClockTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) return QObject::timerEvent(event);
    fired_();
}

}  // namespace orvalen
