// LoaderHelper's lookup: built-ins by extension-less path, then the remembered bundle, then a scan of all bundles.
#include "content/loader_helper.hpp"

#include "content/file_helper.hpp"
#include "platform/fs/safe_path.hpp"

namespace GameFrame::Common {
namespace {

// The extension in lower case with its dot, so "UI/Icon.PNG" gives ".png". Only the file name is
// searched, so a dot in a folder name does not count; a name without a dot, or with just a leading
// one, gives "".
std::string Extension(std::string_view name)
{
    const std::string file = FileHelper::GetFileName(name);
    const std::size_t dot = file.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : FileHelper::NormalizePath(file.substr(dot));
}

// Among files sharing an extension-less path the one with the asked extension wins, else the first.
const std::string* PickCandidate(const std::vector<std::string>& candidates, std::string_view fileName)
{
    if (candidates.empty()) {
        return nullptr;
    }
    // A name asked for without an extension matches only a candidate that has none, and otherwise
    // gets the first one.
    const std::string wanted = Extension(fileName);
    for (const std::string& candidate : candidates) {
        if (Extension(candidate) == wanted) {
            return &candidate;
        }
    }
    return &candidates.front();
}

// Compares against each stored name, so "hud/icon.png" is found in a bundle that stores
// "assets/hud/icon.png".
bool HoldsSameFile(const AssetBundle& bundle, std::string_view fileName)
{
    for (const std::string& stored : bundle.GetAllAssetNames()) {
        if (FileHelper::IsSameFile(stored, fileName)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LoaderHelper::SetFolders(const ContentFolders& folders)
{
    folders_ = folders;
    // This replaces whatever SetBuiltinResources installed, so a custom set has to be installed
    // after this call.
    builtin_ = std::make_unique<BuiltinFolder>(folders.builtin);
}

bool LoaderHelper::IsSafeAssetName(std::string_view fileName)
{
    std::string slashed(fileName);
    // Backslashes become slashes first, so that "..\x" is judged by the same rule as "../x".
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // "C:/x" is absolute on the systems that have drive letters.
    const bool driveLetter = slashed.size() >= 2 && slashed[1] == ':';
    return !driveLetter && zs::platform::fs::IsSafeRelativeName(slashed);
}

std::optional<AssetData> LoaderHelper::FindAsset(std::string_view fileName)
{
    if (!IsSafeAssetName(fileName)) {
        return std::nullopt;
    }
    // A built-in with the same extension-less path wins here whatever its extension. GetAsset
    // differs: it goes on to the bundles when the built-in does not decode as the wanted kind.
    if (auto builtin = FindBuiltin(fileName)) {
        return builtin;
    }
    return FindInBundles(fileName);
}

std::optional<AssetData> LoaderHelper::FindBuiltin(std::string_view fileName) const
{
    if (!builtin_) {
        return std::nullopt;
    }
    const std::vector<std::string> candidates = builtin_->Find(FileHelper::GetFileNameWithoutExtension(fileName));
    // The result points into `candidates`, which must stay alive and unchanged while `stored` is
    // used.
    const std::string* stored = PickCandidate(candidates, fileName);
    if (stored == nullptr) {
        return std::nullopt;
    }
    auto bytes = builtin_->Read(*stored);
    if (!bytes) {
        return std::nullopt;
    }
    return AssetData{*stored, std::move(*bytes)};
}

std::optional<AssetData> LoaderHelper::FindRemembered(std::string_view fileName)
{
    auto entry = assetMap_.find(fileName);
    if (entry == assetMap_.end()) {
        return std::nullopt;
    }
    // A remembered place is only a hint: the bundle is looked up by name again and asked for the
    // asset, since the set of loaded bundles may have changed.
    const AssetBundle* bundle = bundles_.FindByName(entry->second.assetBundle);
    if (bundle != nullptr && bundle->Contains(entry->second.assetName)) {
        if (auto bytes = bundle->LoadAsset(entry->second.assetName)) {
            return AssetData{entry->second.assetName, std::move(*bytes)};
        }
    }
    // The stale entry is dropped, and the scan in FindInBundles can then record a new place.
    assetMap_.erase(entry);
    return std::nullopt;
}

std::optional<AssetData> LoaderHelper::LoadAndRemember(std::string_view fileName, const AssetBundle& bundle,
                                                       const std::string& storedName)
{
    auto bytes = bundle.LoadAsset(storedName);
    if (!bytes) {
        return std::nullopt;
    }
    // Stored only after a successful read, and under the name exactly as asked, because
    // FindRemembered looks it up unnormalized. "UI/Icon.png" and "ui/icon.png" therefore get
    // separate entries.
    assetMap_.insert_or_assign(std::string(fileName), AssetConfig{bundle.Name(), storedName});
    return AssetData{storedName, std::move(*bytes)};
}

std::optional<AssetData> LoaderHelper::FindInBundles(std::string_view fileName)
{
    if (auto remembered = FindRemembered(fileName)) {
        return remembered;
    }
    const std::string assetName = FileHelper::NormalizePath(fileName);
    const std::string bareName = FileHelper::GetFileName(assetName);
    for (const AssetBundle* bundle : bundles_.All()) {
        // The bare file name is a quick filter that spares the walk over all stored names in
        // bundles that cannot match.
        if (!bundle->Contains(bareName)) {
            continue;
        }
        if (bundle->Contains(assetName)) {
            // The first bundle that matches decides the result; if its bytes cannot be read, later
            // bundles are not tried.
            return LoadAndRemember(fileName, *bundle, assetName);
        }
        for (const std::string& stored : bundle->GetAllAssetNames()) {
            if (FileHelper::IsSameFile(stored, assetName)) {
                return LoadAndRemember(fileName, *bundle, stored);
            }
        }
    }
    return std::nullopt;
}

// Answers from names alone, without loading bytes or touching the remembered places. Bundles are
// asked before built-ins here, which is harmless as only yes or no is returned.
bool LoaderHelper::IsAssetInMemory(std::string_view fileName) const
{
    if (!IsSafeAssetName(fileName)) {
        return false;
    }
    for (const AssetBundle* bundle : bundles_.All()) {
        if (bundle->Contains(fileName)) {
            return true;
        }
        if (bundle->Contains(FileHelper::GetFileName(fileName)) && HoldsSameFile(*bundle, fileName)) {
            return true;
        }
    }
    return builtin_ && !builtin_->Find(FileHelper::GetFileNameWithoutExtension(fileName)).empty();
}

std::optional<std::filesystem::path> LoaderHelper::LocalFilePath(std::string_view fileName) const
{
    // This check must precede the join below: with std::filesystem, appending an absolute path
    // discards the folder in front of it.
    if (!IsSafeAssetName(fileName)) {
        return std::nullopt;
    }
    for (const auto* folder : {&folders_.persistentData, &folders_.streamingAssets}) {
        // Folders are empty until SetFolders has run, and an empty one would make the name
        // relative to the working directory.
        if (!folder->empty() && FileHelper::Exists(*folder, fileName)) {
            return *folder / fileName;
        }
    }
    return std::nullopt;
}

bool LoaderHelper::IsAtLocal(std::string_view fileName) const { return LocalFilePath(fileName).has_value(); }

}  // namespace GameFrame::Common
