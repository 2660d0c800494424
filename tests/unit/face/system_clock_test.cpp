#include "face/system_clock.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

using namespace std::chrono_literals;

bool operator==(const LocalDateTime& a, const LocalDateTime& b) {
    return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) ==
           std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

// The timer fires just after the whole second; a reading a moment before it
// is still the second before, whatever the zone.
TEST(SystemClock, ShowsTheSecondAReadingFallsIn) {
    constexpr std::time_t T0 = 1'050'000'000;
    const struct {
        WallTime wall;
        std::time_t second;
    } cases[] = {
        {std::chrono::seconds(T0), T0},
        {std::chrono::seconds(T0) + 999'999'999ns, T0},
        {std::chrono::seconds(T0) + 500ms, T0},
        {std::chrono::seconds(T0) - 1ns, T0 - 1},
    };
    SystemClock clock;
    for (const auto& c : cases) EXPECT_TRUE(clock.At(c.wall) == LocalDateTimeAt(c.second)) << c.wall.count();
    clock.ZoneChanged();
    EXPECT_TRUE(clock.At(std::chrono::seconds(T0)) == LocalDateTimeAt(T0)) << "worked out afresh";
}

}  // namespace
}  // namespace orvalen
