// The frame clock: real deltas, the quarter-second cap, the time scale.
#include "platform/frame/frame_clock.hpp"

#include <gtest/gtest.h>

namespace zs::platform::frame {
namespace {

// Drives a frame clock from a hand-moved time source, so seconds or minutes pass without waiting.
// Each test moves the source forward and calls Tick, which measures from the previous tick, or
// from SkipElapsed if that came later. One tick yields three figures: a capped real delta, that
// delta times the time scale, and uncapped time since start-up.
class FrameClockTest : public testing::Test {
protected:
    // Declared before clock_, which reads from it: members are built in this order and destroyed
    // in reverse, so the source outlives the clock.
    ManualTimeSource time_;
    FrameClock clock_{time_};
};

TEST_F(FrameClockTest, MeasuresTheTimeSinceTheLastTick)
{
    time_.Advance(0.016);
    const FrameDeltas d = clock_.Tick();
    EXPECT_FLOAT_EQ(d.unscaledDeltaTime, 0.016F);
    EXPECT_FLOAT_EQ(d.deltaTime, 0.016F);
    EXPECT_DOUBLE_EQ(d.realtimeSinceStartup, 0.016);
}

TEST_F(FrameClockTest, ALongStallCountsAtMostAQuarterSecondButRealTimeKeepsAll)
{
    time_.Advance(5.0);
    const FrameDeltas d = clock_.Tick();
    EXPECT_FLOAT_EQ(d.unscaledDeltaTime, kMaxFrameSeconds);
    EXPECT_FLOAT_EQ(d.deltaTime, kMaxFrameSeconds);
    EXPECT_DOUBLE_EQ(d.realtimeSinceStartup, 5.0);
    time_.Advance(0.01);
    EXPECT_FLOAT_EQ(clock_.Tick().unscaledDeltaTime, 0.01F) << "the next frame is measured normally";
}

TEST_F(FrameClockTest, APlannedSleepCountsWholeOnceAndLaterStallsAreCappedAgain)
{
    // Lifts the cap for the next tick to the planned sleep plus a quarter second: 1.0 + 0.25 =
    // 1.25, so both 1.02 and 1.2 pass whole.
    clock_.AllowSleep(1.0);
    time_.Advance(1.02);
    EXPECT_FLOAT_EQ(clock_.Tick().unscaledDeltaTime, 1.02F) << "the sleep's play time is kept";
    clock_.AllowSleep(1.0);
    time_.Advance(1.2);
    EXPECT_FLOAT_EQ(clock_.Tick().unscaledDeltaTime, 1.2F) << "a late wake-up on a busy machine is kept too";
    time_.Advance(5.0);
    EXPECT_FLOAT_EQ(clock_.Tick().unscaledDeltaTime, kMaxFrameSeconds) << "the allowance was for one frame";
    clock_.AllowSleep(1.0);
    time_.Advance(30.0);
    EXPECT_FLOAT_EQ(clock_.Tick().unscaledDeltaTime, 1.0F + kMaxFrameSeconds)
        << "a suspend during a sleep counts the sleep and a stall's quarter second";
}

TEST_F(FrameClockTest, SkippedTimeCountsNothingAndForgetsThePlannedSleep)
{
    clock_.AllowSleep(1.0);
    time_.Advance(600.0);  // minimised
    // Moves the measuring point to 600 s and drops the allowance, so the next tick sees only the
    // 0.016 s after it.
    clock_.SkipElapsed();
    time_.Advance(0.016);
    const FrameDeltas d = clock_.Tick();
    EXPECT_FLOAT_EQ(d.unscaledDeltaTime, 0.016F);
    EXPECT_DOUBLE_EQ(d.realtimeSinceStartup, 600.016) << "real time since start-up still holds it";
    time_.Advance(5.0);
    EXPECT_FLOAT_EQ(clock_.Tick().unscaledDeltaTime, kMaxFrameSeconds) << "no sleep is planned any more";
}

TEST_F(FrameClockTest, TimeScaleSlowsOnlyTheGameClock)
{
    clock_.SetTimeScale(0.5F);
    time_.Advance(0.1);
    FrameDeltas d = clock_.Tick();
    EXPECT_FLOAT_EQ(d.deltaTime, 0.05F);
    EXPECT_FLOAT_EQ(d.unscaledDeltaTime, 0.1F);
    // A negative scale is stored as 0: game time stops instead of running backwards.
    clock_.SetTimeScale(-3.0F);
    EXPECT_FLOAT_EQ(clock_.TimeScale(), 0.0F);
    time_.Advance(0.1);
    d = clock_.Tick();
    EXPECT_FLOAT_EQ(d.deltaTime, 0.0F);
    EXPECT_FLOAT_EQ(d.unscaledDeltaTime, 0.1F);
}

TEST_F(FrameClockTest, TargetFrameRateIsSixtyAndStaysPositive)
{
    EXPECT_EQ(clock_.TargetFrameRate(), 60);
    EXPECT_NEAR(clock_.FrameInterval(), 1.0 / 60.0, 1e-12);
    // The interval is one second divided by the rate, so a rate of 0 is raised to 1.
    clock_.SetTargetFrameRate(0);
    EXPECT_EQ(clock_.TargetFrameRate(), 1);
}

}  // namespace
}  // namespace zs::platform::frame
