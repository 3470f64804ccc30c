// MemoryStore: a sorted map.
#include "platform/store/memory_store.hpp"

namespace zs::platform::store {

// Answers from one ordered map and returns no error of its own: a missing key reads as an empty
// optional, and deleting one still succeeds. Results are copies, so later writes leave them
// unchanged, and keys come out in ascending byte order.
Result<std::optional<std::string>> MemoryStore::Get(std::string_view key)
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::optional<std::string>{};
    }
    return std::optional<std::string>{it->second};
}

Status MemoryStore::Set(std::string_view key, std::string_view value)
{
    values_.insert_or_assign(std::string(key), std::string(value));
    return {};
}

Status MemoryStore::Delete(std::string_view key)
{
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
    return {};
}

Result<std::vector<std::string>> MemoryStore::Keys()
{
    std::vector<std::string> keys;
    for (const auto& entry : values_) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace zs::platform::store
