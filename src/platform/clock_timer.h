#pragma once

// The clock timer on Qt: the kernel's real-time timer, aimed at a deadline
// of the wall clock itself and repeating every half second from it, so that
// it wakes the program within microseconds of each whole and half second,
// as no timer of Qt's (a millisecond's grain, on the monotonic clock) can.
// The same timer tells when the wall clock was set (by NTP, by hand) or
// jumped on a resume from suspend, without waking the program otherwise.
// The clock's life steers it.

#include <QObject>
#include <functional>
#include <memory>

#include "face/clock_source.h"

class QSocketNotifier;

namespace orvalen {

class ClockTimer final : public QObject {
public:
    ClockTimer(std::function<void()> fired, std::function<void()> wallClockSet);
    ~ClockTimer() override;

    void Start(WallTime deadline);

private:
    void Make();
    void Expired();

    std::function<void()> fired_;
    std::function<void()> wallClockSet_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orvalen
