#pragma once

#include <chrono>

namespace orvalen {

// A reading of the wall clock (the system's real-time clock) since the epoch.
using WallTime = std::chrono::nanoseconds;

// One reading of the local date and time.
struct LocalDateTime {
    int year;
    int month;  // 1..12
    int day;    // 1..31
    int hour;   // 0..23
    int minute;
    int second;  // 0..60
};

// The clock as the system tells it: a port each platform implements.
class ClockSource {
public:
    // The wall clock now, which the clock timer is aimed by.
    virtual WallTime WallNow() = 0;
    // The local date and time, in the system's zone of the moment.
    virtual LocalDateTime Now() = 0;

protected:
    ~ClockSource() = default;
};

}  // namespace orvalen
