// Fills written straight into the pixels come out as SDL's software renderer draws them, for every
// value below, opaque and translucent.
#include "platform/render/pixel_fill.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zs::platform::render {
namespace {

constexpr int kSide = 256;

struct Fill {
    const char* name;
    std::array<std::uint8_t, 4> rgba;
};

class PixelFillTest : public testing::TestWithParam<Fill> {};

// Every value of every channel lies below some pixel: red by column, green by row, blue mixed.
std::vector<std::uint32_t> Ground()
{
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t y = 0; y < kSide; ++y) {
        for (std::uint32_t x = 0; x < kSide; ++x) {
            pixels.push_back(x << 16U | y << 8U | ((x * 7U + y * 13U) & 0xFFU));
        }
    }
    return pixels;
}

TEST_P(PixelFillTest, MatchesSdlsSoftwareRenderer)
{
    const auto [r, g, b, a] = GetParam().rgba;
    std::vector<std::uint32_t> bySdl = Ground();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bySdl.data(), kSide, kSide, 32, kSide * 4,
                                                              SDL_PIXELFORMAT_XRGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(sdl, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, r, g, b, a);
    const SDL_Rect all{0, 0, kSide, kSide};
    SDL_RenderFillRect(sdl, &all);
    SDL_RenderFlush(sdl);

    std::vector<std::uint32_t> ours = Ground();
    for (int y = 0; y < kSide; ++y) {
        // Rows of every length modulo four, so that the four-at-once part and the rest both count.
        std::uint32_t* row = ours.data() + static_cast<std::ptrdiff_t>(y) * kSide;
        const int cut = y % 7;
        for (const auto& [from, count] : {std::pair{0, cut}, std::pair{cut, kSide - cut}}) {
            if (a == 255) {
                FillRow(row + from, count, SDL_MapRGBA(surface->format, r, g, b, 255));
            } else {
                BlendRow(row + from, count, r, g, b, a);
            }
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    for (std::size_t i = 0; i < ours.size(); ++i) {
        ASSERT_EQ(ours[i], bySdl[i]) << "pixel " << i % kSide << "," << i / kSide;
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, PixelFillTest,
                         testing::Values(Fill{"Opaque", {0x31, 0x58, 0xB4, 255}}, Fill{"HalfBlack", {0, 0, 0, 128}},
                                         Fill{"FaintWhite", {255, 255, 255, 3}},
                                         Fill{"NearlyOpaque", {200, 17, 90, 254}},
                                         Fill{"Tinted", {0x1B, 0x2A, 0x4A, 77}}),
                         [](const testing::TestParamInfo<Fill>& info) { return info.param.name; });

}  // namespace
}  // namespace zs::platform::render
