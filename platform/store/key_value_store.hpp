// The interface of a persistent map from text keys to text values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.hpp"

namespace zs::platform::store {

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
};

}  // namespace zs::platform::store
