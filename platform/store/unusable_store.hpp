// A stand-in for a store that cannot be opened: nothing is kept, and a store file that is there
// but unusable (a folder, a pipe, a device) is never taken for an empty store.
#pragma once

#include <string>

#include "platform/store/key_value_store.hpp"

namespace zs::platform::store {

class UnusableStore final : public KeyValueStore {
public:
    // `why` is the reason, for the errors; `holdsData`: something is stored where the store would
    // be, so every read fails instead of finding nothing (which would look like a first start).
    UnusableStore(std::string why, bool holdsData) : why_(std::move(why)), holdsData_(holdsData) {}

    Result<std::optional<std::string>> Get(std::string_view key) override;
    Status Set(std::string_view key, std::string_view value) override;
    Status Delete(std::string_view key) override;
    Result<std::vector<std::string>> Keys() override;

private:
    std::string why_;
    bool holdsData_;
};

}  // namespace zs::platform::store
