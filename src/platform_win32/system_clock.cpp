#include "platform_win32/system_clock.h"

#include "platform_win32/windows_api.h"

#include "face/local_time.h"

namespace orvalen {
namespace {

// 100 ns intervals from 1601-01-01, Windows' epoch, to 1970-01-01.
constexpr long long EpochOffset = 116444736000000000LL;

}  // namespace

WallTime WallNow() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    const long long intervals = (static_cast<long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime) - EpochOffset;
    return std::chrono::nanoseconds(intervals * 100);
}

// The same reading of the wall clock that the clock timer is aimed by, so
// that a tick just after a whole second shows that second.
LocalDateTime SystemClock::Now() { return localTime_.At(std::chrono::floor<std::chrono::seconds>(WallNow()).count()); }

}  // namespace orvalen
