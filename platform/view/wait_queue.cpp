// Pending calls of components, run by the World's frame.
#include "platform/view/wait_queue.hpp"

#include <algorithm>
#include <limits>

#include "platform/view/component.hpp"
#include "platform/view/world.hpp"

namespace zs::platform {

WaitId WaitQueue::Add(Component& owner, WaitFor wait, std::function<void()> call, double now)
{
    Entry e;
    // Ids start at 1, which leaves 0 free to mean no wait.
    e.id = nextId_++;
    const WaitId id = e.id;
    // Counts the owner's entries that are not dead; Kill takes it back. World skips Drop for
    // components whose count is 0, so the two must stay in step.
    owner.pendingWaits_ += 1;
    e.owner = &owner;
    // Read `wait` before it is moved below. Scheduled at 12.5 for 2 seconds, the entry is due at
    // 14.5; for the other kinds `due` is not used.
    e.due = now + (wait.kind == WaitFor::Kind::Seconds ? wait.seconds : 0.0F);
    const bool endOfFrame = wait.kind == WaitFor::Kind::EndOfFrame;
    e.wait = std::move(wait);
    e.call = std::move(call);
    (endOfFrame ? endOfFrame_ : timed_).push_back(std::move(e));
    return id;
}

bool WaitQueue::Ready(const Entry& entry, double now)
{
    switch (entry.wait.kind) {
    // The small tolerance lets a wait end on time when the summed clock falls short of `due` by
    // rounding.
    case WaitFor::Kind::Seconds: return now + 1e-9 >= entry.due;
    case WaitFor::Kind::Operation: return entry.wait.operation == nullptr || entry.wait.operation->IsDone();
    case WaitFor::Kind::EndOfFrame: return true;
    }
    return true;
}

double WaitQueue::SecondsUntilNext(double now) const
{
    double next = std::numeric_limits<double>::infinity();
    if (std::any_of(endOfFrame_.begin(), endOfFrame_.end(), [](const Entry& e) { return !e.dead; })) {
        return 0.0;
    }
    for (const Entry& e : timed_) {
        if (e.dead) {
            continue;
        }
        if (e.wait.kind != WaitFor::Kind::Seconds) {
            return 0.0;
        }
        // An overdue wait counts as 0, not as a negative time: at 10, entries due at 9.5 and 12
        // give 0.
        next = std::min(next, std::max(e.due - now, 0.0));
    }
    return next;
}

bool WaitQueue::OperationPending() const
{
    return std::any_of(timed_.begin(), timed_.end(), [](const Entry& e) {
        // Only operation entries reach Ready here, so the time passed does not matter.
        return !e.dead && e.wait.kind == WaitFor::Kind::Operation && !Ready(e, 0.0);
    });
}

void WaitQueue::Kill(Entry& entry)
{
    // Marks the entry instead of erasing it, since a pass may be indexing the list. The check
    // keeps the count right when an entry is dropped twice, and keeps `owner` of a dead entry,
    // which may be gone, from being touched.
    if (!entry.dead) {
        entry.dead = true;
        entry.owner->pendingWaits_ -= 1;
    }
}

void WaitQueue::Run(std::vector<Entry>& list, bool endOfFrame, double now)
{
    // Counts nested passes; only the outermost one erases, so the indices of a pass further out
    // stay valid.
    ++running_;
    const std::size_t end = list.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (list[i].dead || (!endOfFrame && !Ready(list[i], now))) {
            continue;
        }
        // Taken out before the call, which may grow the list and move its entries. Killing the
        // entry first means a nested pass cannot run it again.
        Component* owner = list[i].owner;
        auto call = std::move(list[i].call);
        Kill(list[i]);
        // If the owner's element is inactive, the wait is used up without its call running.
        if (call && owner->GetElement().ActiveInHierarchy()) {
            call();  // may add to `list`: index access only from here on
        }
    }
    --running_;
    if (running_ == 0) {
        std::erase_if(list, [](const Entry& e) { return e.dead; });
    }
}

void WaitQueue::RunTimed(double now) { Run(timed_, false, now); }

// The time is unused, as end-of-frame entries skip Ready.
void WaitQueue::RunEndOfFrame() { Run(endOfFrame_, true, 0); }

void WaitQueue::Drop(const Component& owner)
{
    for (auto* list : {&timed_, &endOfFrame_}) {
        for (auto& e : *list) {
            if (e.owner == &owner) {
                Kill(e);
            }
        }
    }
}

void WaitQueue::Drop(const Component& owner, WaitId id)
{
    for (auto* list : {&timed_, &endOfFrame_}) {
        for (auto& e : *list) {
            // The owner must match too, so a component cannot cancel another's wait by its id.
            if (e.owner == &owner && e.id == id) {
                Kill(e);
            }
        }
    }
}

}  // namespace zs::platform
