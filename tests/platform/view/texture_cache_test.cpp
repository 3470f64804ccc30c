// The texture cache across a change of source: a picture found again with the same bytes keeps
// its texture (it is not decoded again); one not asked for again is let go after the next pass.
#include "platform/render/offscreen_target.hpp"
#include "platform/view/asset_source.hpp"
#include "tests/platform/support/png_bytes.hpp"
#include "tests/platform/support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace zs::platform {
namespace {

std::vector<std::uint8_t> Png(std::uint8_t shade)
{
    render::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, shade, 40, 90));
    return testing::PngBytes(*s);
}

void Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(TextureCacheTest, APictureFoundAgainUnderANewSourceKeepsItsTextureAndOneNotAskedForIsLetGo)
{
    std::string error;
    auto target = render::OffscreenTarget::Create(16, 16, {}, error);
    ASSERT_NE(target, nullptr) << error;
    Renderer& renderer = target->Renderer();
    const testing::TempFolder folder;
    const std::filesystem::path& root = folder.Path();
    // The built-in folder alone, then the bundles in front of it: the background is the same file.
    Write(root / "builtin" / "back.png", Png(200));
    Write(root / "builtin" / "spinner.png", Png(10));
    Write(root / "bundles" / "back.png", Png(200));
    const FolderAssetSource builtin(root / "builtin");
    const FolderAssetSource bundles(root / "bundles");

    TextureCache cache;
    cache.SetSource(&builtin);
    const std::weak_ptr<Texture> back = cache.Get(renderer, "back.png");
    const std::weak_ptr<Texture> spinner = cache.Get(renderer, "spinner.png");
    cache.EndPass();
    ASSERT_FALSE(back.expired());

    cache.SetSource(&bundles);
    const std::shared_ptr<Texture> again = cache.Get(renderer, "back.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, back.lock()) << "the same bytes share the texture already made";
    EXPECT_FALSE(spinner.expired()) << "kept until the pass ends";
    cache.EndPass();
    EXPECT_TRUE(spinner.expired()) << "not asked for under the new source";
}

}  // namespace
}  // namespace zs::platform
