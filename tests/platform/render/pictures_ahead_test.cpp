// Pictures decoded ahead: taken once, by exactly the same bytes, with the pixels a decode here gives.
#include "platform/render/pictures_ahead.hpp"
#include "platform/render/sdl_texture.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zs::platform::render {
namespace {

// A small PNG whose pixels depend on `seed`.
std::vector<std::uint8_t> Png(std::uint32_t seed)
{
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(s->pixels);
    for (int i = 0; i < 24 * 16; ++i) {
        pixels[i] = 0xFF000000U | (seed * 2654435761U + static_cast<std::uint32_t>(i) * 40503U) >> 8U;
    }
    std::vector<std::uint8_t> out(24 * 16 * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(s.get(), rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b)
{
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format || a.pitch != b.pitch) {
        return false;
    }
    return std::memcmp(a.pixels, b.pixels, static_cast<std::size_t>(a.pitch) * a.h) == 0;
}

TEST(PicturesAheadTest, APictureIsTakenOnceByItsOwnBytesWithThePixelsOfADecodeHere)
{
    const std::vector<std::uint8_t> one = Png(1);
    const std::vector<std::uint8_t> two = Png(2);
    DecodeAhead(one);
    EXPECT_EQ(TakeDecodedAhead(two), nullptr) << "other bytes take nothing";
    const SurfacePtr ahead = TakeDecodedAhead(one);
    ASSERT_NE(ahead, nullptr);
    const SurfacePtr here = DecodeNow(one);
    ASSERT_NE(here, nullptr);
    EXPECT_TRUE(SamePixels(*ahead, *here));
    EXPECT_EQ(TakeDecodedAhead(one), nullptr) << "a picture is taken once";
}

TEST(PicturesAheadTest, DecodeImageTakesFromAheadAndDroppedPicturesAreGone)
{
    const std::vector<std::uint8_t> one = Png(3);
    DecodeAhead(one);
    const SurfacePtr decoded = DecodeImage(one);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(TakeDecodedAhead(one), nullptr) << "DecodeImage took the one decoded ahead";

    DecodeAhead(one);
    DropDecodedAhead();
    EXPECT_EQ(TakeDecodedAhead(one), nullptr);
    const SurfacePtr again = DecodeImage(one);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(SamePixels(*decoded, *again));
}

TEST(PicturesAheadTest, BytesThatAreNoPictureGiveNothingEitherWay)
{
    const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    DecodeAhead(junk);
    EXPECT_EQ(DecodeImage(junk), nullptr);
    EXPECT_EQ(TakeDecodedAhead(junk), nullptr);
}

}  // namespace
}  // namespace zs::platform::render
