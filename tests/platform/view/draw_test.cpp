// The draw pass: order, alpha, clipping, scaling, shapes, text, and redraw tracking.
#include "platform/log.hpp"
#include "view_fixture.hpp"

namespace zs::platform::testing {
namespace {

using render::DrawKind;
using render::RecordingRenderer;

// Checks what a world hands to its renderer. A test builds elements, runs the draw pass into a
// recording renderer and inspects the recorded calls. Draw clears the recorder first, so its
// result holds one pass only, filtered by kind. The expected numbers follow from a 1080 by 1920
// canvas drawn at scale 1, or at one half once a test sets the screen to 540 by 960. The last test
// turns to the redraw flag, which frames and changes raise and a draw pass lowers.
class Drawing : public ViewTest {
protected:
    Image& Solid(const std::string& name, Color color, Element* parent = nullptr)
    {
        Element& e = Box(name, {200, 100}, {}, parent);
        auto& image = e.AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    std::vector<render::DrawCall> Draw(DrawKind kind)
    {
        renderer.Clear();
        world.Draw(renderer);
        return renderer.OfKind(kind);
    }
    RecordingRenderer renderer;
};

TEST_F(Drawing, CanvasesDrawBySortingOrderThenHierarchy)
{
    Solid("First", {1, 0, 0, 1});
    Element& late = world.CreateElement("Late");
    // Order -1 puts this canvas before the fixture's own, so the green image comes first although
    // it was created second. Within one canvas the order of creation decides: red, then blue. The
    // colours tell the calls apart.
    late.AddComponent<Canvas>().SetSortingOrder(-1);
    Solid("Behind", {0, 1, 0, 1}, &late);
    Solid("Second", {0, 0, 1, 1});
    const auto rects = Draw(DrawKind::Rect);
    ASSERT_EQ(rects.size(), 3U);
    EXPECT_EQ(rects[0].paint.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(rects[1].paint.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(rects[2].paint.color, (Color{0, 0, 1, 1}));
}

TEST_F(Drawing, RectanglesAreScaledToWindowPixels)
{
    world.SetScreenSize({540, 960});
    Solid("Box", {1, 1, 1, 1});
    const auto rects = Draw(DrawKind::Rect);
    ASSERT_EQ(rects.size(), 1U);
    // At half scale 200 x 100 becomes 100 x 50. The centre is (270, 480), so the left edge is 270
    // - 50 = 220 and the top 480 - 25 = 455.
    EXPECT_EQ(rects[0].rect, (RectF{220, 455, 100, 50}));
}

TEST_F(Drawing, AlphaMultipliesThroughGroupsAndSkipsInvisibleSubtrees)
{
    Element& outer = Box("Outer", {400, 400});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5F);
    Element& inner = Box("Inner", {300, 300}, {}, &outer);
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5F);
    Solid("Leaf", {1, 1, 1, 0.8F}, &inner);
    auto rects = Draw(DrawKind::Rect);
    ASSERT_EQ(rects.size(), 1U);
    // 0.8 from the colour times 0.5 for each of the two groups is 0.2.
    EXPECT_FLOAT_EQ(rects[0].paint.color.a, 0.2F);
    inner.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    // The outer group no longer counts: 0.8 x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Draw(DrawKind::Rect).at(0).paint.color.a, 0.4F);
    outer.GetComponent<CanvasGroup>()->SetAlpha(0);
    // The inner group must heed its parent again for the outer zero to reach the leaf. The leaf
    // then yields no call, not a transparent one.
    inner.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(false);
    EXPECT_TRUE(Draw(DrawKind::Rect).empty());
}

TEST_F(Drawing, MasksBecomeClipRectanglesAroundTheirChildren)
{
    Element& viewport = Box("Viewport", {200, 200});
    viewport.AddComponent<Image>();
    // The mask's own image is not drawn, which leaves exactly three calls: clip, child, end of
    // clip.
    viewport.AddComponent<Mask>().SetShowMaskGraphic(false);
    Solid("Inside", {1, 0, 0, 1}, &viewport);
    renderer.Clear();
    world.Draw(renderer);
    const auto& calls = renderer.Calls();
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0].kind, DrawKind::PushClip);
    // 200 x 200 around the screen's centre (540, 960) starts at (440, 860).
    EXPECT_EQ(calls[0].rect, (RectF{440, 860, 200, 200}));
    EXPECT_EQ(calls[1].kind, DrawKind::Rect);
    EXPECT_TRUE(calls[1].clipped);
    EXPECT_EQ(calls[2].kind, DrawKind::PopClip);
}

TEST_F(Drawing, ImageShapesAndFills)
{
    Image& rounded = Solid("Rounded", {1, 1, 1, 1});
    rounded.SetCornerRadius(28);
    Image& round = Solid("Round", {1, 1, 1, 1});
    round.SetCircle(true);
    Image& filled = Solid("Filled", {1, 1, 1, 1});
    filled.SetType(ImageType::Filled);
    filled.SetFillMethod(FillMethod::Radial360);
    filled.SetFillAmount(0.4F);
    world.SetScreenSize({540, 960});
    // The radius is scaled like any length: 28 becomes 14 at half size.
    EXPECT_FLOAT_EQ(Draw(DrawKind::RoundedRect).at(0).radius, 14);
    EXPECT_EQ(Draw(DrawKind::Ellipse).size(), 1U);
    // The rounded image and the circle are recorded under kinds of their own, so the filled image
    // is the only plain rectangle.
    const auto fills = Draw(DrawKind::Rect);
    ASSERT_EQ(fills.size(), 1U);
    EXPECT_EQ(fills[0].paint.fill.method, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(fills[0].paint.fill.amount, 0.4F);
    // An image filled to nothing makes no call at all.
    filled.SetFillAmount(0);
    EXPECT_TRUE(Draw(DrawKind::Rect).empty());
}

TEST_F(Drawing, RotationAndScaleReachTheRenderer)
{
    Image& image = Solid("Spinner", {1, 1, 1, 1});
    image.Rect().SetRotation(90);
    image.Rect().SetLocalScale({2, 2, 1});
    const auto rects = Draw(DrawKind::Rect);
    ASSERT_EQ(rects.size(), 1U);
    // The angle changes sign on its way to the renderer.
    EXPECT_FLOAT_EQ(rects[0].paint.rotation, -90);
    // The rectangle arrives scaled but not turned, with the angle beside it: 200 x 2 = 400 wide.
    // Both changes work about the centre, which stays at x = 540.
    EXPECT_NEAR(rects[0].rect.w, 400, 1e-3);
    EXPECT_NEAR(rects[0].rect.Center().x, 540, 1e-3);
}

TEST_F(Drawing, TextIsScaledAndRichTextIconsUseTheIconFont)
{
    world.SetScreenSize({540, 960});
    Element& label = Box("Label", {600, 100});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(40);
    text.SetBold(true);
    text.SetAlignment(TextAlign::MiddleCenter);
    text.SetText("Home");
    auto texts = Draw(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1U);
    // 40 at half scale is 20.
    EXPECT_FLOAT_EQ(texts[0].style.size, 20);
    EXPECT_TRUE(texts[0].style.bold);
    EXPECT_EQ(texts[0].style.halign, HAlign::Center);
    EXPECT_EQ(texts[0].text, "Home");

    text.SetText("<img=home> Home");
    texts = Draw(DrawKind::Text);
    // The icon needs another font than the word, so one label makes two calls, from left to right.
    // The word keeps its leading space.
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].style.font, FontChoice::Icons);
    EXPECT_EQ(texts[0].text, "\xEE\xA2\x8A");  // U+E88A
    EXPECT_EQ(texts[1].text, " Home");
    EXPECT_GT(texts[1].rect.x, texts[0].rect.x);

