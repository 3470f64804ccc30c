// The persistent text store the records are kept in, as the model sees it.
//
//   ReadOutcome / StoredText  what a read found: a text, no value, or a store that could not be read
//   KeyValueStore        the abstract store: Get, Read and Set of text values by text key
//   MemoryKeyValueStore  a store held in memory (tests, headless runs, benchmarks)
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Zelto::Sudoku {

enum class ReadOutcome { Found, Missing, Failed };

// What a write did before returning: refused, written, or handed to the store's own thread.
enum class SaveOutcome { Refused, Written, HandedOver };

// The result of a read. A failed read says nothing about what is stored, so it must never be
// taken for an empty store (a first start) nor lead to a write over the stored value.
struct StoredText {
    ReadOutcome outcome = ReadOutcome::Missing;
    std::string text;  // the value when Found
};

// A persistent map from text keys to text values. The framework adapts its database store to
// this, so the pure records need no platform header.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // The value under `key`; none when the key is absent or the store cannot be read.
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    // The value under `key`, telling a missing key from a failed read. The default is for stores
    // that cannot fail to read.
    virtual StoredText Read(const std::string& key)
    {
        std::optional<std::string> value = Get(key);
        return value ? StoredText{ReadOutcome::Found, std::move(*value)} : StoredText{};
    }
    // Replaces the value under `key`; false when the value did not reach the store.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    // Replaces the value under `key`, possibly after returning: a store that writes on a thread
    // of its own only hands the write over (HandedOver), and tells its outcome through
    // TakeLateOutcome. Here: Set.
    virtual SaveOutcome SetLater(const std::string& key, const std::string& value)
    {
        return Set(key, value) ? SaveOutcome::Written : SaveOutcome::Refused;
    }
    // Whether the last handed-over write that ended since the last call reached the store; none
    // when none ended.
    virtual std::optional<bool> TakeLateOutcome() { return std::nullopt; }
};

// A store held in memory; `fail_writes` makes every Set fail and `fail_reads` every read, to
// exercise the callers' error paths.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    std::optional<std::string> Get(const std::string& key) override;
    StoredText Read(const std::string& key) override;
    bool Set(const std::string& key, const std::string& value) override;

    // The number of values held.
    std::size_t Size() const { return values_.size(); }

    bool fail_writes = false;
    bool fail_reads = false;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace Zelto::Sudoku
