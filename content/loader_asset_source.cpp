// LoaderAssetSource: bytes through the same lookup (and the same remembered places) as GetAsset.
#include "content/loader_asset_source.hpp"

#include "content/loader_helper.hpp"

namespace GameFrame::Common {

std::optional<std::vector<std::uint8_t>> LoaderAssetSource::Read(std::string_view name) const
{
    auto asset = LoaderHelper::Instance().FindAsset(name);
    if (!asset) {
        return std::nullopt;
    }
    return std::move(asset->bytes);
}

}  // namespace GameFrame::Common
