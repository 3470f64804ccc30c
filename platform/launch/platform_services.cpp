// Opening the platform services: each failure that the game can live with becomes a notice.
#include "platform/launch/platform_services.hpp"
#include "platform/launch/store_opening.hpp"

#include <system_error>

#include "platform/device/device_id.hpp"
#include "platform/log.hpp"
#include "platform/random/random.hpp"

namespace zs::platform::launch {
namespace {

// Gathers what a run needs into one PlatformServices value. An unknown language, no data folder or
// a store held elsewhere ends the opening with an error; other troubles are worked around and
// collected as notices. The data folder is opened first, because both the store and the device id
// are kept in it.
std::filesystem::path AssetsRoot(const options::Options& options)
{
    if (options.assetsDir) {
        return *options.assetsDir;
    }
    std::error_code error;
    // The fallback argument is evaluated even when the executable's folder is known; the
    // error_code overload keeps current_path from throwing.
    return fs::DefaultAssetsFolder(fs::ExecutableFolder().ValueOr(std::filesystem::current_path(error)));
}

}  // namespace

ServiceEnvironment ServiceEnvironment::FromProcess()
{
    return {fs::Environment::FromProcess(), device::LocaleEnvironment::FromProcess()};
}

Result<PlatformServices> OpenPlatformServices(const options::Options& options, const ServiceEnvironment& env)
{
    auto language = device::ResolveLanguage(options.lang, env.locale);
    if (!language) {
        return language.GetError();
    }
    auto dataRoot = options.dataDir ? Result<std::filesystem::path>(*options.dataDir)
                                    : fs::DefaultDataFolder(env.folders);
    if (!dataRoot) {
        return dataRoot.GetError();
    }
    if (options.seed) {
        SharedRandom().Seed(*options.seed);
    }
    std::vector<std::string> notices;
    auto writable = fs::Folder::OpenWritable(dataRoot.Value());
    // Only logged here: OpenStore sees the read-only folder and adds the notice for the player
    // itself.
    if (!writable) {
        log::Warning(writable.GetError().message);
    }
    fs::Folder data = writable ? std::move(writable).Value() : fs::Folder::ReadOnly(dataRoot.Value());
    auto store = OpenStore(data, notices);
    // Locked is the one error OpenStore returns; its other failures come back as a store that
    // keeps nothing.
    if (!store) {
        return store.GetError();
    }
    auto deviceId = device::LoadOrCreateDeviceId(data);
    // Not fatal: a new identifier is made below and serves this run alone.
    if (!deviceId) {
        notices.push_back("The device identifier cannot be kept: " + deviceId.GetError().message);
    }
    // Must run before the notices are moved into the result.
    for (const std::string& notice : notices) {
        log::Warning(notice);
    }
    // The values are matched to fields by position, and the four flags in a row would still
    // compile if swapped. Moving the store pointer out leaves the flags beside it readable.
    return PlatformServices{std::move(data),
                            fs::Folder::ReadOnly(AssetsRoot(options)),
                            std::move(store.Value().store),
                            store.Value().persistent,
                            store.Value().readOnly,
                            store.Value().unusable,
                            store.Value().recentSavesUnread,
                            std::move(store.Value().damagedCopy),
                            language.Value(),
                            deviceId ? deviceId.Value() : device::NewDeviceId(),
                            device::MakeAddressOpener(options.headless),
                            std::move(notices)};
}

}  // namespace zs::platform::launch
