// The keyboard focus: reading order, Tab and the arrows, Enter and Space, what is skipped, the ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/recording_renderer.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/mask.hpp"
#include "platform/view/scroll_rect.hpp"
#include "scenes/focus_reach.hpp"
#include "scenes/focus_ring.hpp"
#include "scenes/keyboard_focus.hpp"
#include "scenes/re_button.hpp"
#include "scenes/reading_order.hpp"
#include "scenes/ui_page_view.hpp"
#include "support/scene_fixture.hpp"

namespace GameFrame::Scenes::testing {
namespace {

using UIs::KeyboardFocus;
using UIs::REButton;

// Each expected row holds indices into the input, not rectangles, so the result shows both how the
// input was grouped and how it was sorted. In the grid case inputs 2 and 0 share y 0 and are
// listed by x, 0 before 100, which gives {2, 0}. The mixed-height case needs no equal tops: 0 to
// 80, 10 to 40 and 30 to 70 still make one row, read by x as 1, 2, 0.
TEST(ReadingRows, GroupsByRowThenOrdersFromTheLeft)
{
    using R = zp::RectF;
    const struct {
        const char* what;
        std::vector<R> rects;
        std::vector<std::vector<std::size_t>> rows;
    } cases[] = {
        {"a grid given in any order",
         {{100, 0, 50, 50}, {0, 60, 50, 50}, {0, 0, 50, 50}, {100, 60, 50, 50}},
         {{2, 0}, {1, 3}}},
        {"a row of mixed heights, slightly out of line",
         {{200, 10, 40, 30}, {0, 0, 80, 80}, {100, 30, 40, 40}},
         {{1, 2, 0}}},
        {"a column", {{0, 200, 90, 40}, {0, 100, 90, 40}, {0, 0, 90, 40}}, {{2}, {1}, {0}}},
        {"a tall button beside two short ones starts its own row", {{0, 0, 50, 200}, {60, 150, 50, 40}}, {{0, 1}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UIs::ReadingRows(c.rects), c.rows);
    }
}

// Adds button building, key input and focus queries to SceneFixture. Tests place buttons, let a
// frame pass so the screen opens, send keys through the World and then read the focus by element
// name or the presses from `pressed`.
class KeyboardFocusTest : public SceneFixture {
protected:
    // The layout numbers in these tests rely on this size: one reference unit is one pixel, so
    // button positions can be compared directly with screen rectangles.
    KeyboardFocusTest() { world.SetScreenSize({1080, 1920}); }
    // The ring colour is static and would outlive the test that set it, so it is reset after each
    // one.
    ~KeyboardFocusTest() override { KeyboardFocus::SetRingColor({}); }

    // A button of the given size at a point of the screen (reference units, from the top-left).
    REButton& ButtonAt(BaseScene& scene, const std::string& name, zp::Vec2 topLeft, zp::Vec2 size = {200, 120})
    {
        zp::Element& e = scene.canvas->Root->CreateChild(name);
        e.Rect().SetAnchors({0, 1}, {0, 1});
        e.Rect().SetPivot({0, 1});
        // Anchor and pivot are both the top-left corner and y grows upwards here, so a distance
        // down the screen is negated: {100, 500} becomes {100, -500}.
        e.Rect().SetAnchoredPosition({topLeft.x, -topLeft.y});
        e.Rect().SetSizeDelta(size);
        e.AddComponent<zp::Image>().SetCornerRadius(28);
        auto& button = e.AddComponent<REButton>();
        button.had_voice = false;
        // `name` is captured by copy because the listener runs long after the caller's string may
        // be gone.
        button.ResetListener([this, name] { pressed.push_back(name); });
        return button;
    }

    void Key(zp::Key key, bool shift = false)
    {
        zp::KeyEvent down;
        down.key = key;
        down.shift = shift;
        // The key goes through the World as real input would, and a frame follows so that checks
        // after Key() see its effect.
        world.HandleKey(down);
        Frame();
    }

    std::string FocusedName() const
    {
        const zp::Button* b = Focus().Focused();
        // No focus reads as an empty name, so a test can compare with "" instead of handling a
        // null pointer.
        return b != nullptr ? b->GetElement().Name() : std::string();
    }
    std::vector<std::string> OrderNames() const
    {
        std::vector<std::string> names;
        for (const zp::Button* b : Focus().Focusables()) {
            names.push_back(b->GetElement().Name());
        }
        return names;
    }
    static KeyboardFocus& Focus() { return KeyboardFocus::Instance(); }

    // Top row: A B C; middle: D (wide, centred nearer B and F); bottom: E F.
    BaseScene& GridScreen()
    {
        BaseScene& s = Popup<ScreenA>("Grid");
        // The buttons are created out of reading order, and B sits 10 units lower than A and C, so
        // the expected order can come neither from creation order nor from exactly equal tops.
        ButtonAt(s, "C", {700, 100});
        ButtonAt(s, "A", {100, 100});
        ButtonAt(s, "B", {400, 110});
        ButtonAt(s, "D", {100, 500}, {880, 140});
        ButtonAt(s, "F", {700, 900});
        ButtonAt(s, "E", {100, 900});
        Frame();
        Frame();
        return s;
    }

    std::vector<std::string> pressed;
};

TEST_F(KeyboardFocusTest, TabWalksTheButtonsInReadingOrderAndWrapsBothWays)
{
    GridScreen();
    EXPECT_EQ(OrderNames(), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
    EXPECT_FALSE(Focus().RingShown());
    std::vector<std::string> forward;
    // Seven presses for six buttons: the first shows the focus on A, the next five reach F and the
    // last wraps to A. Shift+Tab from A then wraps the other way, to F.
    for (int i = 0; i < 7; ++i) {
        Key(zp::Key::Tab);
        forward.push_back(FocusedName());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "A"}));
    Key(zp::Key::Tab, true);
    EXPECT_EQ(FocusedName(), "F");
    EXPECT_TRUE(Focus().RingShown());
}

TEST_F(KeyboardFocusTest, ArrowsMoveWithinARowAndToTheNearestButtonOfTheNextRow)
{
    GridScreen();
    Key(zp::Key::Right);  // the first arrow only shows the focus
    EXPECT_EQ(FocusedName(), "A");
    // Arrows stop at the ends, unlike Tab: Right on C, Down on E, Up on B and Left on A change
    // nothing. Between rows the horizontal centre decides. D's centre is at x 540, so Down picks F
    // (800, 260 away) over E (200, 340 away), and Up picks B (500, 40 away).
    const struct {
        zp::Key key;
        const char* to;
    } steps[] = {{zp::Key::Right, "B"}, {zp::Key::Right, "C"}, {zp::Key::Right, "C"}, {zp::Key::Down, "D"},
                 {zp::Key::Down, "F"},  {zp::Key::Left, "E"},  {zp::Key::Down, "E"},  {zp::Key::Up, "D"},
                 {zp::Key::Up, "B"},    {zp::Key::Up, "B"},    {zp::Key::Left, "A"},  {zp::Key::Left, "A"}};
    for (const auto& s : steps) {
        Key(s.key);
        EXPECT_EQ(FocusedName(), s.to) << "after key " << static_cast<int>(s.key);
    }
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedButtonOnlyWhileTheRingShows)
{
    GridScreen();
    Key(zp::Key::Enter);
    EXPECT_TRUE(pressed.empty());  // no ring, nothing pressed
    // The first Tab only brings the ring up on A and the second moves it to B. B is then pressed
    // twice, which also shows that Enter leaves the focus in place for Space.
    Key(zp::Key::Tab);
    Key(zp::Key::Tab);
    Key(zp::Key::Enter);
    Key(zp::Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"B", "B"}));
}

