// The persistent text store the records are kept in, as the model sees it.
//
//   KeyValueStore        the abstract store: Get and Set of text values by text key
//   MemoryKeyValueStore  a store held in memory (tests, headless runs, benchmarks)
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Zelto::Sudoku {

// A persistent map from text keys to text values. The framework adapts its database store to
// this, so the pure records need no platform header.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // The value under `key`; none when the key is absent or the store cannot be read.
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    // Replaces the value under `key`; false when the value did not reach the store.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
};

// A store held in memory; `fail_writes` makes every Set fail, to exercise the callers' error paths.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    std::optional<std::string> Get(const std::string& key) override;
    bool Set(const std::string& key, const std::string& value) override;

    // The number of values held.
    std::size_t Size() const { return values_.size(); }

    bool fail_writes = false;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace Zelto::Sudoku
