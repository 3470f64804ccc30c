// DelayBehaviour: delayed calls at the end of the frame and after game seconds, loops, and their dropping.
#include "core/delay_behaviour.hpp"

#include <gtest/gtest.h>

#include "platform/view/world.hpp"

namespace GameFrame::Base {
namespace {

using zs::platform::WaitFor;

// Steps a World by hand and counts calls, to check when a component's delayed actions run and what
// drops them. Probe makes DelayDo and LoopDelayDo callable from the tests. Time passes only
// through Frame, by default 0.1 seconds, so the expected counts follow from the number of frames.
// The web call tests at the end work the same way, with longer frames and a fake client that keeps
// requests until the test answers them.
class Probe : public DelayBehaviour {
public:
    using DelayBehaviour::DelayDo;
    using DelayBehaviour::LoopDelayDo;
    int inits = 0;

protected:
    void Init() override
    {
        // The override replaces the base version, so that one has to be called explicitly.
        DelayBehaviour::Init();
        ++inits;
    }
};

class DelayBehaviourTest : public ::testing::Test {
protected:
    void Frame(float dt = 0.1F) { world.Step(dt, dt); }

    // Declaration order matters: the element is made by the world and the probe by the element.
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
    // Switched off before the first frame, so neither call has run yet. Switching on again must
    // not bring them back.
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
    // Two frames make 0.2 seconds, short of 0.25; the third makes 0.3 and the call runs.
    probe.DelayDo(WaitFor::Seconds(0.25F), [this] { ++calls; });
    Frame();
    Frame();
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayBehaviourTest, AnAbsentActionStillWaitsAndCallsNothing)
{
    // The wait is counted like any other and ends in the second frame, at 0.2 seconds.
    probe.DelayDo(WaitFor::Seconds(0.15F), nullptr);
    EXPECT_EQ(probe.PendingWaitCount(), 1u);
    Frame();
    Frame();
    EXPECT_EQ(probe.PendingWaitCount(), 0u);
}

TEST_F(DelayBehaviourTest, LoopRepeatsUntilTheElementIsDeactivated)
{
    // Ten frames of 0.1 seconds hold five waits of 0.2.
    probe.LoopDelayDo(WaitFor::Seconds(0.2F), [this] { ++calls; });
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(calls, 5);
    // Off and on with no frame between: the loop is dropped by the deactivation itself, so ten
    // more frames add nothing.
    element.SetActive(false);
    element.SetActive(true);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(calls, 5);
}

TEST_F(DelayBehaviourTest, ALoopWhoseActionDeactivatesTheElementEnds)
{
    // The action ends its own loop from inside the call, so the loop must notice this before it
    // waits again.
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

namespace GameFrame::Base {
namespace {

// Keeps each request with its callback and never answers by itself, so the test decides when a
// call ends and with what.
class FakeHttp final : public zs::platform::http::HttpClient {
public:
    std::vector<std::pair<zs::platform::http::HttpRequest, Callback>> pending;
    void Get(zs::platform::http::HttpRequest request, Callback done) override
    {
        pending.emplace_back(std::move(request), std::move(done));
    }
};

class WebProbe : public DelayBehaviour {
public:
    using DelayBehaviour::StartWebCall;
};

class WebCallTest : public ::testing::Test {
protected:
    void Frame(float dt = 0.5F) { world.Step(dt, dt); }

    zs::platform::World world;
    WebProbe& probe = world.CreateElement("Web").AddComponent<WebProbe>();
    FakeHttp http;
    std::vector<std::string> seen;
    // Initialised after probe, http and seen, which it uses. StartWebCall only prepares the
    // routine; the request goes out when the returned action is called.
    DelayBehaviour::Action call = probe.StartWebCall(
        http, {"https://example.org/list", {}}, [this](const auto& r) { seen.push_back("ok " + r.Text()); },
        [this](const auto& r) { seen.push_back("error " + std::to_string(r.status)); });
};

TEST_F(WebCallTest, NothingIsSentUntilTheRoutineStartsThenTheAnswerArrives)
{
    Frame();
    EXPECT_TRUE(http.pending.empty());
    call();
    ASSERT_EQ(http.pending.size(), 1u);
    EXPECT_EQ(http.pending[0].first.url, "https://example.org/list");
    zs::platform::http::HttpResponse answer;
    answer.status = 200;
    answer.body = {'h', 'i'};
    http.pending[0].second(answer);
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"ok hi"});
}

TEST_F(WebCallTest, AFailureIsReportedAfterThirtySeconds)
{
    call();
    zs::platform::http::HttpResponse answer;
    answer.status = 404;
    http.pending[0].second(answer);
    // 59 frames of 0.5 seconds make 29.5, so the error is still held back; the two frames after
    // the check pass thirty seconds. A good answer, by contrast, is seen after one frame.
    for (int i = 0; i < 59; ++i) {
        Frame();
    }
    EXPECT_TRUE(seen.empty());
    Frame();
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"error 404"});
}

}  // namespace
}  // namespace GameFrame::Base