// Each button but the first is ruled out for a different reason, so a single missing check would
// add exactly one name to the order.
TEST_F(KeyboardFocusTest, HiddenDisabledFadedCoveredAndOffScreenButtonsAreSkipped)
{
    BaseScene& s = Popup<ScreenA>("Screen");
    ButtonAt(s, "Shown", {100, 100});
    ButtonAt(s, "Inactive", {400, 100}).GetElement().SetActive(false);
    ButtonAt(s, "Disabled", {700, 100}).SetInteractable(false);
    REButton& faded = ButtonAt(s, "Faded", {100, 400});
    // The button itself stays interactable; it is the group on its element that switches it off.
    faded.GetElement().AddComponent<zp::CanvasGroup>().SetInteractable(false);
    ButtonAt(s, "Covered", {400, 400});
    // Created after the button, so it lies on top. It spans x 380 to 680 and y 380 to 580, which
    // encloses the whole of Covered (400 to 600 by 400 to 520).
    zp::Element& cover = s.canvas->Root->CreateChild("Cover");
    cover.Rect().SetAnchors({0, 1}, {0, 1});
    cover.Rect().SetPivot({0, 1});
    cover.Rect().SetAnchoredPosition({380, -380});
    cover.Rect().SetSizeDelta({300, 200});
    cover.AddComponent<zp::Image>();
    // Starts at x 1400 on a screen 1080 wide, and no scroll area could bring it in.
    ButtonAt(s, "Away", {1400, 100});
    Frame();
    EXPECT_EQ(OrderNames(), (std::vector<std::string>{"Shown"}));
}

