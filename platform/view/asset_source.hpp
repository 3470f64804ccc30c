// Where the view finds pictures and templates by name; the content layer installs its own source.
//
// Index
//   AssetSource        bytes of a named asset, or nothing
//   FolderAssetSource  a folder on disk: the name as given, else with .png, .jpg, .prefab or
//                      .json appended; names that would leave the folder find nothing
//   TextureCache       pictures by name for one renderer, loaded on first use (misses remembered)
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zs::platform {

class Renderer;
class Texture;

class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The asset's bytes, or nothing when it does not exist or cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const = 0;
};

class FolderAssetSource final : public AssetSource {
public:
    explicit FolderAssetSource(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const override;

private:
    std::filesystem::path root_;
};

class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Takes pictures from `source` from now on (see EndPass for the old ones).
    void SetSource(const AssetSource* source);
    // The picture `name` loaded by `renderer`, or null (a missing picture is reported once).
    // Switching to another renderer empties the cache.
    std::shared_ptr<Texture> Get(Renderer& renderer, std::string_view name);
    // Forgets every picture (after the source changed).
    void Clear();
    // The end of a draw pass: the pictures of a source replaced before it are let go.
    void EndPass();

private:
    const AssetSource* source_ = nullptr;
    Renderer* renderer_ = nullptr;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    // Kept alive through the first pass after SetSource: a picture found again under the new
    // source with the same bytes then shares its texture (the renderer matches by content)
    // instead of being decoded again, as the loading screen's background when the bundles arrive.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> previous_;
};

}  // namespace zs::platform
