// Frames that draw only what changed: after each kind of change the partly drawn picture equals a
// whole redraw of the same state, pixel for pixel, and small changes really are drawn in part.
#include "platform/headless/headless_harness.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/mask.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "tests/platform/headless/small_harness.hpp"
#include "tests/platform/render/ring_picture.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zs::platform::frame {
namespace {

// Builds one screen of pictures, rings, text and masks in a headless harness, changes something,
// advances a frame and reads the plan the runner made for it. The pixels of that frame are then
// compared with a forced whole redraw, so anything left stale by too small a damaged area shows
// up. A table of changes drives the parametrised test; the other tests cover changes that lie
// under opaque elements. Scene holds bare pointers into the harness's world, so they are of use
// only while the harness and the element exist.
struct Scene {
    Element* canvas = nullptr;
    Element* card = nullptr;
    Image* cardImage = nullptr;
    Element* picture = nullptr;
    Element* rings[3] = {nullptr, nullptr, nullptr};  // of one centre, drawn by their radius
    Image* ringImages[3] = {nullptr, nullptr, nullptr};
    Element* icon = nullptr;
    Text* label = nullptr;
    Element* hidden = nullptr;
    Element* clipped = nullptr;
    Element* porthole = nullptr;  // a mask with no picture of its own: only its child's clip shows it
    CanvasGroup* group = nullptr;
};

// One row of the table: the change is made to the settled scene, and the next frame's plan must be
// partial or full as the flag says.
struct Change {
    const char* name;
    bool partial;  // whether the change is small enough to be drawn in part
    std::function<void(headless::HeadlessHarness&, Scene&)> apply;
};

// Places a child by its top left corner, with y counted downwards from the parent's top. The
// rect's own y grows upwards, hence the minus: the card at {90, 520} gets the anchored position
// {90, -520}.
Element& Child(Element& parent, const char* name, Vec2 position, Vec2 size)
{
    Element& e = parent.CreateChild(name);
    e.Rect().SetAnchors({0, 1}, {0, 1});
    e.Rect().SetPivot({0, 1});
    e.Rect().SetAnchoredPosition({position.x, -position.y});
    e.Rect().SetSizeDelta(size);
    return e;
}

// Opens a second canvas sorted above the scene. Without the dimming only the rounded panel changes
// pixels, so the frame can be partial; with it a half-transparent black lies over the whole screen
// and everything has to be drawn.
Element& Popup(headless::HeadlessHarness& h, bool dim)
{
    Element& over = h.GetWorld().CreateElement("Over");
    over.AddComponent<Canvas>().SetSortingOrder(5);
    over.AddComponent<CanvasScaler>();
    over.Rect().SetAnchors({0, 0}, {1, 1});
    over.Rect().SetOffsets({0, 0}, {0, 0});
    if (dim) {
        over.AddComponent<Image>().SetColor({0, 0, 0, 0.5F});
    }
    Element& panel = Child(over, "Panel", {200, 700}, {600, 400});
    Image& image = panel.AddComponent<Image>();
    image.SetColor({1, 1, 1, 1});
    image.SetCornerRadius(30);
    return over;
}

// The names become test names, so they must be unique and made of letters and digits. A new kind
// of change needs only a new row here.
const Change kChanges[] = {
    {"Move", true,
     [](headless::HeadlessHarness&, Scene& s) {
         // At a quarter of the reference size 93.3 becomes 23.325 pixels, so the card's edges fall
         // between pixels and the damaged area has to take in the partly covered ones.
         s.card->Rect().SetAnchoredPosition({93.3F, -517.7F});
     }},
    {"Scale", true,
     [](headless::HeadlessHarness&, Scene& s) {
         s.icon->Rect().SetLocalScale({0.63F, 0.63F, 1});
     }},
    {"Fade", true, [](headless::HeadlessHarness&, Scene& s) { s.cardImage->SetAlpha(0.45F); }},
    {"GroupFade", true, [](headless::HeadlessHarness&, Scene& s) { s.group->SetAlpha(0.3F); }},
    {"Colour", true,
     [](headless::HeadlessHarness&, Scene& s) {
         s.label->SetColor({0.9F, 0.1F, 0.2F, 1});
     }},
    {"Text", true, [](headless::HeadlessHarness&, Scene& s) { s.label->SetText("Daily Challenge 12:07"); }},
    {"Rotate", true, [](headless::HeadlessHarness&, Scene& s) { s.icon->Rect().SetRotation(33.0F); }},
    {"PictureGrows", true,
     [](headless::HeadlessHarness&, Scene& s) {
         s.picture->Rect().SetLocalScale({1.07F, 1.07F, 1});
     }},
    {"RingsGrowAndFade", true,
     [](headless::HeadlessHarness&, Scene& s) {
         s.rings[1]->Rect().SetLocalScale({0.83F, 0.83F, 1});
         s.ringImages[2]->SetAlpha(0.35F);
     }},
    {"WidestRingShrinks", true,
     [](headless::HeadlessHarness&, Scene& s) {
         // The side goes from 760 to 539.6, still wider than the next ring's 520. The band it
         // leaves must be redrawn from what lies beneath.
         s.rings[0]->Rect().SetLocalScale({0.71F, 0.71F, 1});
     }},
    {"ClippedChildMoves", true,
     [](headless::HeadlessHarness&, Scene& s) {
         // The child reaches beyond its window before and after the move, so only the part inside
         // the mask may change on screen.
         s.clipped->Rect().SetAnchoredPosition({61.0F, -17.0F});
     }},
    {"BareMaskGrowsOverItsChild", true,
     [](headless::HeadlessHarness&, Scene& s) {
         // The mask grows from 120 by 80, while its child reaches to 240 and 160 from the mask's
         // top left corner. The newly shown strip belongs to a child that did not itself change.
         s.porthole->Rect().SetSizeDelta({260.0F, 150.0F});
     }},
    {"Deactivate", true, [](headless::HeadlessHarness&, Scene& s) { s.card->SetActive(false); }},
    {"Activate", true, [](headless::HeadlessHarness&, Scene& s) { s.hidden->SetActive(true); }},
    {"Destroy", true, [](headless::HeadlessHarness&, Scene& s) { s.icon->Destroy(); }},
    {"Reorder", false, [](headless::HeadlessHarness&, Scene& s) { s.card->SetAsLastSibling(); }},
    {"ScreenOpensOver", true, [](headless::HeadlessHarness& h, Scene&) { Popup(h, false); }},
    {"DimmedScreenOpensOver", false, [](headless::HeadlessHarness& h, Scene&) { Popup(h, true); }},
    {"ClearColour", false,
     [](headless::HeadlessHarness& h, Scene&) {
         // The clear colour belongs to no element's rectangle, so a full frame is expected.
         h.GetWorld().SetClearColor({0.2F, 0.3F, 0.1F, 1});
     }},
};

// Fixture with the settled scene, also used without parameters by the tests on covered changes.
class DamageSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h_ = headless::MakeSmallHarness();
        ASSERT_NE(h_, nullptr);
        const std::filesystem::path own = std::filesystem::path(testing::TempDir()) / "damage-region-pictures";
        std::filesystem::create_directories(own);
        const std::vector<std::uint8_t> ring = render::RingPng(200);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the sprite is asked for below.
        std::ofstream(own / "ring.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(ring.data()), static_cast<std::streamsize>(ring.size()));
        h_->UseAssetFolders({std::filesystem::path(ZS_BINARY_DIR) / "builtin", own});
        World& world = h_->GetWorld();
        Element& canvas = world.CreateElement("Screen");
        s_.canvas = &canvas;
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        canvas.Rect().SetAnchors({0, 0}, {1, 1});
        canvas.Rect().SetOffsets({0, 0}, {0, 0});
        canvas.AddComponent<Image>().SetColor(Color::FromRgba(0xF2F4F9FF));
        // A scaled picture under everything else, so that damage cuts through it.
        Element& picture = Child(canvas, "Picture", {100, 200}, {777, 1311});
        picture.AddComponent<Image>().SetSprite("bg_6.png");
        s_.picture = &picture;
        // Three rings of one centre, as the home screen's ripple, under the card and the label.
        const float ringSides[3] = {760, 520, 300};
        for (int k = 0; k < 3; ++k) {
            Element& ring = Child(canvas, "Ring", {540, 760}, {ringSides[k], ringSides[k]});
            // With the pivot in the middle, the position given to Child is the ring's centre, so
            // all three sizes share the point {540, 760} and scaling keeps it in place.
            ring.Rect().SetPivot({0.5F, 0.5F});
            s_.ringImages[k] = &ring.AddComponent<Image>();
            s_.ringImages[k]->SetSprite("ring.png");
            s_.ringImages[k]->SetRadial(true);
            // The alphas are 0.9, 0.7 and 0.5 from the widest ring inwards; being see-through, the
            // rings need what is under them redrawn as well.
            s_.ringImages[k]->SetAlpha(0.9F - 0.2F * static_cast<float>(k));
            s_.rings[k] = &ring;
        }
        Element& card = Child(canvas, "Card", {90, 520}, {700, 260});
        s_.card = &card;
        s_.cardImage = &card.AddComponent<Image>();
        s_.cardImage->SetColor(Color::FromRgba(0x3158B4FF));
        s_.cardImage->SetCornerRadius(40);
        s_.group = &card.AddComponent<CanvasGroup>();
        Element& label = Child(canvas, "Label", {120, 900}, {800, 90});
        s_.label = &label.AddComponent<Text>();
        s_.label->SetText("Daily Challenge");
        s_.label->SetFontSize(60);
        s_.label->SetColor(Color::FromRgba(0x1B2A4AFF));
        Element& icon = Child(canvas, "Icon", {700, 1200}, {180, 180});
        icon.Rect().SetPivot({0.5F, 0.5F});
        Image& dot = icon.AddComponent<Image>();
        dot.SetColor(Color::FromRgba(0xE0A030FF));
        dot.SetCornerRadius(24);
        s_.icon = &icon;
        Element& window = Child(canvas, "Window", {150, 1450}, {400, 200});
        window.AddComponent<RectMask>();
        window.AddComponent<Image>().SetColor(Color::FromRgba(0xDDE4F0FF));
        // Spans x -40 to 260 and y 30 to 330 in a window of 400 by 200, so the mask cuts it at the
        // left and at the bottom.
        Element& inside = Child(window, "Inside", {-40, 30}, {300, 300});
        Image& ball = inside.AddComponent<Image>();
        ball.SetCircle(true);
        ball.SetColor(Color::FromRgba(0x30A060FF));
        s_.clipped = &inside;
        Element& porthole = Child(canvas, "Porthole", {700, 1700}, {120, 80});
        porthole.AddComponent<RectMask>();
        // Larger than the mask on every side, so the mask's size alone decides what is seen of it.
        Element& view = Child(porthole, "View", {-60, -40}, {300, 200});
        view.AddComponent<Image>().SetColor(Color::FromRgba(0xB03060FF));
        s_.porthole = &porthole;
        Element& hidden = Child(canvas, "Hidden", {600, 1500}, {250, 120});
        hidden.AddComponent<Image>().SetColor(Color::FromRgba(0x884400FF));
        hidden.SetActive(false);
        s_.hidden = &hidden;
        // Two frames without elapsed time get the first drawing out of the way, so the next plan
        // describes only what the test changes.
        h_->Advance(0.0F);
        h_->Advance(0.0F);
    }

