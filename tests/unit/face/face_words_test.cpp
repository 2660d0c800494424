/*
 * Checks FaceInWords, which reads the Surface after a tick back into words such as "6:10 pm,
 * 2003/04/19, Sat", and SpokenFace, which passes words on only when they differ from the last
 * ones. The words follow the digits and marks as drawn: a blank hour tens digit gives no leading
 * digit, and seconds never appear.
 */
#include "face/face_words.h"

#include <gtest/gtest.h>

#include "face/clock_ticker.h"
#include "support/fake_clock.h"

namespace orvalen {
namespace {

class FaceWordsTest : public ::testing::Test {
protected:
    // The words of the face after one tick at that reading.
    std::string After(LocalDateTime t, bool twelveHour) {
        // Only one reading is set, so time and date come from the same moment.
        clock.SetTime(t);
        face.ClockTick(twelveHour);
        return FaceInWords(surface, twelveHour);
    }

    Surface surface;
    testing::FakeClock clock;
    ClockTicker face{surface, clock, clock};
};

TEST_F(FaceWordsTest, SayTheTimeAsTheDigitsAndMarksShowItWithDateAndWeekday) {
    struct Case {
        LocalDateTime t;
        bool twelveHour;
        std::string words;
    };
    // The cases cover a single-digit hour with a padded minute, midnight in 24-hour form,
    // afternoon and noon in twelve-hour form, and the first day of a year.
    const Case cases[] = {
        {{2003, 4, 19, 18, 10, 39}, false, "18:10, 2003/04/19, Sat"},
        {{2003, 12, 31, 9, 5, 7}, false, "9:05, 2003/12/31, Wed"},
        {{2003, 4, 21, 0, 30, 0}, false, "0:30, 2003/04/21, Mon"},
        {{2003, 4, 19, 18, 10, 39}, true, "6:10 pm, 2003/04/19, Sat"},
        {{2003, 4, 19, 12, 0, 0}, true, "0:00 pm, 2003/04/19, Sat"},  // noon shows 0, as on the face
        {{2003, 4, 20, 0, 15, 0}, true, "0:15 am, 2003/04/20, Sun"},
        {{2003, 4, 20, 11, 59, 59}, true, "11:59 am, 2003/04/20, Sun"},
        {{2027, 1, 1, 7, 0, 0}, false, "7:00, 2027/01/01, Fri"},
    };
    for (const Case& c : cases) EXPECT_EQ(After(c.t, c.twelveHour), c.words);
}

TEST_F(FaceWordsTest, ChangeAtTheMinuteAndNotWithTheSeconds) {
    // The same minute gives the same words at second 0 and at second 59.
    const std::string first = After({2003, 4, 19, 18, 10, 0}, true);
    EXPECT_EQ(After({2003, 4, 19, 18, 10, 59}, true), first);
    EXPECT_EQ(After({2003, 4, 19, 18, 11, 0}, true), "6:11 pm, 2003/04/19, Sat");
}

TEST_F(FaceWordsTest, InTwentyFourHourTimeAMarkLeftLitSaysNothing) {
    // The tick in twelve-hour form leaves the PM mark lit, and the following 24-hour words must
    // ignore it.
    After({2003, 4, 19, 18, 10, 39}, true);
    EXPECT_EQ(After({2003, 4, 19, 18, 10, 39}, false), "18:10, 2003/04/19, Sat");
}

TEST(SpokenFace, TellsTheWordsOnlyWhenTheyChange) {
    SpokenFace spoken;
    // The first update always returns its words, a repeat returns nullopt, and a change returns
    // the new words.
    EXPECT_EQ(spoken.Update("18:10, 2003/04/19, Sat"), "18:10, 2003/04/19, Sat");
    EXPECT_EQ(spoken.Update("18:10, 2003/04/19, Sat"), std::nullopt);
    EXPECT_EQ(spoken.Update("18:11, 2003/04/19, Sat"), "18:11, 2003/04/19, Sat");
}

}  // namespace
}  // namespace orvalen
