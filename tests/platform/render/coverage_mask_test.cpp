// Coverage masks: full inside, empty outside, a smooth ramp across the edge.
#include "platform/render/coverage_mask.hpp"

#include <gtest/gtest.h>

namespace zs::platform::render {
namespace {

// Builds small alpha masks and probes them pixel by pixel: 255 inside a shape, 0 outside, and
// values between where an edge crosses a pixel. Three functions draw upright rounded rectangles,
// rings and ellipses; ShapeCoverage takes one description that can also turn the shape and show
// only part of it. Points well away from an edge are compared exactly, while soft edges are
// checked by range or by counting partly covered pixels.
TEST(CoverageMask, RoundedRectIsSolidInsideAndRampsAtTheCorner)
{
    const CoverageMask m = RoundedRectCoverage(40, 30, 10.0F);
    ASSERT_EQ(m.width, 40);
    ASSERT_EQ(m.height, 30);
    EXPECT_EQ(m.At(20, 15), 255);
    EXPECT_EQ(m.At(20, 0), 255) << "straight edges lie on pixel boundaries";
    // The arc's centre is (10, 10) and this pixel's centre is (0.5, 0.5), about 13.4 away, which
    // is beyond the radius of 10.
    EXPECT_EQ(m.At(0, 0), 0) << "the corner pixel is outside the arc";
    int partial = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const int a = m.At(x, y);
            partial += (a > 0 && a < 255) ? 1 : 0;
        }
    }
    EXPECT_GE(partial, 10) << "the arc is drawn through intermediate coverage";
}

TEST(CoverageMask, RadiusIsClampedToHalfTheShorterSide)
{
    // Half the shorter side is 10, so 500 becomes 10 and each end is a half circle.
    const CoverageMask pill = RoundedRectCoverage(60, 20, 500.0F);
    EXPECT_EQ(pill.At(30, 10), 255);
    EXPECT_EQ(pill.At(0, 0), 0);
    EXPECT_GT(pill.At(1, 10), 0) << "the cap reaches the left edge at mid-height";
}

TEST(CoverageMask, ZeroRadiusIsAPlainRectangle)
{
    const CoverageMask m = RoundedRectCoverage(5, 4, 0.0F);
    for (const std::uint8_t a : m.alpha) {
        EXPECT_EQ(a, 255);
    }
}

TEST(CoverageMask, RingIsABandOfOneWidthAllRound)
{
    const CoverageMask m = RingCoverage(60, 40, 12.0F, 4.0F);
    EXPECT_EQ(m.At(30, 20), 0) << "hollow in the middle";
    EXPECT_EQ(m.At(30, 0), 255);
    EXPECT_EQ(m.At(30, 3), 255);
    // A band 4 wide fills rows 0 to 3, so row 4 is the first hollow one.
    EXPECT_EQ(m.At(30, 4), 0) << "the band ends on a pixel boundary inside the edge";
    EXPECT_EQ(m.At(0, 20), 255);
    EXPECT_EQ(m.At(4, 20), 0);
    EXPECT_EQ(m.At(0, 0), 0) << "the outer corner is round";
    // Across the corner, on the diagonal, the band is as wide as on the sides (within the soft rims).
    int solid = 0;
    // One diagonal step is about 1.41 pixels long, so a band 4 wide spans about 2.8 steps. That is
    // why 2 to 4 solid pixels are accepted.
    for (int i = 0; i < 12; ++i) {
        solid += m.At(i, i) > 128 ? 1 : 0;
    }
    EXPECT_GE(solid, 2);
    EXPECT_LE(solid, 4);
}