    // Reads the pixels row by row from the top; the comparison below relies on this order to turn
    // an index back into x and y.
    std::vector<std::uint32_t> Picture() const
    {
        std::vector<std::uint32_t> pixels;
        const Vec2 size = h_->Size();
        for (int y = 0; y < static_cast<int>(size.y); ++y) {
            for (int x = 0; x < static_cast<int>(size.x); ++x) {
                pixels.push_back(h_->Pixel(x, y));
            }
        }
        return pixels;
    }

    // The picture as the last frame left it equals a whole redraw of the same state.
    void ExpectPartlyDrawnEqualsWhole()
    {
        // Has to be copied before DrawNow, which draws over the partly drawn picture.
        const std::vector<std::uint32_t> partly = Picture();
        h_->Runner().DrawNow();
        const std::vector<std::uint32_t> whole = Picture();
        ASSERT_EQ(partly.size(), whole.size());
        const int width = static_cast<int>(h_->Size().x);
        int differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // The count goes up only where the pixels differ, and only the first of them is
            // printed, so a badly stale frame does not flood the log.
            if (partly[i] != whole[i] && differing++ == 0) {
                ADD_FAILURE() << "first stale pixel at " << i % width << "," << i / width << ": " << std::hex
                              << partly[i] << " drawn, " << whole[i] << " whole";
            }
        }
        EXPECT_EQ(differing, 0);
    }

    // Owns the world that the scene's pointers lead into.
    std::unique_ptr<headless::HeadlessHarness> h_;
    Scene s_;
};

