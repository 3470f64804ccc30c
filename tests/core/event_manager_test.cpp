// EventManager: one subscription per callback and type, order of calls, removal.
#include "core/event_manager.hpp"

#include <gtest/gtest.h>

#include <string>

namespace GameFrame::Base {
namespace {

// Checks the callback lists that EventManager keeps per event type: order of calls, repeated
// adding, and removal, also from inside a call. Tests keep the handle that MakeCallback returns,
// because the same handle is needed to remove it. The types are cast from plain numbers, as only
// their difference matters here.
constexpr auto kFirst = static_cast<EventType>(1);
constexpr auto kSecond = static_cast<EventType>(2);

TEST(EventManagerTest, CallsEachCallbackOnceInTheOrderAdded)
{
    EventManager<std::string> events;
    std::string seen;
    auto a = EventManager<std::string>::MakeCallback([&](const std::string& s) { seen += "a" + s; });
    auto b = EventManager<std::string>::MakeCallback([&](const std::string& s) { seen += "b" + s; });
    events.AddEvent(kFirst, a);
    events.AddEvent(kFirst, b);
    // Adding a again neither doubles it nor moves it behind b, so the result is a1b1.
    events.AddEvent(kFirst, a);
    events.TriggerEvent(kFirst, "1");
    EXPECT_EQ(seen, "a1b1");

    events.TriggerEvent(kSecond, "2");
    EXPECT_EQ(seen, "a1b1") << "a type without a list does nothing";

    events.RemoveEvent(kFirst, a);
    events.TriggerEvent(kFirst, "3");
    EXPECT_EQ(seen, "a1b1b3");

    // Without a callback the whole list of the type is removed, here the remaining b.
    events.RemoveEvent(kFirst);
    events.TriggerEvent(kFirst, "4");
    EXPECT_EQ(seen, "a1b1b3");
}

TEST(EventManagerTest, ACallbackMayUnsubscribeWhileBeingCalled)
{
    EventManager<int> events;
    int calls = 0;
    EventManager<int>::Callback self;
    // Captures self by reference: it is assigned only after MakeCallback returns, so a copy would
    // be empty.
    self = EventManager<int>::MakeCallback([&](const int&) {
        ++calls;
        events.RemoveEvent(kFirst, self);
    });
    events.AddEvent(kFirst, self);
    events.TriggerEvent(kFirst, 0);
    events.TriggerEvent(kFirst, 0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace GameFrame::Base
