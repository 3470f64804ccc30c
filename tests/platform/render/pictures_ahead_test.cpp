// Pictures decoded ahead: taken once, by exactly the same bytes, with the pixels a decode here gives
// (in ARGB, the form the window draws from).
#include "platform/render/pictures_ahead.hpp"
#include "platform/render/sdl_texture.hpp"
#include "tests/platform/support/png_bytes.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zs::platform::render {
namespace {

// A small opaque PNG whose pixels depend on `seed`, stored as RGB as the loading pictures are.
std::vector<std::uint8_t> Png(std::uint32_t seed)
{
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 24, SDL_PIXELFORMAT_RGB24));
    auto* pixels = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24 * 3; ++x) {
            pixels[y * s->pitch + x] = static_cast<std::uint8_t>((seed * 2654435761U + (y * 72U + x) * 40503U) >> 13U);
        }
    }
    return testing::PngBytes(*s);
}

// Both in ARGB: a picture decoded here keeps the file's RGB.
bool SamePixels(const SDL_Surface& argb, const SDL_Surface& other)
{
    const SurfacePtr converted(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&other), SDL_PIXELFORMAT_ARGB8888, 0));
    if (argb.format->format != SDL_PIXELFORMAT_ARGB8888 || !converted) {
        return false;
    }
    const SDL_Surface& a = argb;
    const SDL_Surface& b = *converted;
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