class DamageRegionTest : public DamageSceneTest, public ::testing::WithParamInterface<Change> {};

TEST_P(DamageRegionTest, APartlyDrawnFrameEqualsAWholeRedraw)
{
    const Change& change = GetParam();
    change.apply(*h_, s_);
    // No time passes, so the frame differs from the last one only by the change.
    h_->Advance(0.0F);
    const render::FramePlan plan = h_->Runner().LastPlan();
    ASSERT_TRUE(plan.draw) << "the change was not drawn at all";
    EXPECT_EQ(!plan.full, change.partial)
        << "area " << plan.area.x << "," << plan.area.y << " " << plan.area.w << "x" << plan.area.h;
    ExpectPartlyDrawnEqualsWhole();
}

// The card lies over the rings, opaque between its rounded corners: their change is drawn in parts
// around that band, and the card is not drawn again there.
TEST_F(DamageSceneTest, AChangeUnderAnOpaqueCardIsDrawnAroundIt)
{
    // The ring's side goes from 520 to 468 about y 760, so its damage runs from above the card,
    // which spans 520 to 780, to below it.
    s_.rings[1]->Rect().SetLocalScale({0.9F, 0.9F, 1});
    h_->Advance(0.0F);
    const render::FramePlan plan = h_->Runner().LastPlan();
    ASSERT_TRUE(plan.draw);
    ASSERT_FALSE(plan.full);
    EXPECT_GT(plan.parts.size(), 1U);
    // The card's band at a quarter of the reference size: x 22.5..197.5, y 130..195 less its corners.
    const RectF band{23, 142, 174, 41};
    for (const RectF& part : plan.parts) {
        EXPECT_TRUE(part.Intersect(band).Empty()) << part.x << "," << part.y << " " << part.w << "x" << part.h;
    }
    ExpectPartlyDrawnEqualsWhole();
}

