// BundleRegistry: ownership and the same-file search over loaded bundles.
#include "content/bundle_registry.hpp"

#include "content/content_folders.hpp"
#include "content/file_helper.hpp"

namespace GameFrame::Common {

// Owns the loaded bundles in load order and finds them by exact name or by same-file comparison.
// Lookups hand out plain pointers that stay usable while the registry keeps the bundle; adding
// others does not move it. Additions and successful removals advance the generation number.
AssetBundle& BundleRegistry::Add(std::unique_ptr<AssetBundle> bundle)
{
    ++generation_;
    bundles_.push_back(std::move(bundle));
    return *bundles_.back();
}

bool BundleRegistry::Remove(std::string_view name)
{
    // Drops every bundle with this name, destroying it, so pointers to it obtained earlier must no
    // longer be used. The generation rises by one however many go.
    const bool removed = std::erase_if(bundles_, [&](const auto& bundle) { return bundle->Name() == name; }) > 0;
    generation_ += removed ? 1 : 0;
    return removed;
}

std::vector<AssetBundle*> BundleRegistry::All() const
{
    std::vector<AssetBundle*> all;
    all.reserve(bundles_.size());
    for (const auto& bundle : bundles_) {
        all.push_back(bundle.get());
    }
    return all;
}

AssetBundle* BundleRegistry::FindByName(std::string_view name) const
{
    for (const auto& bundle : bundles_) {
        if (bundle->Name() == name) {
            return bundle.get();
        }
    }
    return nullptr;
}

std::string BundleRegistry::BundleFileName(const AssetBundle& bundle)
{
    if (!bundle.Name().empty()) {
        return bundle.Name();
    }
    // The platform's manifest bundle has no name of its own; its file is named after the platform folder.
    const std::string root(kPlatformFolder);
    return root + "/" + root;
}

AssetBundle* BundleRegistry::FindSameFile(std::string_view path) const
{
    // When several bundles match the path, the one loaded first is returned.
    for (const auto& bundle : bundles_) {
        if (FileHelper::IsSameFile(BundleFileName(*bundle), path)) {
            return bundle.get();
        }
    }
    return nullptr;
}

}  // namespace GameFrame::Common
