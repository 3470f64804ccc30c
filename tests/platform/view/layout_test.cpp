// Rect transforms, canvas scaling and automatic layout.
#include <cmath>

#include "view_fixture.hpp"

namespace zs::platform::testing {
namespace {

// Builds small element trees on the fixture's 1080 x 1920 canvas and compares the resulting
// rectangles with numbers worked out by hand. Plain anchored rectangles are read right after their
// setters, while tests with layout groups or a size fitter first run RebuildLayout or Frame, since
// positions are assigned there. Most checks go through ExpectRect, which turns pivot-based
// positions into lower-left corners. As y grows upwards, the top row of a grid has the largest y.
class Layout : public ViewTest {};

// The element must have a parent, as it is used without a check; a root element cannot be passed.
void ExpectRect(const Element& e, Vec2 pos, Vec2 size, const char* what)
{
    // Lower-left corner relative to the parent's lower-left corner, and size.
    const RectTransform& rt = e.Rect();
    const Vec2 s = rt.Size();
    const Vec3 p = rt.LocalPosition();
    const Element* parent = e.Parent();
    const Vec2 ps = parent->Rect().Size(), pp = parent->Rect().Pivot();
    // The local position runs from the parent's pivot to the element's pivot, so the parent's
    // pivot offset is added and the element's own taken off. With both pivots at 0.5, a 348-wide
    // block at -348 in a 1044-wide board gives -348 + 522 - 174 = 0.
    const float x = p.x + pp.x * ps.x - rt.Pivot().x * s.x;
    const float y = p.y + pp.y * ps.y - rt.Pivot().y * s.y;
    EXPECT_NEAR(x, pos.x, 1e-3) << what;
    EXPECT_NEAR(y, pos.y, 1e-3) << what;
    EXPECT_NEAR(s.x, size.x, 1e-3) << what;
    EXPECT_NEAR(s.y, size.y, 1e-3) << what;
}

TEST_F(Layout, AnchorsPivotAndSizeDelta)
{
    Element& stretched = world.CreateElement("S", canvasElement);
    stretched.Rect().SetAnchors({0, 0}, {1, 1});
    // The offsets are insets from the stretched corners, negative at the upper right: 1080 - 48 -
    // 48 = 984 wide and 1920 - 100 - 200 = 1620 high.
    stretched.Rect().SetOffsets({48, 100}, {-48, -200});
    ExpectRect(stretched, {48, 100}, {984, 1620}, "stretched with offsets");
    Element& corner = Box("C", {100, 50}, {10, -10}, &stretched);
    corner.Rect().SetAnchors({0, 1}, {0, 1});
    corner.Rect().SetPivot({0, 1});
    ExpectRect(corner, {10, 1620 - 10 - 50}, {100, 50}, "top-left anchored");
    // OffsetMin is the lower-left corner measured from the anchor, here the parent's top-left: 10
    // to the right, and 10 + 50 = 60 down.
    EXPECT_EQ(corner.Rect().OffsetMin(), (Vec2{10, -60}));
}

TEST_F(Layout, LocalPositionRoundTrips)
{
    Element& e = Box("E", {100, 100});
    e.Rect().SetAnchors({0, 0}, {0, 0});
    // Local positions count from the canvas pivot at half height, 960, and anchored ones from the
    // bottom here, so -768 becomes 192. The z of 3 plays no part in that and must come back
    // unchanged.
    e.Rect().SetLocalPosition({0, -768, 3});
    EXPECT_NEAR(e.Rect().AnchoredPosition().y, 960 - 768, 1e-3);
    EXPECT_EQ(e.Rect().LocalPosition(), (Vec3{0, -768, 3}));
}

TEST_F(Layout, ScreenPointsMapToLocalUnitsThroughScaleAndRotation)
{
    Element& e = Box("E", {200, 100}, {0, 0});
    e.Rect().SetRotation(90);
    // Window pixel at the canvas centre (y down) is the pivot.
    const Vec2 c = e.Rect().ScreenToLocal({540, 960});
    EXPECT_NEAR(c.x, 0, 1e-3);
    EXPECT_NEAR(c.y, 0, 1e-3);
    // Turned a quarter: 80 pixels up on screen is +80 along local x.
    const Vec2 up = e.Rect().ScreenToLocal({540, 880});
    EXPECT_NEAR(up.x, 80, 1e-3);
    // Turned, the box is 100 wide and 200 high on screen. 80 above the centre is within the half
    // height of 100, while 100 to the side is past the half width of 50.
    EXPECT_TRUE(e.Rect().ContainsScreenPoint({540, 880}));
    EXPECT_FALSE(e.Rect().ContainsScreenPoint({640, 960}));
}

TEST_F(Layout, ScalerMatchesWidthOrHeight)
{
    auto* scaler = canvasElement->GetComponent<CanvasScaler>();
    // Match 0 uses the width ratio alone (540 / 1080 = 0.5, whatever the height), match 1 the
    // height ratio (1200 / 1920 = 0.625). Between them the blend is geometric: ratios 2 and 1 at
    // 0.5 give the square root of 2, where a plain average would give 1.5.
    const struct {
        Vec2 screen;
        float match;
        float expected;
    } cases[] = {
        {{540, 960}, 0, 0.5F},
        {{540, 1200}, 0, 0.5F},
        {{540, 1200}, 1, 0.625F},
        {{1080, 1920}, 1, 1.0F},
        {{2160, 1920}, 0.5F, std::sqrt(2.0F)},
    };
    for (const auto& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        world.SetScreenSize(c.screen);
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        const Vec2 size = canvasElement->Rect().Size();
        // The canvas is resized in its own units so that units times scale fill the screen: 540
        // pixels at 0.5 are 1080 units.
        EXPECT_NEAR(size.x * c.expected, c.screen.x, 1e-2);
    }
}

// The 9 x 9 board: a 3-column grid of 348-unit blocks, each a 3-row grid of 116-unit cells.
TEST_F(Layout, BoardGridPlacesBlocksAndCells)
{
    Element& board = Box("Sudo", {1044, 1044});
    auto& grid = board.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({348, 348});
    grid.SetConstraint(Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    std::vector<Element*> blocks;
    for (int b = 0; b < 9; ++b) {
        Element& block = world.CreateElement("Block" + std::to_string(b), &board);
        auto& g = block.AddComponent<GridLayoutGroup>();
        g.SetCellSize({116, 116});
        g.SetConstraint(Constraint::FixedRowCount);
        g.SetConstraintCount(3);
        for (int c = 0; c < 9; ++c) {
            world.CreateElement("Cell" + std::to_string(c), &block);
        }
        blocks.push_back(&block);
    }
    world.RebuildLayout();
    // Rows fill from the top: block 0 has its lower edge at 1044 - 348 = 696. Block 5 is in column
    // 2, row 1, hence x 2 * 348 = 696 and y 1044 - 2 * 348 = 348.
    ExpectRect(*blocks[0], {0, 696}, {348, 348}, "block 0 top-left");
    ExpectRect(*blocks[5], {696, 348}, {348, 348}, "block 5 middle-right");
    ExpectRect(*blocks[8]->Child(0), {0, 232}, {116, 116}, "cell 0 of a block");
    // Cells run along rows even though it is the row count that is fixed. Filled by columns, cell
    // 5 would be in the second column, third row.
    ExpectRect(*blocks[8]->Child(5), {232, 116}, {116, 116}, "cell 5 (third column, second row)");
}

TEST_F(Layout, GridSkipsInactiveChildrenAndHonoursCornerAndAlignment)
{
    Element& area = Box("Area", {400, 200});
    auto& grid = area.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 0});
    grid.SetConstraint(Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    grid.SetStartCorner(Corner::UpperRight);
    grid.SetChildAlignment(TextAlign::UpperCenter);
    Element& a = world.CreateElement("A", &area);
    // Hidden stands between the two visible cells on purpose. If it took a place, the row would be
    // 320 wide and start at 40 instead of 95.
    Element& hidden = world.CreateElement("Hidden", &area);
    hidden.SetActive(false);
    Element& b = world.CreateElement("B", &area);
    world.RebuildLayout();
    // Two cells in use: 210 wide, centred in 400 -> starts at 95; from the right corner.
    ExpectRect(a, {95 + 110, 100}, {100, 100}, "first from the right");
    ExpectRect(b, {95, 100}, {100, 100}, "second");
}

TEST_F(Layout, HorizontalGroupSharesSpaceByFlexibleWeights)
{
    Element& row = Box("Row", {1000, 100});
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.SetPadding({10, 10, 0, 0});
    h.SetSpacing(20);
    // Without forced expansion in width, only the flexible weights share the spare room and Fixed
    // stays at 300. In height it is on, so all three fill the row's 100.
    h.SetForceExpand(false, true);
    Element& fixed = world.CreateElement("Fixed", &row);
    fixed.AddComponent<LayoutElement>().SetPreferred({300, -1});
    Element& one = world.CreateElement("One", &row);
    one.AddComponent<LayoutElement>().SetFlexible({1, -1});
    Element& three = world.CreateElement("Three", &row);
    three.AddComponent<LayoutElement>().SetFlexible({3, -1});
    world.RebuildLayout();
    // 1000 - 20 padding - 40 spacing - 300 = 640 left over: 160 and 480.
    ExpectRect(fixed, {10, 0}, {300, 100}, "fixed");
    // Each start is the previous end plus the spacing: 10 + 300 + 20 = 330, then 330 + 160 + 20 =
    // 510.
    ExpectRect(one, {330, 0}, {160, 100}, "flexible 1");
    ExpectRect(three, {510, 0}, {480, 100}, "flexible 3");
}

TEST_F(Layout, VerticalGroupWithoutControlKeepsSizesAndAligns)
{
    Element& column = Box("Column", {300, 500});
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    // With control off the group only places its children; their own sizes, 100 x 100 and 200 x
    // 50, must survive the rebuild.
    v.SetControlChildSize(false, false);
    v.SetForceExpand(false, false);
    v.SetSpacing(10);
    v.SetChildAlignment(TextAlign::MiddleCenter);
    Element& a = Box("A", {100, 100}, {}, &column);
    Element& b = Box("B", {200, 50}, {}, &column);
    world.RebuildLayout();
    // 160 tall block centred in 500: top gap 170.
    ExpectRect(a, {100, 500 - 170 - 100}, {100, 100}, "a");
    // The top gap for b is 170 + 100 + 10 = 280, and (300 - 200) / 2 = 50 centres it across.
    ExpectRect(b, {50, 500 - 280 - 50}, {200, 50}, "b");
}

TEST_F(Layout, ContentSizeFitterTakesTheTextsPreferredSize)
{
    Element& label = Box("Label", {10, 10});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(40);
    text.SetWrap(false);
    text.SetText("abcd");
    label.AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    render::RecordingRenderer measure;
    world.SetTextMeasure(&measure);
    world.RebuildLayout();
    // The expected size comes from the same measurer, so no glyph width is written into the test.
    // The string and the font size must repeat those set on the label.
    const TextMetrics m = measure.MeasureText(TextBlock{"abcd", TextStyle{40}}, 0);
    EXPECT_NEAR(label.Rect().Size().x, m.width, 1e-3);
    EXPECT_NEAR(label.Rect().Size().y, m.height, 1e-3);
}

TEST_F(Layout, DisabledGroupLeavesAGapWhenAChildHides)
{
    Element& row = Box("Number", {900, 100});
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    std::vector<Element*> keys;
    for (int i = 0; i < 9; ++i) {
        keys.push_back(&world.CreateElement("Key" + std::to_string(i), &row));
    }
    world.RebuildLayout();
    // The group has already given each of the nine keys 900 / 9 = 100. Switched off, it must leave
    // them alone, so key 5 stays at 500 when key 4 hides.
    h.SetEnabled(false);
    keys[4]->SetActive(false);
    Frame();
    ExpectRect(*keys[5], {500, 0}, {100, 100}, "stays where it was");
    h.SetEnabled(true);
    Frame();
    // Eight keys now share 900, which is 112.5 each, and key 5 has moved up to the fifth place.
    ExpectRect(*keys[5], {4 * 112.5F, 0}, {112.5F, 100}, "moves once the layout runs again");
}

TEST_F(Layout, LayoutRunsOnlyWhenSomethingChanged)
{
    Element& row = Box("Row", {100, 100});
    row.AddComponent<HorizontalLayoutGroup>();
    Element& child = world.CreateElement("Child", &row);
    Frame();
    EXPECT_FALSE(world.LayoutDirty());
    // A tweened position inside a group is not taken back by the next frame.
    child.Rect().SetAnchoredPosition({5, 5});
    Frame();
    EXPECT_EQ(child.Rect().AnchoredPosition(), (Vec2{5, 5}));
    // A new child makes the layout dirty again, and the next frame splits the row's 100 between
    // two children.
    world.CreateElement("Second", &row);
    EXPECT_TRUE(world.LayoutDirty());
    Frame();
    EXPECT_EQ(child.Rect().Size().x, 50);
}

}  // namespace
}  // namespace zs::platform::testing