TEST_F(DamageSceneTest, AFrameThatChangesNothingVisibleIsNotDrawn)
{
    const std::uint64_t before = h_->Runner().FramesDrawn();
    // Asks for a frame without changing anything, so the plan has to find out by itself that there
    // is nothing to draw.
    h_->GetWorld().MarkRedraw();
    h_->Advance(0.0F);
    EXPECT_FALSE(h_->Runner().LastPlan().draw);
    EXPECT_EQ(h_->Runner().FramesDrawn(), before);
}

// A screen with an opaque background over the first one, covering `share` of its height from the top.
Element& Cover(headless::HeadlessHarness& h, float share)
{
    Element& over = h.GetWorld().CreateElement("Cover");
    over.AddComponent<Canvas>().SetSortingOrder(5);
    over.AddComponent<CanvasScaler>();
    over.Rect().SetAnchors({0, 0}, {1, 1});
    over.Rect().SetOffsets({0, 0}, {0, 0});
    // A header and a body, as screens are built: two rectangles that together cover `share`.
    Element& header = Child(over, "Header", {0, 0}, {1080, 160});
    header.AddComponent<Image>().SetColor(Color::FromRgba(0xEAF0FBFF));
    Element& body = over.CreateChild("Body");
    // The body ends at `share` of the height from the top: for 0.3 its lower anchor is 0.7, which
    // is y 576 of 1920. Its top is pulled down by 160 to meet the header without a gap.
    body.Rect().SetAnchors({0, 1.0F - share}, {1, 1});
    body.Rect().SetOffsets({0, 0}, {0, -160});
    body.AddComponent<Image>().SetColor(Color::FromRgba(0xF7F8FCFF));
    Element& row = Child(body, "Row", {60, 80}, {900, 120});
    row.AddComponent<Image>().SetColor(Color::FromRgba(0x3158B4FF));
    return over;
}

