// The clock on Windows: its precise system time, and local time from
// Windows' own zone and its daylight-saving rules as they are at each call,
// so that a change of the zone in the system's settings shows without a
// restart. The C runtime's TZ is never read.

#include <windows.h>

#include "system/system_time.h"

namespace orvalen {
namespace {

// 100 ns intervals from 1601-01-01 to 1970-01-01.
constexpr long long EpochOffset = 116444736000000000LL;
constexpr long long IntervalsPerSecond = 10000000LL;

}  // namespace

WallTime SystemWallTime() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    const long long intervals = (static_cast<long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime) - EpochOffset;
    return std::chrono::nanoseconds(intervals * 100);
}

LocalDateTime LocalDateTimeAt(std::time_t instant) {
    const auto intervals = static_cast<unsigned long long>(instant * IntervalsPerSecond + EpochOffset);
    const FILETIME file{static_cast<DWORD>(intervals), static_cast<DWORD>(intervals >> 32)};
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    // No zone given: the one active now, with the rules of the year asked.
    const bool known = FileTimeToSystemTime(&file, &universal) &&
                       SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local);
    // Without a zone Windows can tell, the clock shows universal time.
    const SYSTEMTIME& shown = known ? local : universal;
    return {shown.wYear, shown.wMonth, shown.wDay, shown.wHour, shown.wMinute, shown.wSecond};
}

}  // namespace orvalen
