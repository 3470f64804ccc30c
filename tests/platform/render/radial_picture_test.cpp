// Radial pictures drawn by their radius look like the same picture scaled by SDL, at any size, tint
// and clip; a clip never changes the pixels it lets through.
#include "platform/render/offscreen_target.hpp"
#include "platform/render/radial_picture.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace zs::platform::render {
namespace {

constexpr int kSide = 160;
constexpr int kPicture = 240;

// A soft ring on a clear ground, denser towards its rim, as the home screen's ripple.
std::vector<std::uint8_t> RingPng()
{
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kPicture, kPicture, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(s->pixels);
    const float mid = kPicture / 2.0F;
    for (int y = 0; y < kPicture; ++y) {
        for (int x = 0; x < kPicture; ++x) {
            const float t = std::hypot(x + 0.5F - mid, y + 0.5F - mid) / (mid - 6);
            const float a = t > 1.0F ? std::max(0.0F, 1.0F - (t - 1.0F) * 20) * 0.6F : 0.6F * t * t;
            pixels[y * (s->pitch / 4) + x] = static_cast<std::uint32_t>(std::lround(a * 255)) << 24U | 0x4060C0U;
        }
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kPicture * kPicture * 4 + 4096));
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(s.get(), rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

struct RadialCase {
    const char* name;
    float size;  // of the square drawn, in target pixels
    Color tint;
};

class RadialPictureTest : public testing::TestWithParam<RadialCase> {
protected:
    void SetUp() override
    {
        std::string error;
        target_ = OffscreenTarget::Create(kSide, kSide, LocateFontFiles(DefaultFontDir()), error);
        ASSERT_NE(target_, nullptr) << error;
        ring_ = target_->Renderer().LoadTexture(RingPng());
        ASSERT_NE(ring_, nullptr);
    }
    // The whole target after drawing the ring centred over a grey ground, by radius or scaled.
    std::vector<std::uint32_t> Draw(const RadialCase& c, bool radial, const RectF* clip = nullptr)
    {
        SdlRenderer& r = target_->Renderer();
        r.BeginFrame(Color{0.5F, 0.5F, 0.5F, 1});
        if (clip != nullptr) {
            r.PushClip(*clip);
        }
        const float at = (kSide - c.size) / 2.0F + 0.3F;
        ImageSource source;
        source.radial = radial;
        r.DrawImage(*ring_, {at, at, c.size, c.size}, Paint{c.tint}, source);
        if (clip != nullptr) {
            r.PopClip();
        }
        r.EndFrame();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                pixels.push_back(target_->Pixel(x, y));
            }
        }
        return pixels;
    }

    std::unique_ptr<OffscreenTarget> target_;
    std::shared_ptr<Texture> ring_;
};

int Channel(std::uint32_t px, int shift) { return static_cast<int>((px >> shift) & 0xFFU); }

TEST_P(RadialPictureTest, LooksLikeThePictureScaled)
{
    const RadialCase& c = GetParam();
    const std::vector<std::uint32_t> radial = Draw(c, true);
    const std::vector<std::uint32_t> scaled = Draw(c, false);
    int most = 0;
    double total = 0;
    int changed = 0;
    for (std::size_t i = 0; i < radial.size(); ++i) {
        changed += radial[i] != 0x7F7F7FU && radial[i] != 0x808080U ? 1 : 0;
        for (const int shift : {0, 8, 16}) {
            const int d = std::abs(Channel(radial[i], shift) - Channel(scaled[i], shift));
            most = std::max(most, d);
            total += d;
        }
    }
    EXPECT_GT(changed, static_cast<int>(c.size * c.size / 4)) << "the ring was drawn";
    EXPECT_LE(most, 12) << "no pixel far from the scaled picture";
    EXPECT_LT(total / static_cast<double>(radial.size() * 3), 1.0) << "on average under one level apart";
}

TEST_P(RadialPictureTest, AClipOnlyCutsThePicture)
{
    const RadialCase& c = GetParam();
    const std::vector<std::uint32_t> whole = Draw(c, true);
    const RectF clip{37.4F, 51.0F, 61.0F, 40.6F};
    const std::vector<std::uint32_t> cut = Draw(c, true, &clip);
    const std::vector<std::uint32_t> ground = Draw({c.name, 0.0F, c.tint}, true);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * kSide + x);
            const bool inside = x >= 37 && x < 98 && y >= 51 && y < 92;
            ASSERT_EQ(cut[i], inside ? whole[i] : ground[i]) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RadialPictureTest,
                         testing::Values(RadialCase{"HalfSize", 120.0F, {1, 1, 1, 1}},
                                         RadialCase{"SmallFaded", 71.5F, {1, 1, 1, 0.45F}},
                                         RadialCase{"LargerTinted", 158.0F, {1.0F, 0.6F, 0.3F, 0.8F}}),
                         [](const testing::TestParamInfo<RadialCase>& info) { return info.param.name; });

TEST(RadialProfileTest, TakesTheMiddleRowFromItsCentreOutwards)
{
    const std::vector<std::uint32_t> even{1, 2, 3, 4, 5, 6};
    const RadialProfile e = ProfileOfRow(even);
    EXPECT_EQ(e.pixels, (std::vector<std::uint32_t>{4, 5, 6}));
    EXPECT_FLOAT_EQ(e.firstDistance, 0.5F);
    const std::vector<std::uint32_t> odd{1, 2, 3, 4, 5};
    const RadialProfile o = ProfileOfRow(odd);
    EXPECT_EQ(o.pixels, (std::vector<std::uint32_t>{3, 4, 5}));
    EXPECT_FLOAT_EQ(o.firstDistance, 0.0F);
    EXPECT_TRUE(ProfileOfRow(std::vector<std::uint32_t>{7}).Empty());
}

}  // namespace
}  // namespace zs::platform::render