// A masked area at `topLeft` holding a row of `count` chips, wider than the area, in `ScrollKind`.
template <class ScrollKind>
zp::Element& ChipRow(BaseScene& scene, const std::string& name, zp::Vec2 topLeft, int count,
                     std::vector<std::string>& pressed)
{
    zp::Element& area = scene.canvas->Root->CreateChild(name);
    area.Rect().SetAnchors({0, 1}, {0, 1});
    area.Rect().SetPivot({0, 1});
    area.Rect().SetAnchoredPosition({topLeft.x, -topLeft.y});
    area.Rect().SetSizeDelta({1000, 160});
    // Only sideways movement is left, so any scrolling the focus causes shows up in x alone.
    area.AddComponent<ScrollKind>().SetVertical(false);
    zp::Element& viewport = area.CreateChild("Viewport");
    viewport.Rect().SetAnchors({0, 0}, {1, 1});
    viewport.Rect().SetOffsets({0, 0}, {0, 0});
    viewport.AddComponent<zp::Image>();
    viewport.AddComponent<zp::RectMask>();
    zp::Element& content = viewport.CreateChild("Content");
    content.Rect().SetAnchors({0, 1}, {0, 1});
    content.Rect().SetPivot({0, 1});
    // Each chip takes 300 units, 260 of chip and 40 of gap, after a leading gap of 40. Five chips
    // make 1540 units of content in an area of 1000.
    content.Rect().SetSizeDelta({40.0F + 300.0F * static_cast<float>(count), 160});
    for (int i = 0; i < count; ++i) {
        zp::Element& chip = content.CreateChild(name + std::to_string(i));
        chip.Rect().SetAnchors({0, 1}, {0, 1});
        chip.Rect().SetPivot({0, 1});
        chip.Rect().SetAnchoredPosition({40.0F + 300.0F * static_cast<float>(i), -20});
        chip.Rect().SetSizeDelta({260, 120});
        chip.AddComponent<zp::Image>().SetCornerRadius(60);
        auto& button = chip.AddComponent<REButton>();
        button.had_voice = false;
        // `pressed` is held by reference, so the caller's vector must live as long as the buttons
        // can be pressed; the chip's name is copied.
        button.ResetListener([&pressed, n = chip.Name()] { pressed.push_back(n); });
    }
    return area;
}

