// An asset source over several folders, tried in order (a template's own folder, then the
// built-in resources).
//
// Index
//   FolderChainSource   Read(name): the first folder that has the asset answers
#pragma once

#include "platform/view/asset_source.hpp"

#include <filesystem>
#include <vector>

namespace zs::platform::headless {

class FolderChainSource final : public AssetSource {
public:
    explicit FolderChainSource(const std::vector<std::filesystem::path>& roots);
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const override;

private:
    std::vector<FolderAssetSource> folders_;
};

}  // namespace zs::platform::headless
