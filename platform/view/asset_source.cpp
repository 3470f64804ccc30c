// Asset lookup in a folder, and the texture cache of the draw pass.
#include "platform/view/asset_source.hpp"

#include "platform/fs/folder.hpp"
#include "platform/log.hpp"
#include "platform/render/renderer.hpp"

namespace zs::platform {

// Finds a named asset by trying extensions in a folder, and keeps textures by name for drawing.
// TextureCache::Get fills textures_ from the current source; SetSource parks those textures in
// previous_, which owns them until EndPass or Clear.
std::optional<std::vector<std::uint8_t>> FolderAssetSource::Read(std::string_view name) const
{
    const fs::Folder folder = fs::Folder::ReadOnly(root_);
    for (const char* ext : {"", ".png", ".jpg", ".prefab", ".json"}) {
        auto bytes = folder.ReadBytes(std::string(name) + ext);
        if (bytes.Ok()) {
            return std::move(bytes).Value();
        }
        if (bytes.Code() == Errc::UnsafeName) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void TextureCache::SetSource(const AssetSource* source)
{
    source_ = source;
    // merge moves only names that previous_ lacks; the rest stay behind and are dropped by the
    // clear below. After two source changes within one pass, the older texture of a name is kept.
    previous_.merge(textures_);
    textures_.clear();
}

void TextureCache::EndPass() { previous_.clear(); }

void TextureCache::Clear()
{
    textures_.clear();
    previous_.clear();
}

std::shared_ptr<Texture> TextureCache::Get(Renderer& renderer, std::string_view name)
{
    if (&renderer != renderer_) {
        textures_.clear();
        renderer_ = &renderer;
    }
    auto it = textures_.find(name);
    if (it != textures_.end()) {
        return it->second;
    }
    std::shared_ptr<Texture> texture;
    if (source_ != nullptr) {
        if (auto bytes = source_->Read(name)) {
            texture = renderer.LoadTexture(*bytes);
        }
    }
    if (texture == nullptr) {
        log::Warning("view: no picture \"" + std::string(name) + "\"");
    }
    // A null texture is stored too, so a missing name is neither read nor logged again until the
    // map is emptied.
    textures_.emplace(std::string(name), texture);
    return texture;
}

}  // namespace zs::platform
