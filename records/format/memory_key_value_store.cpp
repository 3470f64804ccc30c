// A key-value store held in memory.
#include "records/format/key_value_store.hpp"

namespace Zelto::Sudoku {

// Returns a copy, so later writes do not change a text already handed out.
std::optional<std::string> MemoryKeyValueStore::Get(const std::string& key)
{
    if (fail_reads) return std::nullopt;
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

StoredText MemoryKeyValueStore::Read(const std::string& key)
{
    // Must come before Get, which also gives none when reads fail: that would turn into Missing, a
    // first start to the caller.
    if (fail_reads) return StoredText{ReadOutcome::Failed, {}};
    std::optional<std::string> value = Get(key);
    return value ? StoredText{ReadOutcome::Found, std::move(*value)} : StoredText{};
}

bool MemoryKeyValueStore::Set(const std::string& key, const std::string& value)
{
    // A refused write leaves the earlier value under the key untouched.
    if (fail_writes) return false;
    values_[key] = value;
    return true;
}

}  // namespace Zelto::Sudoku
