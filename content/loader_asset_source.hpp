// LoaderAssetSource: the view's source of pictures and templates, answered by LoaderHelper (built-ins, then bundles).
//
//   LoaderAssetSource - install with World::SetAssetSource once the content folders are set
#pragma once

#include "platform/view/asset_source.hpp"

namespace GameFrame::Common {

class LoaderAssetSource final : public zs::platform::AssetSource {
public:
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const override;
};

}  // namespace GameFrame::Common
