// The bundles loaded now, in load order; bundles stay loaded for the rest of the run.
//
//   BundleRegistry::Add          - keep a loaded bundle (the registry owns it)
//   BundleRegistry::Remove       - unload the bundle of a name; false when none has it
//   BundleRegistry::All          - every loaded bundle, in the order they were loaded
//   BundleRegistry::FindByName   - the bundle with exactly this name, or null
//   BundleRegistry::FindSameFile - the first bundle whose name is the same file as a path, or null
//   BundleRegistry::Generation   - a number that changes whenever a bundle is added or removed
//   BundleRegistry::BundleFileName - how a bundle's name is compared (a nameless one as "Android/Android")
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/asset_bundle.hpp"

namespace GameFrame::Common {

class BundleRegistry {
public:
    BundleRegistry() = default;
    BundleRegistry(const BundleRegistry&) = delete;
    BundleRegistry& operator=(const BundleRegistry&) = delete;

    AssetBundle& Add(std::unique_ptr<AssetBundle> bundle);
    bool Remove(std::string_view name);
    std::vector<AssetBundle*> All() const;
    AssetBundle* FindByName(std::string_view name) const;
    AssetBundle* FindSameFile(std::string_view path) const;
    static std::string BundleFileName(const AssetBundle& bundle);
    std::uint64_t Generation() const { return generation_; }

private:
    std::uint64_t generation_ = 0;
    std::vector<std::unique_ptr<AssetBundle>> bundles_;
};

}  // namespace GameFrame::Common
