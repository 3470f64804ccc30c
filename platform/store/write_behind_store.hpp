// WriteBehindStore: a store whose writes can be handed to a thread of its own, so that a large
// value does not hold the caller (the frame loop) for as long as the disk takes.
//
// SetLater hands a write over and returns at once; a newer value for a key replaces one not yet
// written, so only the newest reaches the store. Every other operation first waits for the writes
// handed over, so reads see them and writes land in the order they were made. Each write is one
// write of the store underneath (one transaction of SqliteStore): what is stored is the old value
// or the new one, never a torn one. The outcome of the last handed-over write is kept for TakeLateOutcome.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/store/key_value_store.hpp"

namespace zs::platform::store {

class WriteBehindStore final : public KeyValueStore {
public:
    explicit WriteBehindStore(std::unique_ptr<KeyValueStore> inner);
    // Finishes the writes handed over first.
    ~WriteBehindStore() override;
    WriteBehindStore(const WriteBehindStore&) = delete;
    WriteBehindStore& operator=(const WriteBehindStore&) = delete;

    Result<std::optional<std::string>> Get(std::string_view key) override;
    Status Set(std::string_view key, std::string_view value) override;
    Status Delete(std::string_view key) override;
    Result<std::vector<std::string>> Keys() override;
    Result<WriteTiming> SetLater(std::string_view key, std::string_view value) override;
    void Settle() override;
    std::optional<Status> TakeLateOutcome() override;

    KeyValueStore& Inner() { return *inner_; }

private:
    void Run();
    // Waits, with the lock held, until nothing is pending or being written.
    void WaitIdle(std::unique_lock<std::mutex>& lock);

    std::unique_ptr<KeyValueStore> inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::string, std::less<>> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<Status> lateOutcome_;
    std::thread writer_;  // last: it starts once everything above is made
};

}  // namespace zs::platform::store
