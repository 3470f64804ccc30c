// The interface of a persistent map from text keys to text values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.hpp"

namespace zs::platform::store {

// Whether SetLater wrote the value before returning or handed the write to a thread of the store's own.
enum class WriteTiming { AtOnce, Behind };

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The value of key; nullopt when the key has none; an Error when the store cannot be read.
    virtual Result<std::optional<std::string>> Get(std::string_view key) = 0;
    // Stores value under key, replacing any earlier value; durable when it returns Ok.
    virtual Status Set(std::string_view key, std::string_view value) = 0;
    // Removes key; removing a missing key succeeds.
    virtual Status Delete(std::string_view key) = 0;
    // Every key, sorted.
    virtual Result<std::vector<std::string>> Keys() = 0;

    // Replaces the value under key, possibly after returning: a store that writes behind the
    // caller (WriteBehindStore) only hands the write over (Behind), and its outcome comes from
    // TakeLateOutcome. Any other store writes at once, as Set (AtOnce).
    virtual Result<WriteTiming> SetLater(std::string_view key, std::string_view value)
    {
        if (Status written = Set(key, value); !written) {
            return written.GetError();
        }
        return WriteTiming::AtOnce;
    }
    // Waits for the writes that SetLater handed over.
    virtual void Settle() {}
    // The outcome of the last handed-over write that ended since the last call; none when none did.
    virtual std::optional<Status> TakeLateOutcome() { return std::nullopt; }
};

}  // namespace zs::platform::store
