// EventManager<T>: a small event bus of callbacks keyed by EventType, called in the order they were added.
//
//   EventType                  - the event kinds (none are defined by the game yet)
//   EventManager<T>::Callback  - a shared callback; identity (the pointer) decides "the same callback"
//   EventManager<T>::MakeCallback - wraps a function as a Callback
//   AddEvent / RemoveEvent / TriggerEvent - subscribe once, unsubscribe one or all, call every subscriber
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/singleton_class.hpp"

namespace GameFrame::Base {

enum class EventType : std::int32_t {};

template <class T>
class EventManager : public SingletonClass<EventManager<T>> {
public:
    using Callback = std::shared_ptr<const std::function<void(const T&)>>;

    EventManager() = default;

    static Callback MakeCallback(std::function<void(const T&)> function)
    {
        return std::make_shared<const std::function<void(const T&)>>(std::move(function));
    }

    void AddEvent(EventType type, const Callback& act)
    {
        auto& list = eventDic_[type];
        if (act && std::find(list.begin(), list.end(), act) == list.end()) {
            list.push_back(act);
        }
    }

    void RemoveEvent(EventType type) { eventDic_.erase(type); }

    void RemoveEvent(EventType type, const Callback& act)
    {
        if (auto found = eventDic_.find(type); found != eventDic_.end()) {
            std::erase(found->second, act);
        }
    }

    void TriggerEvent(EventType type, const T& data)
    {
        auto found = eventDic_.find(type);
        if (found == eventDic_.end()) {
            return;
        }
        // A copy, so a callback may add or remove subscribers without breaking this loop.
        const std::vector<Callback> callbacks = found->second;
        for (const Callback& callback : callbacks) {
            (*callback)(data);
        }
    }

private:
    std::map<EventType, std::vector<Callback>> eventDic_;
};

}  // namespace GameFrame::Base
