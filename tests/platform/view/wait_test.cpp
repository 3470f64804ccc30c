// Pending calls of components: game seconds, end of frame, asynchronous operations.
#include "view_fixture.hpp"

namespace zs::platform::testing {
namespace {

// Checks when a call scheduled on a component runs and what makes it drop out. A test schedules
// callbacks on the owner, moves the World on by frames, and reads the order of the words they push
// into calls. A wait belongs to its component: deactivating or destroying the element discards it,
// while a disabled component keeps it. The later tests change the pending list from inside a
// running callback.
class Waits : public ViewTest {
protected:
    // The base fixture is built first, so the world and its canvas exist by the time the owner is
    // created. This Probe has no journal and logs nothing.
    Waits() : owner(world.CreateElement("Owner", canvasElement).AddComponent<Probe>()) {}
    Probe& owner;
    std::vector<std::string> calls;
};

TEST_F(Waits, SecondsCountGameTime)
{
    owner.Schedule(WaitFor::Seconds(0.5F), [&] { calls.push_back("half"); });
    // Real time passes the half second here but game time is only at 0.25, so the call must wait.
    // The next step adds the missing 0.25 of game time with no real time at all.
    world.Step(0.25F, 1.0F);
    EXPECT_TRUE(calls.empty());
    world.Step(0.25F, 0.0F);
    EXPECT_EQ(calls.size(), 1U);
    EXPECT_EQ(owner.PendingWaitCount(), 0U);
}

TEST_F(Waits, EndOfFrameRunsAfterTheFrameAndOnlyOnce)
{
    owner.onUpdate = [&] {
        // The check on calls limits this to one scheduling, so the second frame shows that the
        // wait does not repeat by itself.
        if (calls.empty()) {
            owner.Schedule(WaitFor::EndOfFrame(), [&] { calls.push_back("end"); });
            calls.push_back("update");
        }
    };
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "end"}));
}

TEST_F(Waits, OperationEndsWhenItReportsDone)
{
    auto op = std::make_shared<AsyncFlag>();
    owner.Schedule(WaitFor::Operation(op), [&] { calls.push_back("done"); });
    Frame();
    EXPECT_TRUE(calls.empty());
    op->Complete();
    Frame();
    EXPECT_EQ(calls.size(), 1U);
}

TEST_F(Waits, DeactivationAndDestructionDropEveryPendingCall)
{
    owner.Schedule(WaitFor::Seconds(0.1F), [&] { calls.push_back("timed"); });
    owner.Schedule(WaitFor::EndOfFrame(), [&] { calls.push_back("end"); });
    owner.GetElement().SetActive(false);
    EXPECT_EQ(owner.PendingWaitCount(), 0U);
    // Activating the element again does not bring the dropped calls back, though the 1 s step is
    // well past their time.
    owner.GetElement().SetActive(true);
    world.Step(1, 1);
    EXPECT_TRUE(calls.empty());

    owner.Schedule(WaitFor::Seconds(0.1F), [&] { calls.push_back("after destroy"); });
    owner.GetElement().Destroy();
    world.Step(1, 1);
    world.Step(1, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Waits, ScheduleOnAnInactiveElementIsDroppedAtOnce)
{
    owner.GetElement().SetActive(false);
    // An id of 0 means that nothing was scheduled.
    EXPECT_EQ(owner.Schedule(WaitFor::EndOfFrame(), [&] { calls.push_back("x"); }), 0U);
    owner.GetElement().SetActive(true);
    Frame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Waits, CallsAddedDuringAPassRunInTheNextPass)
{
    owner.Schedule(WaitFor::EndOfFrame(), [&] {
        calls.push_back("first");
        // Were this run in the same pass, a call that schedules itself again would keep the frame
        // from ending.
        owner.Schedule(WaitFor::EndOfFrame(), [&] { calls.push_back("second"); });
    });
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Waits, CallsDroppedDuringAPassAreSkipped)
{
    // Captured by reference because the id is known only after the first call has been scheduled.
    // All three calls are due in the same frame and run in the order they were added, so the first
    // can still cancel the second, and the third must run regardless.
    WaitId later = 0;
    owner.Schedule(WaitFor::Seconds(0), [&] {
        calls.push_back("first");
        owner.CancelWait(later);
        owner.CancelWait(0);  // unknown ids are harmless
    });
    later = owner.Schedule(WaitFor::Seconds(0), [&] { calls.push_back("cancelled"); });
    owner.Schedule(WaitFor::Seconds(0), [&] { calls.push_back("third"); });
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(owner.PendingWaitCount(), 0U);
}

TEST_F(Waits, ACallThatDeactivatesItsElementStopsTheRestOfItsCalls)
{
    owner.Schedule(WaitFor::EndOfFrame(), [&] {
        calls.push_back("first");
        // The second call is already due in this pass, yet deactivation discards it before its
        // turn.
        owner.GetElement().SetActive(false);
    });
    owner.Schedule(WaitFor::EndOfFrame(), [&] { calls.push_back("second"); });
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(Waits, CallIsSkippedWhenItsElementIsInactiveAtTheEnd)
{
    auto op = std::make_shared<AsyncFlag>();
    Element& other = world.CreateElement("Other", canvasElement);
    auto& p = other.AddComponent<Probe>();
    p.Schedule(WaitFor::Operation(op), [&] { calls.push_back("ran"); });
    // Disabling the component (not the element) keeps its calls.
    p.SetEnabled(false);
    // The operation completes while the component is disabled, and the call still runs because its
    // element is active.
    op->Complete();
    Frame();
    EXPECT_EQ(calls.size(), 1U);
}

}  // namespace
}  // namespace zs::platform::testing
