// DelayBehaviour: delayed calls at the end of the frame and after game seconds, loops, and their dropping.
#include "core/delay_behaviour.hpp"

#include <gtest/gtest.h>

#include "platform/view/world.hpp"

namespace GameFrame::Base {
namespace {

using zs::platform::WaitFor;

class Probe : public DelayBehaviour {
public:
    using DelayBehaviour::DelayDo;
    using DelayBehaviour::LoopDelayDo;
    int inits = 0;

protected:
    void Init() override
    {
        DelayBehaviour::Init();
        ++inits;
    }
};

class DelayBehaviourTest : public ::testing::Test {
protected:
    void Frame(float dt = 0.1F) { world.Step(dt, dt); }

    zs::platform::World world;
    zs::platform::Element& element = world.CreateElement("Probe");
    Probe& probe = element.AddComponent<Probe>();
    int calls = 0;
};

TEST_F(DelayBehaviourTest, InitRunsOnceWhenTheComponentStarts)
{
    EXPECT_EQ(probe.inits, 0);
    Frame();
    Frame();
    EXPECT_EQ(probe.inits, 1);
}

TEST_F(DelayBehaviourTest, EndOfFrameCallRunsInTheSameFrame)
{
    probe.DelayDo([this] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayBehaviourTest, DeactivatingTheElementDropsEveryPendingCall)
{
    probe.DelayDo([this] { ++calls; });
    probe.DelayDo(WaitFor::Seconds(0.05F), [this] { ++calls; });
    element.SetActive(false);
    Frame();
    element.SetActive(true);
    Frame();
    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(probe.PendingWaitCount(), 0u);
}

TEST_F(DelayBehaviourTest, DeactivatingAParentDropsTheCallsToo)
{
    zs::platform::Element& parent = world.CreateElement("Parent");
    element.SetParent(&parent);
    probe.DelayDo([this] { ++calls; });
    parent.SetActive(false);
    Frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayBehaviourTest, TimedCallWaitsForGameSeconds)
{
    probe.DelayDo(WaitFor::Seconds(0.25F), [this] { ++calls; });
    Frame();
    Frame();
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayBehaviourTest, AnAbsentActionStillWaitsAndCallsNothing)
{
    probe.DelayDo(WaitFor::Seconds(0.15F), nullptr);
    EXPECT_EQ(probe.PendingWaitCount(), 1u);
    Frame();
    Frame();
    EXPECT_EQ(probe.PendingWaitCount(), 0u);
}

TEST_F(DelayBehaviourTest, LoopRepeatsUntilTheElementIsDeactivated)
{
    probe.LoopDelayDo(WaitFor::Seconds(0.2F), [this] { ++calls; });
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(calls, 5);
    element.SetActive(false);
    element.SetActive(true);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(calls, 5);
}

TEST_F(DelayBehaviourTest, ALoopWhoseActionDeactivatesTheElementEnds)
{
    probe.LoopDelayDo(WaitFor::EndOfFrame(), [this] {
        ++calls;
        element.SetActive(false);
    });
    Frame();
    element.SetActive(true);
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayBehaviourTest, DestroyingTheElementDropsTheCalls)
{
    probe.DelayDo(WaitFor::Seconds(0.15F), [this] { ++calls; });
    element.Destroy();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace GameFrame::Base
