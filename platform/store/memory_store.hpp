// A key-value store that lives in memory only (tests, or a run whose data folder is unusable).
#pragma once

#include <map>

#include "platform/store/key_value_store.hpp"

namespace zs::platform::store {

class MemoryStore final : public KeyValueStore {
public:
    Result<std::optional<std::string>> Get(std::string_view key) override;
    Status Set(std::string_view key, std::string_view value) override;
    Status Delete(std::string_view key) override;
    Result<std::vector<std::string>> Keys() override;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace zs::platform::store
