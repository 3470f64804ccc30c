// MoregameAssetSource: pictures of open promotion bundles by a qualified name, the rest from before.
#include "moregames/moregame_asset_source.hpp"

namespace Zelto::Sudoku {

namespace {
constexpr std::string_view kPrefix = "moregames/";
}

std::string MoregamePictureName(std::string_view bundle, std::string_view version, std::string_view picture)
{
    // The version keeps a replaced bundle's picture from being drawn from the old one's cache.
    return std::string(kPrefix) + std::string(bundle) + "/" + std::string(version) + "/" + std::string(picture);
}

std::optional<std::vector<std::uint8_t>> MoregameAssetSource::Read(std::string_view name) const
{
    if (name.substr(0, kPrefix.size()) != kPrefix) {
        return inner_ != nullptr ? inner_->Read(name) : std::nullopt;
    }
    const std::string_view rest = name.substr(kPrefix.size());
    const auto bundleEnd = rest.find('/');
    const auto versionEnd = bundleEnd == std::string_view::npos ? bundleEnd : rest.find('/', bundleEnd + 1);
    if (versionEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const GameFrame::Common::AssetBundle* bundle = find_(std::string(rest.substr(0, bundleEnd)));
    if (bundle == nullptr) {
        return std::nullopt;
    }
    return bundle->LoadAsset(rest.substr(versionEnd + 1));
}

}  // namespace Zelto::Sudoku
