// Event<Args...>: an ordered list of listeners, safe to change from inside a call.
//
// Index
//   Event              listeners called in the order they were added
//     Add / RemoveAll / Count / Invoke
//     Listeners added during Invoke run from the next Invoke; RemoveAll during Invoke stops the
//     listeners not yet called.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zs::platform {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Appends a listener.
    void Add(Listener listener) { listeners_.push_back(std::make_shared<Listener>(std::move(listener))); }
    // Removes every listener.
    void RemoveAll() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }
    // Calls the listeners present when the call began, in order.
    void Invoke(Args... args) const
    {
        auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (!Contains(listener)) {
                continue;
            }
            if (*listener) {
                (*listener)(args...);
            }
        }
    }

private:
    bool Contains(const std::shared_ptr<Listener>& l) const
    {
        for (const auto& x : listeners_) {
            if (x == l) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace zs::platform