    // A space before an icon keeps its width: the icon must not touch the word.
    const auto iconLeft = [&](const char* markup) {
        // Left-aligned, so the start of the icon depends only on the width of the text before it;
        // centred text would shift with its total width.
        text.SetAlignment(TextAlign::MiddleLeft);
        text.SetText(markup);
        const auto drawn = Draw(DrawKind::Text);
        EXPECT_EQ(drawn.size(), 2U) << markup;
        // The word is the first call here and the icon the second. Zero stands in when the count
        // is wrong, which the EXPECT has already reported.
        return drawn.size() == 2U ? drawn[1].rect.x : 0.0F;
    };
    EXPECT_GT(iconLeft("Go <img=home>"), iconLeft("Go<img=home>") + 1.0F);
}

// A label longer than any the game ships is cut at a character boundary, and the cut is logged once.
TEST_F(Drawing, AnOverlongLabelIsCutAndLogged)
{
    std::vector<std::string> lines;
    log::SetSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    auto& text = Box("Label", {600, 100}).AddComponent<Text>();
    std::string longest;
    // The limit counts characters, not bytes: each turn adds one character of two bytes, and the
    // full length must still pass uncut.
    for (std::size_t i = 0; i < Text::kLongestText; ++i) {
        longest += "\xC3\xA9";  // é, two bytes
    }
    text.SetText(longest);
    EXPECT_EQ(text.Content(), longest) << "a text of the longest length stays whole";
    // The first character too many has three bytes, and none of them may be left behind.
    text.SetText(longest + "\xE6\x95\xB0 and more");
    EXPECT_EQ(text.Content(), longest);
    // Setting the same overlong text again must not log a second line.
    text.SetText(longest + "\xE6\x95\xB0 and more");
    // The sink refers to the local vector, so it is removed before an ASSERT can leave the test.
    log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("cut to its first 2000 characters"), std::string::npos) << lines[0];
    const auto drawn = Draw(DrawKind::Text);
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn[0].text, longest);
}

TEST_F(Drawing, AnIdleScreenNeedsNoRedraw)
{
    Image& image = Solid("Box", {1, 1, 1, 1});
    Frame();
    // Drawing lowers the flag; the frames that follow must not raise it while nothing changes.
    world.Draw(renderer);
    EXPECT_FALSE(world.NeedsRedraw());
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_FALSE(world.NeedsRedraw());
    image.SetColor({1, 1, 1, 1});  // no change
    EXPECT_FALSE(world.NeedsRedraw());
    image.SetColor({0, 0, 0, 1});
    EXPECT_TRUE(world.NeedsRedraw());
    world.Draw(renderer);
    // Nothing sets the image directly here: the running tween changes it during the frame, and
    // that must raise the flag.
    world.Tweens().Play(FadeTo(image, 0, 1));
    Frame();
    EXPECT_TRUE(world.NeedsRedraw());
    world.Draw(renderer);
    // The image keeps its colour, but it disappears from the picture, and that counts as a change.
    image.GetElement().SetActive(false);
    EXPECT_TRUE(world.NeedsRedraw());
}

}  // namespace
}  // namespace zs::platform::testing
