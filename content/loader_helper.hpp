// LoaderHelper: every asset of the game by name, from the built-in resources first, then the loaded bundles.
//
//   LoaderHelper::AssetConfig     - where a name was found: bundle name and the name stored in it
//   LoaderHelper::BundleFailure   - a bundle that could not be loaded: its name, file and reason
//   LoaderHelper::SetFolders      - where bundles, built-ins and local files live (installs the built-in folder)
//   LoaderHelper::SetBuiltinResources - replace the built-in resources (tests, embedded builds)
//   LoaderHelper::Bundles         - the loaded bundles
//   LoaderHelper::GetAsset<T>     - the asset of kind T, or null
//   LoaderHelper::GetAssets<T>    - GetAsset of each name, in order
//   LoaderHelper::FindAsset       - the raw bytes GetAsset decodes (built-in candidates not filtered by kind)
//   LoaderHelper::IsAssetInMemory - whether a name can be found now
//   LoaderHelper::IsAtLocal       - whether a file exists under the data folder or the streaming assets
//   LoaderHelper::LocalFilePath   - that file's path, the data folder winning
//   LoaderHelper::IsSafeAssetName - names with ".." or an absolute start find nothing
//   LoaderHelper::LoadBundles     - load named bundles one at a time; done once all are loaded, or told which failed
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/asset_kinds.hpp"
#include "content/builtin_resources.hpp"
#include "content/bundle_registry.hpp"
#include "content/content_folders.hpp"
#include "core/singleton_class.hpp"

namespace GameFrame::Common {

class LoaderHelper : public Base::SingletonClass<LoaderHelper> {
public:
    struct AssetConfig {
        std::string assetBundle;
        std::string assetName;
    };

    struct BundleFailure {
        std::string bundle;   // the name as listed ("data.assetbundle")
        std::string file;     // the file that was tried
        std::string message;  // why it could not be read
    };

    LoaderHelper() = default;

    void SetFolders(const ContentFolders& folders);
    const ContentFolders& Folders() const { return folders_; }
    void SetBuiltinResources(std::unique_ptr<BuiltinResources> builtin) { builtin_ = std::move(builtin); }
    BundleRegistry& Bundles() { return bundles_; }
    const BundleRegistry& Bundles() const { return bundles_; }

    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view fileName);
    template <class T>
    std::vector<std::shared_ptr<T>> GetAssets(const std::vector<std::string>& fileNames);

    // `callback` runs once, when every bundle is loaded (at once when they all are already);
    // `failed` runs for each bundle that cannot be loaded, and then `callback` never runs.
    // Needs the game World (GameWorld) for the loading tasks; use it on Instance().
    void LoadBundles(const std::vector<std::string>& bundles, std::function<void()> callback,
                     std::function<void(const BundleFailure&)> failed = {});
    // `progress` gets the loaded fraction of `bundles` after each load.
    void LoadBundles(const std::vector<std::string>& bundles, std::function<void(float)> progress,
                     std::function<void(const BundleFailure&)> failed = {});
    bool AreLoaded(const std::vector<std::string>& bundles) const;

    std::optional<AssetData> FindAsset(std::string_view fileName);
    bool IsAssetInMemory(std::string_view fileName) const;
    bool IsAtLocal(std::string_view fileName) const;
    std::optional<std::filesystem::path> LocalFilePath(std::string_view fileName) const;
    static bool IsSafeAssetName(std::string_view fileName);

    // The remembered places, for inspection.
    const std::map<std::string, AssetConfig, std::less<>>& AssetMap() const { return assetMap_; }

private:
    std::optional<AssetData> FindBuiltin(std::string_view fileName) const;
    std::optional<AssetData> FindInBundles(std::string_view fileName);
    std::optional<AssetData> FindRemembered(std::string_view fileName);
    std::optional<AssetData> LoadAndRemember(std::string_view fileName, const AssetBundle& bundle,
                                             const std::string& storedName);

    ContentFolders folders_;
    std::unique_ptr<BuiltinResources> builtin_;
    BundleRegistry bundles_;
    std::map<std::string, AssetConfig, std::less<>> assetMap_;
};

template <class T>
std::shared_ptr<T> LoaderHelper::GetAsset(std::string_view fileName)
{
    if (!IsSafeAssetName(fileName)) {
        return nullptr;
    }
    if (auto builtin = FindBuiltin(fileName)) {
        if (auto asset = AssetKind<T>::Decode(std::move(*builtin))) {
            return asset;
        }
    }
    if (auto found = FindInBundles(fileName)) {
        return AssetKind<T>::Decode(std::move(*found));
    }
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> LoaderHelper::GetAssets(const std::vector<std::string>& fileNames)
{
    std::vector<std::shared_ptr<T>> assets;
    assets.reserve(fileNames.size());
    for (const std::string& name : fileNames) {
        assets.push_back(GetAsset<T>(name));
    }
    return assets;
}

}  // namespace GameFrame::Common
