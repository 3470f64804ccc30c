// Things a component can wait for before a call runs: game seconds, the end of the frame, or an
// asynchronous operation.
//
// Index
//   AsyncOperation   something finishing elsewhere (a bundle load, a download); polled each frame
//   AsyncFlag        an AsyncOperation that its owner completes by hand (thread-safe)
//   WaitFor          one wait: Seconds, EndOfFrame or Operation
//   WaitId           identity of a pending wait, for cancelling it
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace zs::platform {

// Work that finishes on its own; IsDone may be called from the main thread at any time.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
};

// An operation that finishes when Complete is called (from any thread).
class AsyncFlag final : public AsyncOperation {
public:
    void Complete() { done_.store(true, std::memory_order_release); }
    bool IsDone() const override { return done_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> done_{false};
};

// What a pending call waits for. Build one with the static functions.
struct WaitFor {
    enum class Kind { Seconds, EndOfFrame, Operation };
    Kind kind = Kind::EndOfFrame;
    float seconds = 0;                          // Seconds: game-clock seconds from the scheduling
    std::shared_ptr<AsyncOperation> operation;  // Operation: done when IsDone(); null counts as done

    // Ends once this many seconds of game time have passed (checked after the frame's updates).
    static WaitFor Seconds(float s) { return {Kind::Seconds, s, nullptr}; }
    // Ends at the end of the frame (after drawing), or of the next frame when scheduled then.
    static WaitFor EndOfFrame() { return {Kind::EndOfFrame, 0, nullptr}; }
    // Ends in the first frame in which the operation reports done.
    static WaitFor Operation(std::shared_ptr<AsyncOperation> op) { return {Kind::Operation, 0, std::move(op)}; }
};

// Identity of a pending wait; 0 is none.
using WaitId = std::uint64_t;

}  // namespace zs::platform
