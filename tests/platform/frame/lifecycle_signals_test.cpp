// Lifecycle signals: state changes only, subscription order, changes of the list during a call.
#include "platform/frame/lifecycle_signals.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zs::platform::frame {
namespace {

// Sends lifecycle events to listeners that write to a shared log, then compares the log with the
// calls expected. Emit first decides whether the event changes the known state, and only then
// calls the listeners in the order they subscribed. The later tests change the list from inside a
// callback, where removals count at once and additions wait for the next event.
class SignalsTest : public testing::Test {
protected:
    LifecycleSignals::SubscriptionId Listen(const std::string& name)
    {
        // Each callback holds its own copy of the name, so the log shows which listener ran and
        // which state it was given.
        return signals_.Subscribe({[this, name](bool p) { log_.push_back(name + (p ? ":pause" : ":resume")); },
                                   [this, name](bool f) { log_.push_back(name + (f ? ":focus" : ":blur")); },
                                   [this, name] { log_.push_back(name + ":quit"); }});
    }
    LifecycleSignals signals_;
    std::vector<std::string> log_;
};

TEST_F(SignalsTest, RepeatedStatesAreDropped)
{
    Listen("a");
    // Emit answers whether the event changed anything; the starting state is running, focused and
    // with no quit asked for.
    EXPECT_FALSE(signals_.Emit(LifecycleEvent::Resumed)) << "not paused yet";
    EXPECT_TRUE(signals_.Emit(LifecycleEvent::Paused));
    EXPECT_FALSE(signals_.Emit(LifecycleEvent::Paused));
    EXPECT_FALSE(signals_.Emit(LifecycleEvent::FocusGained)) << "focused from the start";
    EXPECT_TRUE(signals_.Emit(LifecycleEvent::FocusLost));
    EXPECT_TRUE(signals_.Emit(LifecycleEvent::Resumed));
    EXPECT_TRUE(signals_.Emit(LifecycleEvent::QuitRequested));
    EXPECT_FALSE(signals_.Emit(LifecycleEvent::QuitRequested));
    // Eight events went in, and only the four that changed the state reached the listener.
    EXPECT_EQ(log_, (std::vector<std::string>{"a:pause", "a:blur", "a:resume", "a:quit"}));
    EXPECT_TRUE(signals_.QuitRequested());
    EXPECT_FALSE(signals_.Paused());
    EXPECT_FALSE(signals_.Focused());
}

TEST_F(SignalsTest, ListenersRunInOrderAndEmptyCallbacksAreSkipped)
{
    Listen("a");
    signals_.Subscribe({});
    Listen("b");
    signals_.Emit(LifecycleEvent::Paused);
    EXPECT_EQ(log_, (std::vector<std::string>{"a:pause", "b:pause"}));
}

TEST_F(SignalsTest, UnsubscribingDuringACallStopsLaterCalls)
{
    // Captured by reference because the second listener's id exists only after the first has
    // subscribed; the callback reads it when it runs.
    LifecycleSignals::SubscriptionId b = 0;
    signals_.Subscribe({[&](bool) {
                            log_.push_back("a");
                            signals_.Unsubscribe(b);
                        },
                        {},
                        {}});
    b = Listen("b");
    signals_.Emit(LifecycleEvent::Paused);
    EXPECT_EQ(log_, (std::vector<std::string>{"a"}));
}

TEST_F(SignalsTest, SubscribingDuringACallTakesEffectNextEvent)
{
    signals_.Subscribe({[&](bool) {
                            log_.push_back("a");
                            // Grows the list while it is being walked. Had the new listener been
                            // called for this event, "late:pause" would follow "a" in the log.
                            Listen("late");
                        },
                        {},
                        {}});
    signals_.Emit(LifecycleEvent::Paused);
    EXPECT_EQ(log_, (std::vector<std::string>{"a"}));
    // A different event is needed here, since a second Paused would be dropped as a repeat and
    // reach nobody.
    signals_.Emit(LifecycleEvent::QuitRequested);
    EXPECT_EQ(log_.back(), "late:quit");
}

TEST_F(SignalsTest, AListenerMayUnsubscribeItself)
{
    LifecycleSignals::SubscriptionId self = 0;
    int calls = 0;
    self = signals_.Subscribe({{}, {}, [&] {
                                   ++calls;
                                   // The callback being removed is the one still running, so it
                                   // has to stay usable until it returns.
                                   signals_.Unsubscribe(self);
                               }});
    signals_.Emit(LifecycleEvent::QuitRequested);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zs::platform::frame
