// MoregameAssetSource: lets the view draw pictures from the promoted apps' bundles, which the game's
// own asset lookup does not know. Names of the form "moregames/<bundle>/<version>/<picture>" are read
// from the open bundle; every other name goes to the source that was installed before.
//
//   MoregameAssetSource(inner, find) - the earlier source and how to find an open bundle by name
//   MoregamePictureName              - the name under which a bundle's picture is drawn
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/asset_bundle.hpp"
#include "platform/view/asset_source.hpp"

namespace Zelto::Sudoku {

std::string MoregamePictureName(std::string_view bundle, std::string_view version, std::string_view picture);

class MoregameAssetSource final : public zs::platform::AssetSource {
public:
    using Find = std::function<const GameFrame::Common::AssetBundle*(const std::string& bundle)>;
    MoregameAssetSource(const zs::platform::AssetSource* inner, Find find) : inner_(inner), find_(std::move(find)) {}

    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const override;
    const zs::platform::AssetSource* Inner() const { return inner_; }

private:
    const zs::platform::AssetSource* inner_;
    Find find_;
};

}  // namespace Zelto::Sudoku
