#pragma once

#include <QBasicTimer>
#include <QObject>
#include <chrono>
#include <functional>

#include "platform/wall_clock_steps.h"

namespace orvalen {

// The clock timer on Qt: a precise timer that repeats the wait it was last
// started with, counted from its own deadlines, and the kernel's word that
// the wall clock was set. The clock's life steers it.
class ClockTimer final : public QObject {
public:
    ClockTimer(std::function<void()> fired, std::function<void()> wallClockSet);

    void Start(std::chrono::milliseconds wait);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void()> fired_;
    QBasicTimer timer_;
    WallClockSteps steps_;
};

}  // namespace orvalen
