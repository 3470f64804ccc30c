// AssetBundle name matching and the zip-backed bundle.
#include "content/asset_bundle.hpp"

#include <utility>

#include "content/file_helper.hpp"

namespace GameFrame::Common {
namespace {

// Resolves asset names without regard to letter case and reads the bytes found. The constructor
// indexes each stored name under its normalised full form and its bare file name; LoadAsset turns
// a request into the stored spelling through those indexes, and the subclass reads by that exact
// spelling.
std::string Lower(std::string_view text) { return FileHelper::NormalizePath(text); }

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<std::string> storedNames)
    : name_(std::move(name)), storedNames_(std::move(storedNames))
{
    for (std::size_t i = 0; i < storedNames_.size(); ++i) {
        byFullName_.try_emplace(Lower(storedNames_[i]), i);
        byFileName_.try_emplace(Lower(FileHelper::GetFileName(storedNames_[i])), i);
    }
}

const std::string* AssetBundle::Resolve(std::string_view name) const
{
    const std::string key = Lower(name);
    if (auto full = byFullName_.find(key); full != byFullName_.end()) {
        return &storedNames_[full->second];
    }
    if (auto bare = byFileName_.find(key); bare != byFileName_.end()) {
        return &storedNames_[bare->second];
    }
    return nullptr;
}

bool AssetBundle::Contains(std::string_view name) const { return !name.empty() && Resolve(name) != nullptr; }

std::optional<AssetBytes> AssetBundle::LoadAsset(std::string_view name) const
{
    const std::string* stored = name.empty() ? nullptr : Resolve(name);
    if (stored == nullptr) {
        return std::nullopt;
    }
    return ReadStored(*stored);
}

// The base is built before archive_, so the names are read while the parameter still owns the
// archive, which must not be null.
ZipAssetBundle::ZipAssetBundle(std::string name, std::unique_ptr<zs::platform::bundle::Bundle> archive)
    : AssetBundle(std::move(name), archive->Names()), archive_(std::move(archive))
{}

std::optional<AssetBytes> ZipAssetBundle::ReadStored(const std::string& storedName) const
{
    auto bytes = archive_->ReadBytes(storedName);
    if (!bytes) {
        return std::nullopt;
    }
    return std::move(bytes).Value();
}

}  // namespace GameFrame::Common
