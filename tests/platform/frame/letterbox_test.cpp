// The 9:16 letterbox and the mapping of mouse and touch positions into the drawing area.
#include "platform/frame/letterbox.hpp"

#include <gtest/gtest.h>

namespace zs::platform::frame {
namespace {

// Checks how the largest centred 9:16 area is fitted into an output, and how input positions
// become pixels counted from that area's top-left corner. The fit cases share one parameterised
// test and take their test names from the table; the mapping tests build a box and send points
// through it.
struct FitCase {
    const char* name;
    int outW, outH;
    PixelArea area;
};

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresTheLargestPortraitArea)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(Letterbox::Fit(c.outW, c.outH, c.outW, c.outH).area, c.area);
}

// In "Landscape" the height sets the limit: 1080 * 9 / 16 = 607.5, taken as 608, which leaves
// (1920 - 608) / 2 = 656 on each side. An empty output gives an empty area.
INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxFit,
                         testing::Values(FitCase{"Exact", 540, 960, {0, 0, 540, 960}},
                                         FitCase{"Wide", 1000, 960, {230, 0, 540, 960}},
                                         FitCase{"Tall", 540, 1200, {0, 120, 540, 960}},
                                         FitCase{"Landscape", 1920, 1080, {656, 0, 608, 1080}},
                                         FitCase{"Empty", 0, 0, {0, 0, 0, 0}}),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(Letterbox, MousePointsMapThroughHiDpiAndTheBars)
{
    // A 700x960-point window drawn at twice the pixels: bars of 160 points each side.
    const Letterbox box = Letterbox::Fit(1400, 1920, 700, 960);
    EXPECT_EQ(box.area, (PixelArea{160, 0, 1080, 1920}));
    // Points are scaled to pixels first, then the bar is taken off: 80 * 2 - 160 = 0.
    EXPECT_EQ(box.FromWindowPoint(80.0F, 0.0F), (Vec2{0.0F, 0.0F})) << "the area's top-left corner";
    EXPECT_EQ(box.FromWindowPoint(350.0F, 480.0F), (Vec2{540.0F, 960.0F})) << "the centre";
    // 10 * 2 - 160 = -140: the result is not clamped to the area, so callers can tell a press in
    // the bar.
    EXPECT_LT(box.FromWindowPoint(10.0F, 10.0F).x, 0.0F) << "a press in the bar lands outside";
}

TEST(Letterbox, TouchPositionsAreFractionsOfTheWholeWindow)
{
    const Letterbox box = Letterbox::Fit(540, 1200, 540, 1200);
    // The fraction is of the full 1200 pixels, bars included: 0.5 * 1200 - 120 = 480.
    EXPECT_EQ(box.FromNormalized(0.5F, 0.5F), (Vec2{270.0F, 480.0F}));
    EXPECT_EQ(box.FromNormalized(0.0F, 0.1F), (Vec2{0.0F, 0.0F}));
}

}  // namespace
}  // namespace zs::platform::frame
