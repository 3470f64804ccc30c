// Lifecycle signals with state: repeated pauses or focus changes and a second quit are dropped.
#include "platform/frame/lifecycle_signals.hpp"

#include <algorithm>

namespace zs::platform::frame {

// Keeps the pause, focus and quit state and tells subscribers when it changes. Emit hands an event
// to Apply, which stores the new state, and goes on to Deliver only if something changed, so a
// listener that asks for the state inside its callback already sees the new one. Ids come from a
// rising counter and are not reused, which lets Deliver find a subscriber again after callbacks
// have altered the list.
LifecycleSignals::SubscriptionId LifecycleSignals::Subscribe(LifecycleListener listener)
{
    const SubscriptionId id = nextId_++;
    entries_.push_back({id, std::move(listener)});
    return id;
}

void LifecycleSignals::Unsubscribe(SubscriptionId id)
{
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

bool LifecycleSignals::Apply(LifecycleEvent event)
{
    switch (event) {
    case LifecycleEvent::Paused:
    case LifecycleEvent::Resumed: {
        const bool paused = event == LifecycleEvent::Paused;
        // From the initial state a Resumed is no change (false against false) and is dropped; the
        // first Paused gets through.
        const bool changed = paused != paused_;
        paused_ = paused;
        return changed;
    }
    case LifecycleEvent::FocusLost:
    case LifecycleEvent::FocusGained: {
        const bool focused = event == LifecycleEvent::FocusGained;
        const bool changed = focused != focused_;
        focused_ = focused;
        return changed;
    }
    case LifecycleEvent::QuitRequested: {
        // Nothing here clears quit_, so one quit at most is delivered in the object's life.
        const bool changed = !quit_;
        quit_ = true;
        return changed;
    }
    }
    return false;
}

void LifecycleSignals::Deliver(LifecycleEvent event)
{
    // Ids, not references: a callback may change the list under us.
    std::vector<SubscriptionId> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) {
        ids.push_back(e.id);
    }
    // With ids 1, 2 and 3, if 1's callback removes 2, the lookup for 2 fails and 3 is still
    // called.
    for (const SubscriptionId id : ids) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) {
            continue;
        }
        const LifecycleListener listener = it->listener;  // the entry may vanish during the call
        if (event == LifecycleEvent::QuitRequested) {
            if (listener.onQuit) {
                listener.onQuit();
            }
        } else if (event == LifecycleEvent::Paused || event == LifecycleEvent::Resumed) {
            if (listener.onPause) {
                listener.onPause(event == LifecycleEvent::Paused);
            }
        } else if (listener.onFocus) {
            listener.onFocus(event == LifecycleEvent::FocusGained);
        }
    }
}

bool LifecycleSignals::Emit(LifecycleEvent event)
{
    if (!Apply(event)) {
        return false;
    }
    Deliver(event);
    return true;
}

}  // namespace zs::platform::frame
