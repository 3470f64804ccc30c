// The player's store as the platform keeps it, opened for OpenPlatformServices.
//
//   OpenedStore - the store, whether it survives the run, whether it is read but never written (and
//                 then whether its latest saves were missed), whether a store file is there that
//                 cannot be opened, where a damaged one was set aside
//   OpenedStore::NothingKept - no store can be used: the player is told that nothing is saved
//   OpenStore   - the store of the data folder; Locked when another copy of the game holds it;
//                 what was worked around (read-only, damaged, unusable) goes to `notices`
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.hpp"
#include "platform/fs/folder.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/store/unusable_store.hpp"

namespace zs::platform::launch {

struct OpenedStore {
    std::unique_ptr<store::KeyValueStore> store;
    bool persistent = false;
    bool readOnly = false;
    bool unusable = false;
    bool recentSavesUnread = false;  // read-only, and the saves a crash left in its log could not be read
    std::filesystem::path damagedCopy;

    static OpenedStore Writable(std::unique_ptr<store::KeyValueStore> store)
    {
        OpenedStore opened;
        opened.store = std::move(store);
        opened.persistent = true;
        return opened;
    }

    // `holdsData`: something is where the store would be and may hold the player's progress, so
    // every read fails and the run is no first start. Without it, the run is a first start that
    // cannot be saved. Either way the player is told at start, and the notice goes to the log.
    static OpenedStore NothingKept(const std::string& why, bool holdsData, std::vector<std::string>& notices)
    {
        notices.push_back("Progress will not be saved in this run: " + why);
        OpenedStore opened;
        opened.store = std::make_unique<store::UnusableStore>(why, holdsData);
        opened.readOnly = !holdsData;
        opened.unusable = holdsData;
        return opened;
    }
};

Result<OpenedStore> OpenStore(const fs::Folder& data, std::vector<std::string>& notices);

}  // namespace zs::platform::launch
