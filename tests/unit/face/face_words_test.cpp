#include "face/face_words.h"

#include <gtest/gtest.h>

#include "face/clock_face.h"
#include "support/fake_clock.h"

namespace orvalen {
namespace {

class FaceWordsTest : public ::testing::Test {
protected:
    // The words of the face after one tick at that reading.
    std::string After(LocalDateTime t, const std::string& amPm) {
        clock.SetTime(t);
        face.ClockTick(amPm);
        return FaceInWords(surface, amPm);
    }

    Surface surface;
    testing::FakeClock clock;
    ClockFace face{surface, clock, clock};
};

TEST_F(FaceWordsTest, SayTheTimeAsTheDigitsAndMarksShowItWithDateAndWeekday) {
    struct Case {
        LocalDateTime t;
        std::string amPm;
        std::string words;
    };
    const Case cases[] = {
        {{2003, 4, 19, 18, 10, 39}, "off", "18:10, 2003/04/19, Sat"},
        {{2003, 12, 31, 9, 5, 7}, "off", "9:05, 2003/12/31, Wed"},
        {{2003, 4, 21, 0, 30, 0}, "off", "0:30, 2003/04/21, Mon"},
        {{2003, 4, 19, 18, 10, 39}, "on", "6:10 pm, 2003/04/19, Sat"},
        {{2003, 4, 19, 12, 0, 0}, "on", "0:00 pm, 2003/04/19, Sat"},  // noon shows 0, as on the face
        {{2003, 4, 20, 0, 15, 0}, "on", "0:15 am, 2003/04/20, Sun"},
        {{2003, 4, 20, 11, 59, 59}, "on", "11:59 am, 2003/04/20, Sun"},
        {{2003, 4, 20, 23, 45, 0}, "ON", "23:45, 2003/04/20, Sun"},  // only exactly "on" gives 12-hour time
        {{2027, 1, 1, 7, 0, 0}, "off", "7:00, 2027/01/01, Fri"},
    };
    for (const Case& c : cases) EXPECT_EQ(After(c.t, c.amPm), c.words);
}

TEST_F(FaceWordsTest, ChangeAtTheMinuteAndNotWithTheSeconds) {
    const std::string first = After({2003, 4, 19, 18, 10, 0}, "on");
    EXPECT_EQ(After({2003, 4, 19, 18, 10, 59}, "on"), first);
    EXPECT_EQ(After({2003, 4, 19, 18, 11, 0}, "on"), "6:11 pm, 2003/04/19, Sat");
}

TEST_F(FaceWordsTest, InTwentyFourHourTimeAMarkLeftLitSaysNothing) {
    After({2003, 4, 19, 18, 10, 39}, "on");
    EXPECT_EQ(After({2003, 4, 19, 18, 10, 39}, "off"), "18:10, 2003/04/19, Sat");
}

}  // namespace
}  // namespace orvalen
