/*
 * Reads the system wall time and converts the floor second to local time, reusing the last result
 * within the same second; ZoneChanged clears that cache.
 */
#include "face/system_clock.h"

namespace orvalen {

WallTime SystemClock::WallNow() { return SystemWallTime(); }

LocalDateTime SystemClock::At(WallTime wall) {
    const std::time_t second = std::chrono::floor<std::chrono::seconds>(wall).count();
    if (second != second_) {
        local_ = LocalDateTimeAt(second);
        second_ = second;
    }
    return local_;
}

}  // namespace orvalen