TEST_F(KeyboardFocusTest, AButtonScrolledOutOfViewIsReachedAndScrolledIntoView)
{
    BaseScene& s = Popup<ScreenA>("Tabs");
    zp::Element& row = ChipRow<zp::ScrollRect>(s, "Chip", {40, 100}, 5, pressed);  // chips 3 and 4 lie past x 1040
    ButtonAt(s, "Below", {100, 600});
    Frame();
    EXPECT_EQ(OrderNames(), (std::vector<std::string>{"Chip0", "Chip1", "Chip2", "Chip3", "Chip4", "Below"}));

    // The first Tab shows the focus on Chip0, so the fifth lands on Chip4.
    for (int i = 0; i < 5; ++i) {
        Key(zp::Key::Tab);
    }
    // Scrolling takes time, so positions are measured only after it has had time to finish.
    Frames(0.4F);
    ASSERT_EQ(FocusedName(), "Chip4");
    // The ring stands 16 units outside the chip; the screen is drawn at its reference size here.
    const zp::RectF view = UIs::ScreenRectOf(*row.Find("Viewport"));
    const zp::RectF last = UIs::ScreenRectOf(Focus().Focused()->GetElement());
    // Chip4 ends at 1500 in the content; with 16 for the ring that is 1516, so the 1000-wide view
    // has to scroll by 516.
    EXPECT_NEAR(last.x + last.w + 16, view.x + view.w, 0.5F) << "scrolled just far enough for chip and ring";
    Key(zp::Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Chip4"}));

    for (int i = 0; i < 4; ++i) {
        Key(zp::Key::Tab, true);
    }
    Frames(0.4F);
    ASSERT_EQ(FocusedName(), "Chip0");
    const zp::RectF first = UIs::ScreenRectOf(Focus().Focused()->GetElement());
    // The way back is also the shortest one: Chip0 starts at 40 in the content, so the scroll
    // stops at 24 and does not return to 0.
    EXPECT_NEAR(first.x - 16, view.x, 0.5F) << "and back";
}

// Both rows have the layout of the test above, yet nothing out of view is offered. In the pager,
// chip 3 spans x 980 to 1240 and the view ends at 1040, so the order stops at Page2. The second
// row could scroll, but the cover hides its whole area, so neither its visible chips nor the
// others count.
TEST_F(KeyboardFocusTest, PagesAPagerHasNotTurnedToAndAreasUnderAnotherScreenAreNotScrolledTo)
{
    BaseScene& s = Popup<ScreenA>("Pages");
    ChipRow<UIs::UIPageView>(s, "Page", {40, 100}, 5, pressed);
    ChipRow<zp::ScrollRect>(s, "Hidden", {40, 500}, 5, pressed);
    zp::Element& cover = s.canvas->Root->CreateChild("Cover");  // over the whole second row
    cover.Rect().SetAnchors({0, 1}, {0, 1});
    cover.Rect().SetPivot({0, 1});
    cover.Rect().SetAnchoredPosition({0, -480});
    cover.Rect().SetSizeDelta({1080, 200});
    cover.AddComponent<zp::Image>();
    Frame();
    EXPECT_EQ(OrderNames(), (std::vector<std::string>{"Page0", "Page1", "Page2"}));
}

TEST_F(KeyboardFocusTest, OnlyTheSettledTopScreenIsReachedAndANewScreenStartsOnItsFirstButton)
{
    BaseScene& below = Popup<ScreenA>("Below");
    ButtonAt(below, "Under", {100, 1500});
    Frame();
    Key(zp::Key::Tab);
    EXPECT_EQ(FocusedName(), "Under");

    // The opening effect keeps the dialog in transition for several frames, which leaves a span
    // where neither screen offers a focus.
    BaseScene& dialog = Popup<ScreenB>("Dialog", &SceneEffects::DownFadeInEffect);
    ButtonAt(dialog, "Cancel", {100, 800});
    ButtonAt(dialog, "OK", {600, 800});
    Frame();
    Key(zp::Key::Tab);  // during the transition: waits
    EXPECT_EQ(FocusedName(), "") << "no ring while the dialog slides in";
    Frames(1.0F);
    EXPECT_EQ(FocusedName(), "Cancel");  // the ring was showing: the dialog's first button takes it
    EXPECT_EQ(OrderNames(), (std::vector<std::string>{"Cancel", "OK"}));
    // The ring is already showing on Cancel, so this Tab moves straight on to OK.
    Key(zp::Key::Tab);
    Key(zp::Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"OK"}));
}

TEST_F(KeyboardFocusTest, AScreenThatOwnsTheArrowsKeepsThemButStillTakesTab)
{
    BaseScene& s = GridScreen();
    s.ownsArrowKeys = true;
    Key(zp::Key::Down);
    EXPECT_FALSE(Focus().RingShown());
    Key(zp::Key::Tab);
    // Without the flag this would move on to B; the focus staying on A shows that the arrow was
    // left to the screen even with the ring up.
    Key(zp::Key::Right);
    EXPECT_EQ(FocusedName(), "A");
}

TEST_F(KeyboardFocusTest, TheRingDrawsInTheGivenColourAroundTheButtonAndThePointerHidesIt)
{
    GridScreen();
    // The colour is given as a function rather than a value; the red part, 0.9, is checked in the
    // recorded draw below.
    KeyboardFocus::SetRingColor([] { return zp::Color{0.9F, 0.1F, 0.2F, 1}; });
    Key(zp::Key::Tab);
    zp::render::RecordingRenderer renderer({1080, 1920});
    world.Draw(renderer);
    const auto rings = renderer.OfKind(zp::render::DrawKind::Ring);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FLOAT_EQ(rings[0].paint.color.r, 0.9F);
    // Around A (100, 100, 200 x 120) with a gap on every side.
    EXPECT_LT(rings[0].rect.x, 100);
    EXPECT_LT(rings[0].rect.y, 100);
    EXPECT_GT(rings[0].rect.Right(), 300);
    EXPECT_GT(rings[0].rect.Bottom(), 220);
    EXPECT_GT(rings[0].thickness, 0);

    world.HandlePointerMove(0, {10, 10});
    Frame();
    EXPECT_FALSE(Focus().RingShown());
    // The recorder still holds the first draw, whose ring would otherwise be found again.
    renderer.Clear();
    world.Draw(renderer);
    EXPECT_TRUE(renderer.OfKind(zp::render::DrawKind::Ring).empty());
    Key(zp::Key::Tab);  // back to the keyboard: the focus shows where it was before it moves on
    EXPECT_EQ(FocusedName(), "A");
    EXPECT_TRUE(Focus().RingShown());
}

}  // namespace
}  // namespace GameFrame::Scenes::testing
