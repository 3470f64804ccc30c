// The player's store in a browser: IndexedDB, read whole into memory before main (pre.js).
//
//   BrowserStore   - KeyValueStore whose writes are each one IndexedDB transaction (old value or
//                    new one, never torn); a write the browser refused (storage full, denied) makes
//                    the next Set fail with its reason, so the player is told as on the desktop
#pragma once

#include "platform/store/key_value_store.hpp"

namespace zs::platform::store {

class BrowserStore final : public KeyValueStore {
public:
    Result<std::optional<std::string>> Get(std::string_view key) override;
    Status Set(std::string_view key, std::string_view value) override;
    Status Delete(std::string_view key) override;
    Result<std::vector<std::string>> Keys() override;
};

}  // namespace zs::platform::store