TEST(CoverageMask, EllipseIsSymmetricWithSoftEdges)
{
    const CoverageMask m = EllipseCoverage(31, 21);
    EXPECT_EQ(m.At(15, 10), 255);
    EXPECT_EQ(m.At(0, 0), 0);
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
            ASSERT_EQ(m.At(x, y), m.At(m.width - 1 - x, y));
            ASSERT_EQ(m.At(x, y), m.At(x, m.height - 1 - y));
        }
    }
    int partial = 0;
    for (const std::uint8_t a : m.alpha) {
        partial += (a > 0 && a < 255) ? 1 : 0;
    }
    EXPECT_GT(partial, 20);
}

TEST(ShapeCoverage, UnturnedShapeKeepsItsSize)
{
    const CoverageMask plain = RoundedRectCoverage(30, 20, 6.0F);
    // Without a turn the mask must equal the plain one byte for byte, with no margin added around
    // it.
    const CoverageMask mask = ShapeCoverage({30, 20, 6.0F, false, 0.0F, {}});
    EXPECT_EQ(mask.width, 30);
    EXPECT_EQ(mask.height, 20);
    EXPECT_EQ(mask.alpha, plain.alpha);
}

TEST(ShapeCoverage, AQuarterTurnSwapsTheBoundingBoxAndKeepsEdgesSoft)
{
    const CoverageMask m = ShapeCoverage({40, 10, 0.0F, false, 90.0F, {}});
    // Turned by 90 degrees, 40 x 10 becomes 10 x 40. The mask is 12 x 42, one more pixel on each
    // side, which is why column 0 is empty below.
    EXPECT_EQ(m.width, 12);
    EXPECT_EQ(m.height, 42);
    EXPECT_EQ(m.At(6, 21), 255);
    EXPECT_EQ(m.At(0, 21), 0);
    const CoverageMask tilted = ShapeCoverage({40, 10, 0.0F, false, 30.0F, {}});
    int partial = 0;
    for (const std::uint8_t a : tilted.alpha) {
        partial += (a > 0 && a < 255) ? 1 : 0;
    }
    EXPECT_GT(partial, 40) << "a tilted edge crosses pixels with partial coverage";
}

TEST(ShapeCoverage, RadialHalfShowsOneSideWithASmoothSweepEdge)
{
    // The odd width puts the centre line, x = 20.5, through the middle of column 20, so the edge
    // of the sweep splits pixel (20, 10).
    const CoverageMask m = ShapeCoverage({41, 41, 0.0F, true, 0.0F, {FillMethod::Radial360, 0.5F, 0, true}});
    EXPECT_EQ(m.At(30, 20), 255) << "clockwise from the top: the right half";
    EXPECT_EQ(m.At(10, 20), 0);
    const int seam = m.At(20, 10);
    EXPECT_GT(seam, 0);
    EXPECT_LT(seam, 255) << "the pixel on the sweep line is partly covered";
}

TEST(ShapeCoverage, BandFillsApplyInTheShapesOwnFrame)
{
    // A quarter of 40 is 10 columns. Counted from the right they are 30 to 39, so 35 is shown and
    // 25 is not.
    const CoverageMask right = ShapeCoverage({40, 20, 0.0F, false, 0.0F, {FillMethod::Horizontal, 0.25F, 1, true}});
    EXPECT_EQ(right.At(35, 10), 255);
    EXPECT_EQ(right.At(25, 10), 0);
    const CoverageMask turned = ShapeCoverage({40, 20, 0.0F, false, 180.0F, {FillMethod::Horizontal, 0.25F, 1, true}});
    // A half turn moves column x to width - 1 - x. The width is read from the mask because a
    // turned mask can be larger than its shape.
    EXPECT_EQ(turned.At(turned.width - 1 - 35, turned.height / 2), 255) << "a half turn shows the band on the left";
}

TEST(CoverageMask, EmptySizesGiveEmptyMasks)
{
    EXPECT_TRUE(RoundedRectCoverage(0, 10, 2.0F).alpha.empty());
    // A negative size gives an empty mask, as zero does.
    EXPECT_TRUE(EllipseCoverage(-3, 4).alpha.empty());
}

}  // namespace
}  // namespace zs::platform::render
