/*
 * Checks ShowTime, ShowDate and ShowWeekday, which parse the clock's texts ("H:MM:SS",
 * "YYYY/MM/DD", a three-letter weekday) and set pictures on a Surface. Each table case starts from
 * a fresh Surface. The later tests reuse one Surface to show what a call leaves from the one
 * before.
 */
#include "face/readouts.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

// The large-digit index that shows nothing, used for a blank hour tens digit.
constexpr int Blank = LargeBlank;

PictureId Large(int d) { return BankEntry(Bank::LargeDigits, d); }
PictureId Mark(Mark m) { return BankEntry(Bank::Marks, m); }

struct TimeCase {
    std::string_view text;
    bool twelveHour;
    std::array<int, 4> digits;  // hour tens, hour units, minute tens, minute units
    // Unused in 24-hour cases, where the marks keep their starting dim pictures.
    bool afternoonLit;          // only looked at in 12-hour form
};

TEST(ShowTime, SetsTheDigitsAndMarksOfEveryRowOfTheTimeTable) {
    // In twelve-hour form noon shows 0:00 with PM lit and 23:45 shows 11:45 with PM. An hour under
    // ten blanks the tens digit, with or without a leading zero in the text.
    const TimeCase cases[] = {
        {"9:05:07", false, {Blank, 9, 0, 5}, false}, {"0:30:00", false, {Blank, 0, 3, 0}, false},
        {"18:10:39", false, {1, 8, 1, 0}, false},    {"0:15:00", true, {Blank, 0, 1, 5}, false},
        {"11:59:59", true, {1, 1, 5, 9}, false},     {"12:00:00", true, {Blank, 0, 0, 0}, true},
        {"18:10:39", true, {Blank, 6, 1, 0}, true},  {"23:45:00", true, {1, 1, 4, 5}, true},
        {"23:45:00", false, {2, 3, 4, 5}, false},    {"09:05:07", false, {Blank, 9, 0, 5}, false},
    };
    for (const TimeCase& c : cases) {
        Surface s;
        ShowTime(s, c.text, c.twelveHour);
        const Element slots[] = {Element::HourTens, Element::HourUnits, Element::MinuteTens, Element::MinuteUnits};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s[slots[i]].picture, Large(c.digits[i])) << c.text << " " << c.twelveHour;
        if (c.twelveHour) {
            EXPECT_EQ(s[Element::AmMark].picture, Mark(c.afternoonLit ? AmDim : AmBright)) << c.text;
            EXPECT_EQ(s[Element::PmMark].picture, Mark(c.afternoonLit ? PmBright : PmDim)) << c.text;
        } else {
            // A fresh Surface starts with both marks dim.
            EXPECT_EQ(s[Element::AmMark].picture, Mark(AmDim)) << "24-hour time leaves the marks alone";
            EXPECT_EQ(s[Element::PmMark].picture, Mark(PmDim));
        }
        EXPECT_EQ(s[Element::Colon].picture, picture::Colon);
    }
}

TEST(ShowTime, LeavesTheMarksAsTheLastTwelveHourTickLeftThem) {
    Surface s;
    // The PM mark lit by this twelve-hour call stays bright through the 24-hour call after it.
    ShowTime(s, "18:10:39", true);
    ShowTime(s, "9:00:00", false);
    EXPECT_EQ(s[Element::PmMark].picture, Mark(PmBright));
}

TEST(ShowDate, ShowsYearDigitsMonthAndDay) {
    struct DateCase {
        std::string_view text;
        std::array<int, 4> year;
        int month;
        int day;
    };
    const DateCase cases[] = {
        {"2003/04/19", {2, 0, 0, 3}, 4, 19},
        {"2026/12/31", {2, 0, 2, 6}, 12, 31},
        {"2027/01/01", {2, 0, 2, 7}, 1, 1},
    };
    for (const DateCase& c : cases) {
        Surface s;
        ShowDate(s, c.text);
        // Readout slots 6 to 9 hold the year's four digits from the small-digit bank.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(s[ReadoutSlot(6 + k)].picture, BankEntry(Bank::SmallDigits, c.year[k])) << c.text;
        // The month and day index the zero-based numbers bank, so month 4 is entry 3.
        EXPECT_EQ(s[Element::Month].picture, BankEntry(Bank::Numbers, c.month - 1)) << c.text;
        EXPECT_EQ(s[Element::Day].picture, BankEntry(Bank::Numbers, c.day - 1)) << c.text;
        EXPECT_EQ(s[Element::DateSlash].picture, picture::Slash);
    }
}

// Which labels are bright, Sunday first.
std::string Lit(const Surface& s) {
    std::string lit;
    // Each of the seven weekday slots must hold either its bright or its dim picture; '*' marks
    // bright and '.' marks dim.
    for (int k = 0; k < 7; ++k) {
        const PictureId p = s[WeekdaySlot(k)].picture;
        EXPECT_TRUE(p == BankEntry(Bank::BrightWeekdays, k) || p == BankEntry(Bank::DimWeekdays, k));
        lit += p == BankEntry(Bank::BrightWeekdays, k) ? '*' : '.';
    }
    return lit;
}

TEST(ShowWeekday, LightsOnlyTodayAcrossTheWeekEndAndAcrossAJumpOfDays) {
    Surface s;
    EXPECT_EQ(Lit(s), ".......");
    ShowWeekday(s, "Wed");
    EXPECT_EQ(Lit(s), "...*...");
    // Only the named day is lit, even after days are skipped.
    ShowWeekday(s, "Fri");  // the clock jumped two days: Wednesday must not stay lit
    EXPECT_EQ(Lit(s), ".....*.");
    ShowWeekday(s, "Sat");
    ShowWeekday(s, "Sun");
    EXPECT_EQ(Lit(s), "*......");
    // Names are matched case-sensitively, and an unknown name leaves the labels as they were.
    ShowWeekday(s, "sun");  // not a weekday name: nothing changes
    EXPECT_EQ(Lit(s), "*......");
}

TEST(ShowWeekday, MondayLightsTheWideLabelUntilTuesday) {
    Surface s;
    ShowWeekday(s, "Mon");
    // Width is in twips, 15 per pixel here: the bright Monday label is 47 px, or 705 twips, and
    // the dim one 36 px.
    EXPECT_EQ(s.Width(Element::Monday), 47 * 15);
    ShowWeekday(s, "Tue");
    EXPECT_EQ(s.Width(Element::Monday), 36 * 15);
}

}  // namespace
}  // namespace orvalen
