// Radial pictures drawn by their radius look like the same picture scaled by SDL, at any size, tint
// and clip, alone or as rings of one centre blended in one pass; a clip never changes the pixels it
// lets through, and neither does a ring that does not reach them.
#include "platform/render/offscreen_target.hpp"
#include "platform/render/radial_picture.hpp"
#include "tests/platform/render/ring_picture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace zs::platform::render {
namespace {

constexpr int kSide = 160;

struct Ring {
    float size;  // of the square drawn, in target pixels
    Color tint;
};

struct RadialCase {
    const char* name;
    std::vector<Ring> rings;  // around the same centre, the first lowest
};

class RadialPictureTest : public testing::TestWithParam<RadialCase> {
protected:
    void SetUp() override
    {
        std::string error;
        target_ = OffscreenTarget::Create(kSide, kSide, LocateFontFiles(DefaultFontDir()), error);
        ASSERT_NE(target_, nullptr) << error;
        ring_ = target_->Renderer().LoadTexture(RingPng(240));
        ASSERT_NE(ring_, nullptr);
    }
    // The whole target after drawing the rings centred over a grey ground, by radius or scaled.
    std::vector<std::uint32_t> Draw(const std::vector<Ring>& rings, bool radial, const RectF* clip = nullptr)
    {
        SdlRenderer& r = target_->Renderer();
        r.BeginFrame(Color{0.5F, 0.5F, 0.5F, 1});
        if (clip != nullptr) {
            r.PushClip(*clip);
        }
        ImageSource source;
        source.radial = radial;
        for (const Ring& ring : rings) {
            const float at = (kSide - ring.size) / 2.0F + 0.3F;
            r.DrawImage(*ring_, {at, at, ring.size, ring.size}, Paint{ring.tint}, source);
        }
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
    const std::vector<std::uint32_t> radial = Draw(c.rings, true);
    const std::vector<std::uint32_t> scaled = Draw(c.rings, false);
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
    EXPECT_GT(changed, static_cast<int>(c.rings.back().size * c.rings.back().size / 4)) << "the rings were drawn";
    EXPECT_LE(most, 12) << "no pixel far from the scaled picture";
    EXPECT_LT(total / static_cast<double>(radial.size() * 3), 1.0) << "on average under one level apart";
}

TEST_P(RadialPictureTest, AClipOnlyCutsThePicture)
{
    const RadialCase& c = GetParam();
    const std::vector<std::uint32_t> whole = Draw(c.rings, true);
    const RectF clip{37.4F, 51.0F, 61.0F, 40.6F};
    const std::vector<std::uint32_t> cut = Draw(c.rings, true, &clip);
    const std::vector<std::uint32_t> ground = Draw({}, true);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * kSide + x);
            const bool inside = x >= 37 && x < 98 && y >= 51 && y < 92;
            ASSERT_EQ(cut[i], inside ? whole[i] : ground[i]) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RadialPictureTest,
    testing::Values(RadialCase{"HalfSize", {{120.0F, {1, 1, 1, 1}}}},
                    RadialCase{"SmallFaded", {{71.5F, {1, 1, 1, 0.45F}}}},
                    RadialCase{"LargerTinted", {{158.0F, {1.0F, 0.6F, 0.3F, 0.8F}}}},
                    // The home screen's ripple: three rings a third of a cycle apart.
                    RadialCase{"ThreeRings",
                               {{150.0F, {1, 1, 1, 0.2F}}, {80.0F, {1, 1, 1, 0.95F}}, {115.0F, {1, 1, 1, 0.8F}}}}),
    [](const testing::TestParamInfo<RadialCase>& info) { return info.param.name; });

// A partly redrawn picture leaves out the rings that do not reach the part: the pixels they would
// not have touched must come out the same without them.
TEST(RadialRingsTest, ARingThatReachesNoPixelOfAPartChangesNoneOfIt)
{
    std::vector<std::uint32_t> row(201);
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i] = static_cast<std::uint32_t>(std::min<std::size_t>(255, i * 3 % 256)) << 24U | 0x4060C0U;
    }
    const RadialProfile profile = ProfileOfRow(row);
    constexpr int kW = 120;
    const auto draw = [&](std::vector<RadialDisc> discs, int clipX0) {
        std::vector<std::uint32_t> pixels(kW * kW, 0x808080U);
        PixelTarget target{pixels.data(), kW, kW, kW, clipX0, 0, kW, kW};
        DrawRadials(target, discs);
        return pixels;
    };
    const RadialDisc wide{{0.25F, 0.25F, 119.0F, 119.0F}, &profile, {255, 255, 255, 200}};
    const RadialDisc narrow{{40.25F, 40.25F, 39.0F, 39.0F}, &profile, {255, 200, 100, 255}};
    ASSERT_TRUE(SameCentre(wide.dst, narrow.dst));
    // Columns from 84 on lie beyond the narrow ring's reach (its right edge is at 79.25).
    const std::vector<std::uint32_t> both = draw({wide, narrow}, 84);
    const std::vector<std::uint32_t> wideOnly = draw({wide}, 84);
    EXPECT_EQ(both, wideOnly);
    EXPECT_NE(draw({wide, narrow}, 0), draw({wide}, 0)) << "the narrow ring is drawn where it reaches";
}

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
