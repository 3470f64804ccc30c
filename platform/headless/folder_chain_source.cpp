// Folders asked in order for an asset.
#include "platform/headless/folder_chain_source.hpp"

namespace zs::platform::headless {

// Keeps the roots in the order given, so a name present in two folders is read from the earlier
// one; with no roots, every read comes back empty.
FolderChainSource::FolderChainSource(const std::vector<std::filesystem::path>& roots)
{
    for (const auto& root : roots) {
        folders_.emplace_back(root);
    }
}

std::optional<std::vector<std::uint8_t>> FolderChainSource::Read(std::string_view name) const
{
    for (const FolderAssetSource& folder : folders_) {
        if (auto bytes = folder.Read(name)) {
            return bytes;
        }
    }
    return std::nullopt;
}

}  // namespace zs::platform::headless
