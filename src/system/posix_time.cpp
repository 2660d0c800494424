// The clock on POSIX systems: the C library's, so that TZ and a faked clock
// apply as everywhere else.

#include <chrono>

#include "system/system_time.h"

namespace orvalen {

WallTime SystemWallTime() { return std::chrono::system_clock::now().time_since_epoch(); }

LocalDateTime LocalDateTimeAt(std::time_t instant) {
    std::tm local{};
    localtime_r(&instant, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace orvalen
