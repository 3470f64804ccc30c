// Application lifecycle signals: pause, focus and quit, as the app component subscribes to them.
//
// Index
//   LifecycleEvent         Paused, Resumed, FocusLost, FocusGained, QuitRequested
//   LifecycleListener      the three callbacks (any may be empty)
//   LifecycleSignals
//     Subscribe / Unsubscribe   listeners, called in subscription order
//     Emit                      delivers an event; a pause or focus equal to the present state
//                               and a second quit are dropped
//     Paused / Focused / QuitRequested   the present state
// Listeners may subscribe or unsubscribe from inside a callback: one added then is first called
// for the next event, one removed then is not called again.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zs::platform::frame {

enum class LifecycleEvent : std::uint8_t { Paused, Resumed, FocusLost, FocusGained, QuitRequested };

struct LifecycleListener {
    std::function<void(bool paused)> onPause;
    std::function<void(bool focused)> onFocus;
    std::function<void()> onQuit;
};

class LifecycleSignals {
public:
    using SubscriptionId = std::uint64_t;

    LifecycleSignals() = default;
    LifecycleSignals(const LifecycleSignals&) = delete;
    LifecycleSignals& operator=(const LifecycleSignals&) = delete;

    SubscriptionId Subscribe(LifecycleListener listener);
    void Unsubscribe(SubscriptionId id);
    // Returns whether the event changed the state (and so reached the listeners).
    bool Emit(LifecycleEvent event);

    bool Paused() const { return paused_; }
    bool Focused() const { return focused_; }
    bool QuitRequested() const { return quit_; }

private:
    struct Entry {
        SubscriptionId id;
        LifecycleListener listener;
    };
    bool Apply(LifecycleEvent event);
    void Deliver(LifecycleEvent event);

    std::vector<Entry> entries_;
    SubscriptionId nextId_ = 1;
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace zs::platform::frame
