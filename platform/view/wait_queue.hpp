// The World's pending calls of components: timed and operation waits, and end-of-frame waits.
// Each pass notes the list's end first, so calls added during a pass run in the next one, and a
// call dropped during the pass (even its own) is skipped safely.
#pragma once

#include <functional>
#include <vector>

#include "platform/view/wait.hpp"

namespace zs::platform {

class Component;

class WaitQueue {
public:
    // Adds a wait of `owner`; `now` is the game time at scheduling.
    WaitId Add(Component& owner, WaitFor wait, std::function<void()> call, double now);
    // Runs the timed and operation waits that ended by `now`.
    void RunTimed(double now);
    // Runs the end-of-frame waits present when the pass began.
    void RunEndOfFrame();
    // Drops every wait of `owner`.
    void Drop(const Component& owner);
    // Drops one wait of `owner`.
    void Drop(const Component& owner, WaitId id);
    std::size_t Size() const { return timed_.size() + endOfFrame_.size(); }
    // Game seconds from `now` until the next wait may end: 0 while an end-of-frame or operation
    // wait is pending (those are polled every frame), infinity when nothing waits.
    double SecondsUntilNext(double now) const;

private:
    struct Entry {
        WaitId id = 0;
        Component* owner = nullptr;
        WaitFor wait;
        double due = 0;
        std::function<void()> call;
        bool dead = false;
    };
    void Run(std::vector<Entry>& list, bool endOfFrame, double now);
    void Kill(Entry& entry);
    static bool Ready(const Entry& entry, double now);

    std::vector<Entry> timed_;
    std::vector<Entry> endOfFrame_;
    WaitId nextId_ = 1;
    int running_ = 0;
};

}  // namespace zs::platform