TEST_F(DamageSceneTest, ChangesUnderAnOpaqueScreenAreNotDrawnAndShowWhenItCloses)
{
    Element& cover = Cover(*h_, 1.0F);
    // The cover itself is drawn in this frame, so the count taken next leaves it out.
    h_->Advance(0.0F);
    const std::uint64_t before = h_->Runner().FramesDrawn();
    // The card now spans y 100 to 360 and the header ends at 160, so neither opaque rectangle
    // hides it alone; the two have to count together.
    s_.card->Rect().SetAnchoredPosition({93.3F, -100.0F});  // now across the header's edge
    s_.icon->Rect().SetLocalScale({0.63F, 0.63F, 1});
    s_.label->SetText("Daily Challenge 12:07");
    h_->Advance(0.0F);
    EXPECT_FALSE(h_->Runner().LastPlan().draw) << "every change lies under the covering screen";
    EXPECT_EQ(h_->Runner().FramesDrawn(), before);
    // The changes skipped so far must all appear now, since the frame under the cover was never
    // brought up to date.
    cover.Destroy();
    h_->Advance(0.0F);
    ASSERT_TRUE(h_->Runner().LastPlan().draw);
    ExpectPartlyDrawnEqualsWhole();
}

TEST_F(DamageSceneTest, AmbientMotionUnderAnOpaqueScreenStopsWakingTheLoopUntilItShowsAgain)
{
    const double ambientFrame = 1.0 / kAmbientFrameRate;
    // Loops without end, so it would go on asking for frames for as long as it counts as visible.
    h_->GetWorld().Tweens().Play(ScaleTo(*s_.icon, {1.5F, 1.5F, 1}, 3.0F)).SetLoops(-1).SetAmbient();
    h_->Advance(0.1F);
    EXPECT_LE(h_->GetWorld().SecondsUntilWake(), ambientFrame) << "a shown ripple asks for its frames";

    Element& cover = Cover(*h_, 1.0F);
    // The first frame still has the cover to draw; by the second only the hidden tween is moving,
    // which is the state the checks need.
    h_->Advance(0.1F);
    h_->Advance(0.1F);
    EXPECT_TRUE(h_->Runner().LastPlan().hidden);
    EXPECT_GT(h_->GetWorld().SecondsUntilWake(), 1.0) << "nothing it changes can be seen";

    cover.Destroy();
    h_->Advance(0.1F);
    EXPECT_TRUE(h_->Runner().LastPlan().draw);
    EXPECT_LE(h_->GetWorld().SecondsUntilWake(), ambientFrame) << "uncovered, it asks again";
    ExpectPartlyDrawnEqualsWhole();
}

TEST_F(DamageSceneTest, AChangeOnlyPartlyUnderACoverIsDrawn)
{
    Cover(*h_, 0.3F);  // down to y = 576 of 1920; the card spans 520 to 780
    h_->Advance(0.0F);
    // The card moves from 520..780 to 560..820, so just its top 16 units lie behind the cover and
    // the rest must be drawn.
    s_.card->Rect().SetAnchoredPosition({93.3F, -560.0F});
    h_->Advance(0.0F);
    ASSERT_TRUE(h_->Runner().LastPlan().draw);
    ExpectPartlyDrawnEqualsWhole();
}

INSTANTIATE_TEST_SUITE_P(Changes, DamageRegionTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zs::platform::frame
