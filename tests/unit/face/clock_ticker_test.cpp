/*
 * Checks ClockTicker, which reads the fake clock on each ClockTick and sets the time digits,
 * weekday, seconds dial and date on the Surface, calling the clock's event pump once along the
 * way. The same FakeClock fills both of the ticker's clock parameters. The tests cover the whole
 * face for one reading, the dial frame per second, a tick whose two readings straddle midnight,
 * the point in the tick where events run, freedom from heap allocation, and DayOfWeek.
 */
#include "face/clock_ticker.h"

#include <gtest/gtest.h>

#include "support/allocation_counter.h"
#include "support/bank_pictures.h"
#include "support/fake_clock.h"

namespace orvalen {
namespace {

using testing::FakeClock;
using testing::Frame;
using testing::Large;
using testing::Number;
using testing::Small;

class ClockTickTest : public ::testing::Test {
protected:
    Surface surface;
    FakeClock clock;
    ClockTicker face{surface, clock, clock};
    // Passed in on each tick, so a change made by an event handler takes effect on the next tick.
    bool twelveHour = false;
};

TEST_F(ClockTickTest, ShowsTheWholeFaceOfOneReading) {
    clock.SetTime({2003, 4, 19, 18, 10, 39});
    face.ClockTick(twelveHour);
    EXPECT_EQ(surface[Element::HourTens].picture, Large(1));
    EXPECT_EQ(surface[Element::HourUnits].picture, Large(8));
    EXPECT_EQ(surface[Element::MinuteTens].picture, Large(1));
    EXPECT_EQ(surface[Element::MinuteUnits].picture, Large(0));
    // At second 39, DialPosition is 390 and the dial shows frame 78, twice the second.
    EXPECT_EQ(face.DialPosition, 390);
    EXPECT_EQ(surface[Element::SecondsDial].picture, Frame(78));
    EXPECT_EQ(surface[Element::YearThousands].picture, Small(2));
    EXPECT_EQ(surface[Element::YearUnits].picture, Small(3));
    EXPECT_EQ(surface[Element::Month].picture, Number(4));
    EXPECT_EQ(surface[Element::Day].picture, Number(19));
    EXPECT_EQ(surface[Element::Saturday].picture, BankEntry(Bank::BrightWeekdays, 6));
    // Each tick lets events run exactly once.
    EXPECT_EQ(clock.doEventsCalls, 1);
}

TEST_F(ClockTickTest, TurnsTheDialSixDegreesASecond) {
    // The frame is twice the second, and second 60 wraps back to frame 0.
    const std::pair<int, int> secondToFrame[] = {{0, 0}, {30, 60}, {59, 118}, {60, 0}};
    for (auto [second, frame] : secondToFrame) {
        clock.SetTime({2003, 4, 19, 18, 10, second});
        face.ClockTick(twelveHour);
        EXPECT_EQ(surface[Element::SecondsDial].picture, Frame(frame)) << second;
    }
}

TEST_F(ClockTickTest, TakesTimeAndDateFromTwoReadingsAcrossMidnight) {
    // The time comes from the first reading and the date and weekday from the second, so 23:59:59
    // on the 19th still shows the 20th and Sunday.
    clock.readings = {{2003, 4, 19, 23, 59, 59}, {2003, 4, 20, 0, 0, 0}};
    face.ClockTick(twelveHour);
    EXPECT_EQ(surface[Element::HourTens].picture, Large(2));
    EXPECT_EQ(surface[Element::Day].picture, Number(20));
    EXPECT_EQ(surface[Element::Sunday].picture, BankEntry(Bank::BrightWeekdays, 0)) << "weekday of the date reading";
}

TEST_F(ClockTickTest, LetsEventsRunAfterTimeAndWeekdayAndBeforeDialAndDate) {
    clock.SetTime({2003, 4, 19, 18, 10, 39});
    // While events run, the hour and weekday are already set, but the dial and the day still hold
    // a fresh surface's DialStart and Number(1).
    clock.onEvents = [&] {
        EXPECT_EQ(surface[Element::HourUnits].picture, Large(8));
        EXPECT_EQ(surface[Element::Saturday].picture, BankEntry(Bank::BrightWeekdays, 6));
        EXPECT_EQ(surface[Element::SecondsDial].picture, picture::DialStart);
        EXPECT_EQ(surface[Element::Day].picture, Number(1));
        twelveHour = true;  // a handler changes the setting: the next tick reads it
    };
    face.ClockTick(twelveHour);
    clock.onEvents = nullptr;
    face.ClockTick(twelveHour);
    // Hour 18 in twelve-hour form shows a blank tens digit and a 6.
    EXPECT_EQ(surface[Element::HourTens].picture, Large(LargeBlank));
    EXPECT_EQ(surface[Element::HourUnits].picture, Large(6));
}

TEST_F(ClockTickTest, MakesNoHeapAllocation) {
    clock.readings = {{2003, 4, 19, 18, 10, 39}, {2028, 2, 29, 12, 0, 0}};
    twelveHour = true;
    // The first tick runs before counting starts, so anything it sets up is not counted.
    face.ClockTick(twelveHour);  // settles the readings
    const testing::CountAllocations allocations;
    for (int i = 0; i < 10'000; ++i) face.ClockTick(twelveHour);
    EXPECT_EQ(allocations.count(), 0);
}

TEST(DayOfWeek, CountsFromSunday) {
    // DayOfWeek numbers Sunday as 1 through Saturday as 7.
    EXPECT_EQ(DayOfWeek(2003, 4, 19), 7);   // Saturday
    EXPECT_EQ(DayOfWeek(2028, 2, 29), 3);   // Tuesday
    EXPECT_EQ(DayOfWeek(2026, 12, 10), 5);  // Thursday
    EXPECT_EQ(DayOfWeek(2000, 1, 1), 7);
    EXPECT_EQ(DayOfWeek(1970, 1, 1), 5);
    // This date falls just after the February of 1900, which had no leap day.
    EXPECT_EQ(DayOfWeek(1900, 3, 1), 5);
}

}  // namespace
}  // namespace orvalen
