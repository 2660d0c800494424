#include "face/tick_schedule.h"

#include <gtest/gtest.h>

#include <random>

namespace orvalen {
namespace {

using namespace std::chrono_literals;

constexpr WallTime T0 = 1'050'000'000s;  // a whole second of the wall clock

struct AimCase {
    const char* name;
    WallTime now;
    WallTime deadline;
};

class TickScheduleAimTest : public testing::TestWithParam<AimCase> {};

TEST_P(TickScheduleAimTest, AimsAtTheNextWholeOrHalfSecond) {
    TickSchedule schedule;
    EXPECT_EQ(schedule.Aim(GetParam().now), GetParam().deadline);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, TickScheduleAimTest,
    testing::Values(AimCase{"OnAWholeSecond", T0, T0 + 500ms}, AimCase{"JustBeforeAHalf", T0 + 499'600us, T0 + 500ms},
                    AimCase{"JustAfterAHalf", T0 + 500'000'100ns, T0 + 1s},
                    AimCase{"JustBeforeAWhole", T0 + 999'999'900ns, T0 + 1s},
                    AimCase{"JustAfterAWhole", T0 + 300us, T0 + 500ms}, AimCase{"MidSecond", T0 + 730'250us, T0 + 1s}),
    [](const testing::TestParamInfo<AimCase>& info) { return std::string(info.param.name); });

struct FiredCase {
    const char* name;
    WallTime firedAt;  // by a timer due at T0 + 0.5 s, then every 500 ms
    bool tick;
    std::optional<WallTime> restart;
};

class TickScheduleFiredTest : public testing::TestWithParam<FiredCase> {};

TEST_P(TickScheduleFiredTest, TicksOnceAndKeepsInPhase) {
    TickSchedule schedule;
    ASSERT_EQ(schedule.Aim(T0), T0 + 500ms);
    const TickSchedule::Step step = schedule.Fired(GetParam().firedAt);
    EXPECT_EQ(step.tick, GetParam().tick);
    EXPECT_EQ(step.restart, GetParam().restart);
}

INSTANTIATE_TEST_SUITE_P(Firings, TickScheduleFiredTest,
                         testing::Values(FiredCase{"JustAfterItsDeadline", T0 + 500'050us, true, std::nullopt},
                                         FiredCase{"AMillisecondLate", T0 + 501'200us, true, std::nullopt},
                                         // Held up: aimed anew at the next half second.
                                         FiredCase{"OutOfPhase", T0 + 507ms, true, T0 + 1s},
                                         // The wall clock was set back a little: wait for the half second.
                                         FiredCase{"JustBeforeItsDeadline", T0 + 499'800us, false, T0 + 500ms},
                                         FiredCase{"AfterASmallStepBack", T0 + 470ms, false, T0 + 500ms},
                                         // The face shows the earlier time at once, then goes on in phase.
                                         FiredCase{"AfterAStepBack", T0 - 1h + 730ms, true, T0 - 1h + 1s},
                                         FiredCase{"AfterAStepForward", T0 + 2h + 15'700ms, true, T0 + 2h + 16s},
                                         FiredCase{"AfterAResume", T0 + 8h + 637ms, true, T0 + 8h + 1s}),
                         [](const testing::TestParamInfo<FiredCase>& info) { return std::string(info.param.name); });

TEST(TickScheduleTest, AFrozenWallClockStillTicksEveryHalfSecond) {
    TickSchedule schedule;
    EXPECT_EQ(schedule.Aim(T0), T0 + 500ms);
    for (int i = 0; i < 3; ++i) {
        const TickSchedule::Step step = schedule.Fired(T0);
        EXPECT_TRUE(step.tick);
        EXPECT_EQ(step.restart, std::nullopt);
    }
}

// A timer due every 500 ms after its last deadline, seen up to 0.3 ms late,
// and every 500th time held up by 20 ms. For an hour of firings, every whole
// and half second gets exactly one tick just after it, and the timer is
// restarted only to find its phase again.
TEST(TickScheduleTest, NeverDriftsNorSkipsNorDoubles) {
    std::mt19937 random(7);
    std::uniform_int_distribution<long long> lateness(0, 300'000);
    TickSchedule schedule;
    WallTime due = schedule.Aim(T0 + 123'456'789ns);
    long long expected = std::chrono::floor<HalfSeconds>(due).count();
    int restarts = 0, holdUps = 0;
    for (int firing = 1; firing <= 7200; ++firing) {
        const bool heldUp = firing % 500 == 0;
        holdUps += heldUp;
        const WallTime now = due + WallTime(lateness(random)) + (heldUp ? 20ms : 0ms);
        const TickSchedule::Step step = schedule.Fired(now);
        ASSERT_TRUE(step.tick) << "firing " << firing;
        const HalfSeconds boundary = std::chrono::floor<HalfSeconds>(now);
        ASSERT_EQ(boundary.count(), expected++) << "firing " << firing;
        ASSERT_LT(now - boundary, heldUp ? 22ms : 2ms) << "firing " << firing;
        restarts += step.restart.has_value();
        due = step.restart.value_or(due + ClockInterval);
    }
    EXPECT_EQ(restarts, holdUps);
}

}  // namespace
}  // namespace orvalen
