// The player's store as the platform keeps it, opened for OpenPlatformServices.
//
//   OpenedStore - the store, whether it survives the run, whether it is read but never written
//   OpenStore   - the store of the data folder; Locked when another copy of the game holds it;
//                 what was worked around (read-only, damaged, in memory) goes to `notices`
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.hpp"
#include "platform/fs/folder.hpp"
#include "platform/store/key_value_store.hpp"

namespace zs::platform::app {

struct OpenedStore {
    std::unique_ptr<store::KeyValueStore> store;
    bool persistent = false;
    bool readOnly = false;
};

Result<OpenedStore> OpenStore(const fs::Folder& data, std::vector<std::string>& notices);

}  // namespace zs::platform::app
