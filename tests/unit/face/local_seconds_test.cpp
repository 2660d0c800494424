#include "face/local_seconds.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvalen {
namespace {

using namespace std::chrono_literals;

// Records the seconds it is asked to turn into local time; its hour is the
// second's last two digits.
std::vector<std::time_t> asked;
LocalDateTime Recorded(std::time_t second) {
    asked.push_back(second);
    return {2003, 4, 19, static_cast<int>(second % 100), 10, 0};
}

// The clock timer fires just after the whole second; a reading a moment
// before it is still the second before. Each second is turned once.
TEST(LocalSeconds, ShowsTheSecondAReadingFallsInWorkingEachOutOnce) {
    constexpr std::time_t T0 = 1'050'000'000;
    asked.clear();
    LocalSeconds seconds(Recorded);
    const struct {
        WallTime wall;
        int hour;
    } readings[] = {
        {std::chrono::seconds(T0) - 1ns, 99},  {std::chrono::seconds(T0), 0},
        {std::chrono::seconds(T0) + 500ms, 0}, {std::chrono::seconds(T0) + 999'999'999ns, 0},
        {std::chrono::seconds(T0 + 1), 1},
    };
    for (const auto& r : readings) EXPECT_EQ(seconds.At(r.wall).hour, r.hour) << r.wall.count();
    EXPECT_EQ(asked, (std::vector<std::time_t>{T0 - 1, T0, T0 + 1}));
    seconds.Forget();
    seconds.At(std::chrono::seconds(T0 + 1));
    EXPECT_EQ(asked.back(), T0 + 1) << "after the zone changed, worked out afresh";
    EXPECT_EQ(asked.size(), 4u);
}

}  // namespace
}  // namespace orvalen
