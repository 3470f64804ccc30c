// The platform services a run needs, opened from the command line in one call at start-up.
//
//   ServiceEnvironment     - the process environment the services read (passed in so tests can vary it)
//   PlatformServices       - the data and assets folders, the store, language, device id, address opener
//   PlatformServices::notices - what went wrong but was worked around, for the log and the player
//   OpenPlatformServices   - open everything; fails only when the game must not run (store held by another copy)
//   kStoreFile             - the store's file name inside the data folder
//
// Worked around, with a notice: a store file or data folder that cannot be written (the saved store
// is then read but not written; without one, nothing is kept: a read-only run of a first start);
// a store file that cannot be opened at all (a folder, a pipe, a device: nothing is read of it and
// nothing is kept); a damaged store file (moved aside as "store.db.damaged-<time>", a fresh store
// made in its place).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.hpp"
#include "platform/device/address.hpp"
#include "platform/device/language.hpp"
#include "platform/fs/folder.hpp"
#include "platform/fs/locations.hpp"
#include "platform/options/options.hpp"
#include "platform/store/key_value_store.hpp"

namespace zs::platform::launch {

inline constexpr std::string_view kStoreFile = "store.db";

struct ServiceEnvironment {
    fs::Environment folders;
    device::LocaleEnvironment locale;
    static ServiceEnvironment FromProcess();
};

struct PlatformServices {
    fs::Folder dataFolder;
    fs::Folder assetsFolder;
    std::unique_ptr<store::KeyValueStore> store;
    bool storeIsPersistent = false;       // false: nothing saved survives this run
    bool storeIsReadOnly = false;         // the saved data (if any) is read, but nothing can be written
    bool storeIsUnusable = false;         // a store file is there but cannot be opened: every read fails
    bool storeMissesRecentSaves = false;  // read-only, and the latest saves (left in its log by a crash) are not read
    std::filesystem::path storeDamagedCopy;  // a damaged store file moved aside: where it is kept
    device::SystemLanguage language = device::SystemLanguage::English;
    std::string deviceId;
    std::shared_ptr<device::AddressOpener> opener;
    std::vector<std::string> notices;
};

// Also seeds SharedRandom() with --seed when it is given.
Result<PlatformServices> OpenPlatformServices(const options::Options& options, const ServiceEnvironment& env);

}  // namespace zs::platform::launch
