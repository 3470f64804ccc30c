// Pixels of small offscreen renders: anti-aliased edges, clips, fills, tints, text and fallback.
#include "platform/render/font_set.hpp"
#include "platform/render/offscreen_target.hpp"
#include "platform/render/text_layout.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace zs::platform::render {
namespace {

// Draws shapes, pictures and text into a 64 by 64 offscreen target and checks single pixels or
// pixel counts read back from it. The fixture opens a white frame before each of its tests, so
// they mostly draw in black and take what is not white as ink. Pixels compare as 0xRRGGBB with the
// top byte zero. The FontSet tests need no target, and the late font test builds its own with the
// CJK file left out.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
const Color kWhiteColor{1, 1, 1, 1};
const Color kBlackColor{0, 0, 0, 1};

// One channel is enough to measure grey, because black blended over white keeps all three equal.
int Red(std::uint32_t px) { return static_cast<int>((px >> 16U) & 0xFFU); }

// Tests read pixels while the frame is still open: none of them ends it first, so Pixel has to
// show what has been drawn so far.
class OffscreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        target_ = OffscreenTarget::Create(64, 64, LocateFontFiles(DefaultFontDir()), error);
        ASSERT_NE(target_, nullptr) << error;
        // Checked apart from the target itself, so that a font problem stops the test here and not
        // later as a puzzling pixel.
        ASSERT_TRUE(target_->FontError().empty()) << target_->FontError();
        r().BeginFrame(kWhiteColor);
    }
    SdlRenderer& r() { return target_->Renderer(); }
    std::uint32_t At(int x, int y) { return target_->Pixel(x, y); }
    // Counts exact matches only, so a blended edge pixel is neither black nor white here.
    // CountNonWhite does include such pixels, which makes it the stricter check that nothing was
    // drawn.
    int CountPixels(std::uint32_t colour)
    {
        int n = 0;
        for (int y = 0; y < target_->Height(); ++y) {
            for (int x = 0; x < target_->Width(); ++x) {
                n += At(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
    int CountNonWhite() { return target_->Width() * target_->Height() - CountPixels(kWhite); }

    std::unique_ptr<OffscreenTarget> target_;
};

TEST_F(OffscreenTest, CircleEdgeHasIntermediateCoverage)
{
    r().FillEllipse({0, 0, 64, 64}, kBlackColor);
    EXPECT_EQ(At(32, 32), kBlack);
    EXPECT_EQ(At(0, 0), kWhite);
    int grey = 0;
    // The circle has radius 32 around (32, 32), so the diagonal crosses its rim at 32 - 32 /
    // 1.414, about 9.4. The pixel there is partly covered; the limits 10 and 245 leave out
    // near-black and near-white.
    for (int x = 0; x < 32; ++x) {
        const int v = Red(At(x, x));
        grey += (v > 10 && v < 245) ? 1 : 0;
    }
    EXPECT_GE(grey, 1) << "the diagonal passes the rim through grey, not a hard step";
}

TEST_F(OffscreenTest, RoundedRectHasSmoothCornersAndSharpSides)
{
    r().FillRoundedRect({8, 8, 48, 40}, 12.0F, kBlackColor);
    EXPECT_EQ(At(8, 8), kWhite) << "the corner is cut";
    EXPECT_EQ(At(32, 8), kBlack) << "the top side starts on a pixel boundary";
    EXPECT_EQ(At(32, 7), kWhite);
    EXPECT_EQ(At(8, 28), kBlack);
    // The rectangle ends at x 56 and y 48, so this is its last pixel, cut away by the corner
    // opposite the first.
    EXPECT_EQ(At(55, 47), kWhite);
    int grey = 0;
    // The corner's arc has radius 12 around (20, 20) and meets the diagonal at about 11.5, so the
    // grey is expected near i = 3.
    for (int i = 0; i < 12; ++i) {
        const int v = Red(At(8 + i, 8 + i));
        grey += (v > 10 && v < 245) ? 1 : 0;
    }
    EXPECT_GE(grey, 1);
}

TEST_F(OffscreenTest, StrokedRoundedRectDrawsOnlyItsOutline)
{
    // The line lies wholly inside the rectangle: a width of 3 from y 8 covers rows 8, 9 and 10,
    // and row 11 is clear again.
    r().StrokeRoundedRect({8, 8, 48, 40}, 12.0F, 3.0F, Paint{kBlackColor});
    EXPECT_EQ(At(32, 8), kBlack);
    EXPECT_EQ(At(32, 10), kBlack);
    EXPECT_EQ(At(32, 11), kWhite) << "inside the line";
    EXPECT_EQ(At(32, 28), kWhite) << "the middle stays as it was";
    EXPECT_EQ(At(8, 8), kWhite) << "the corner is cut";
}

TEST_F(OffscreenTest, TranslucentRoundedRectHasNoSeamsBetweenSlices)
{
    // Half-transparent black shows an overlap of two slices as a darker pixel and a gap as a
    // lighter one; opaque black would hide the overlap. The points at 9 and 10 lie on either side
    // of the line where the rounded corners of radius 10 end.
    r().FillRoundedRect({0, 0, 64, 64}, 10.0F, Color{0, 0, 0, 0.5F});
    const std::uint32_t middle = At(32, 32);
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{32, 5}, {5, 32}, {32, 9}, {32, 10}, {9, 32}, {10, 32}, {58, 32}}) {
        EXPECT_EQ(At(x, y), middle) << x << "," << y;
    }
}

TEST_F(OffscreenTest, ClipStackIntersectsAndPops)
{
    r().PushClip({10, 10, 30, 30});
    // The clips span 10 to 40 and 20 to 60 on both axes, so they share 20 to 40, which is 400
    // pixels.
    r().PushClip({20, 20, 40, 40});
    r().FillRect({0, 0, 64, 64}, kBlackColor);
    EXPECT_EQ(CountPixels(kBlack), 20 * 20);
    EXPECT_EQ(At(20, 20), kBlack);
    EXPECT_EQ(At(19, 20), kWhite);
    EXPECT_EQ(At(40, 40), kWhite);
    r().PopClip();
    r().PopClip();
    // This square lies outside both clips, so it turns black only if both pops took effect.
    r().FillRect({60, 60, 4, 4}, kBlackColor);
    EXPECT_EQ(At(62, 62), kBlack);
}

TEST_F(OffscreenTest, DisjointClipsDrawNothing)
{
    r().PushClip({0, 0, 10, 10});
    // The two clips share no area. The result has to block all drawing and must not be taken for
    // having no clip; the rectangle and the ellipse are both tried against it.
    r().PushClip({30, 30, 10, 10});
    r().FillRect({0, 0, 64, 64}, kBlackColor);
    r().FillEllipse({0, 0, 64, 64}, kBlackColor);
    EXPECT_EQ(CountNonWhite(), 0);
}

TEST_F(OffscreenTest, ClipIsRelativeToTheDrawArea)
{
    r().SetDrawArea({16, 0, 32, 64});
    // The frame is begun again after the area is set, so that the area becomes white and the bars
    // beside it black. The area starts at x 16, so a clip from 0 to 8 lands on target columns 16
    // to 23.
    r().BeginFrame(kWhiteColor);
    r().PushClip({0, 0, 8, 8});
    r().FillRect({0, 0, 64, 64}, kBlackColor);
    EXPECT_EQ(At(16, 0), kBlack);
    EXPECT_EQ(At(23, 7), kBlack);
    EXPECT_EQ(At(24, 0), kWhite);
    EXPECT_EQ(At(0, 0), kBlack) << "the bars outside the area are black";
}

struct FillCase {
    const char* name;
    FillStyle fill;
    std::vector<std::pair<int, int>> black;
    std::vector<std::pair<int, int>> white;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FillTest : public OffscreenTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, ShowsOnlyThePart)
{
    r().FillRect({0, 0, 64, 64}, Paint{kBlackColor, GetParam().fill, 0.0F});
    for (const auto& [x, y] : GetParam().black) {
        EXPECT_EQ(At(x, y), kBlack) << x << "," << y;
    }
    for (const auto& [x, y] : GetParam().white) {
        EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
    }
}

// The third value of a fill picks where it starts: 0 is left and 1 right for Horizontal, 0 is
// bottom and 1 top for Vertical, and the radial cases use 0 for the top. The last value makes a
// radial fill run clockwise. A quarter of 64 pixels is 16, so from the left columns 0 to 15 are
// black and from the right 48 to 63; the points sit on both sides of that edge.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    testing::Values(
        FillCase{
            "HorizontalFromLeft", {FillMethod::Horizontal, 0.25F, 0, true}, {{0, 30}, {15, 30}}, {{16, 30}, {63, 30}}},
        FillCase{"HorizontalFromRight", {FillMethod::Horizontal, 0.25F, 1, true}, {{63, 30}, {48, 30}}, {{47, 30}}},
        FillCase{
            "VerticalFromBottom", {FillMethod::Vertical, 0.5F, 0, true}, {{30, 63}, {30, 32}}, {{30, 31}, {30, 0}}},
        FillCase{"VerticalFromTop", {FillMethod::Vertical, 0.5F, 1, true}, {{30, 0}, {30, 31}}, {{30, 32}}},
        FillCase{"RadialQuarterClockwiseFromTop",
                 {FillMethod::Radial360, 0.25F, 0, true},
                 {{48, 16}},
                 {{16, 16}, {16, 48}, {48, 48}}},
        FillCase{"RadialHalfCounterClockwise",
                 {FillMethod::Radial360, 0.5F, 0, false},
                 {{16, 16}, {16, 48}},
                 {{48, 16}, {48, 48}}},
        FillCase{"Nothing", {FillMethod::Horizontal, 0.0F, 0, true}, {}, {{0, 0}, {32, 32}, {63, 63}}}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// Encodes a picture of one colour as a PNG in memory. The buffer holds the raw pixels plus 1024
// bytes for the format's own data, and is cut to the written length afterwards.
std::vector<std::uint8_t> PngBytes(int w, int h, std::uint32_t argb)
{
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, argb);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w * h * 4 + 1024));
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The 0 keeps the stream open, since its position is read next to learn how many bytes were
    // written.
    IMG_SavePNG_RW(s.get(), rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

TEST_F(OffscreenTest, PicturesLoadFromBytesAndTakeTintAndSource)
{
    const auto bytes = PngBytes(8, 4, 0xFFFFFFFF);
    const auto texture = r().LoadTexture(bytes);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 4);
    // The picture is plain white, so multiplying it by the tint gives exactly the tint.
    r().DrawImage(*texture, {0, 0, 32, 32}, Paint{Color{1, 0, 0, 1}}, ImageSource{});
    EXPECT_EQ(At(16, 16), 0xFF0000U);
    // Takes the left 4 by 4 pixels of the picture. Blue at half alpha over white halves red to
    // about 127 and leaves blue at 255.
    r().DrawImage(*texture, {32, 0, 32, 32}, Paint{Color{0, 0, 1, 0.5F}}, ImageSource{{0, 0, 4, 4}});
    const std::uint32_t half = At(48, 16);
    EXPECT_NEAR(Red(half), 127, 2) << "half-transparent blue over white";
    EXPECT_EQ(half & 0xFFU, 0xFFU);
}

TEST_F(OffscreenTest, BadPictureBytesGiveNoTexture)
{
    const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_EQ(r().LoadTexture(junk), nullptr);
    EXPECT_EQ(r().LoadTexture({}), nullptr);
}

TEST_F(OffscreenTest, TextIsDrawnBlendedInItsColour)
{
    TextBlock text{"Hg", {}};
    text.style.size = 40;
    text.style.color = kBlackColor;
    r().DrawText(text, {0, 0, 64, 64});
    int black = 0;
    int grey = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t p = At(x, y);
            black += p == kBlack ? 1 : 0;
            grey += (p != kBlack && p != kWhite) ? 1 : 0;
        }
    }
    EXPECT_GT(black, 50);
    EXPECT_GT(grey, 20) << "glyph edges are anti-aliased";
}

TEST_F(OffscreenTest, TextAlignmentPlacesTheInkInTheBox)
{
    TextBlock text{"I", {}};
    text.style.size = 20;
    text.style.color = kBlackColor;
    text.style.halign = HAlign::Right;
    text.style.valign = VAlign::Bottom;
    r().DrawText(text, {0, 0, 64, 64});
    int minX = 64;
    int minY = 64;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (At(x, y) != kWhite) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
        }
    }
    // A narrow letter pushed to the right and bottom leaves the first 49 columns and the upper
    // half free of ink.
    EXPECT_GT(minX, 48);
    EXPECT_GT(minY, 32);
}

TEST_F(OffscreenTest, WrappingMeasuresMoreLinesInANarrowBox)
{
    // The text has no spaces, so a narrow box can be respected only by breaking between the
    // characters. The height must then be the one-line height times the number of lines.
    TextBlock text{"数独是一种逻辑游戏", {}};
    text.style.size = 16;
    text.style.wrap = true;
    const TextMetrics wide = r().MeasureText(text, 1000.0F);
    const TextMetrics narrow = r().MeasureText(text, 40.0F);
    EXPECT_EQ(wide.lines, 1);
    EXPECT_GE(narrow.lines, 3);
    EXPECT_LE(narrow.width, 40.0F);
    EXPECT_NEAR(narrow.height, wide.height * static_cast<float>(narrow.lines), 0.01F);
}

// A text far longer than its box shows: only the lines that can be seen are rendered, and they
// look as they would in a text of those lines alone.
TEST_F(OffscreenTest, OnlyTheVisibleLinesOfALongTextAreDrawn)
{
    // Puts each number on a line of its own, so the first lines are the same for any count.
    const auto numbers = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += std::to_string(i) + "\n";
        }
        return text;
    };
    TextBlock text{numbers(2000), {}};
    text.style.size = 10;
    text.style.color = kBlackColor;
    // The box is far taller than the target, so it is the 64 visible rows, not the box, that limit
    // how many lines are rendered.
    r().DrawText(text, {0, 0, 64, 100000});
    EXPECT_LE(r().CachedTextLines(), 12U);
    std::vector<std::uint32_t> longText;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            longText.push_back(At(x, y));
        }
    }
    // A fresh white frame removes the long text, whose pixels were copied above, before the short
    // one is drawn for comparison.
    r().BeginFrame(kWhiteColor);
    text.text = numbers(12);
    r().DrawText(text, {0, 0, 64, 100000});
    std::size_t same = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            same += At(x, y) == longText[static_cast<std::size_t>(y * 64 + x)] ? 1 : 0;
        }
    }
    EXPECT_EQ(same, longText.size());
    // Two blank frames would also match pixel for pixel, so some ink is required as well.
    EXPECT_LT(CountPixels(kWhite), 64 * 64) << "the lines were drawn";
}

TEST(FontSet, PicksTheFallbackFaceByCodePoint)
{
    std::string error;
    const auto fonts = FontSet::Load(LocateFontFiles(DefaultFontDir()), error);
    ASSERT_NE(fonts, nullptr) << error;
    struct Case {
        char32_t cp;
        int face;
    };
    // Latin and Cyrillic letters stay with the primary face, Han and kana go to the CJK face, and
    // the two private-use code points go to the icon face.
    for (const Case c : {Case{U'A', kPrimaryFace}, Case{U'Ж', kPrimaryFace}, Case{U'数', kCjkFace},
                         Case{U'の', kCjkFace}, Case{0xE88A, kIconFace}, Case{0xE166, kIconFace}}) {
        EXPECT_EQ(fonts->FaceFor(c.cp), c.face) << static_cast<std::uint32_t>(c.cp);
    }
}

TEST(FontSet, MissingRegularFontIsAnErrorNamingTheFile)
{
    std::string error;
    FontFiles files = LocateFontFiles(DefaultFontDir());
    files.regular = "/no/such/font.ttf";
    EXPECT_EQ(FontSet::Load(files, error), nullptr);
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
}

TEST(FontSet, MissingFallbackIsOnlyAWarning)
{
    std::string error;
    FontFiles files = LocateFontFiles(DefaultFontDir());
    // A path that leads to no file costs one warning and the face, and its characters fall back to
    // the primary face. An empty path, as in the late font test below, gives no warning.
    files.cjk = "/no/such/cjk.ttf";
    const auto fonts = FontSet::Load(files, error);
    ASSERT_NE(fonts, nullptr) << error;
    EXPECT_FALSE(fonts->HasFace(kCjkFace));
    EXPECT_EQ(fonts->FaceFor(U'数'), kPrimaryFace);
    ASSERT_EQ(fonts->Warnings().size(), 1U);
}

// A file that cannot be opened gives an empty vector, which the caller has to check for.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A CJK font that comes later (a browser fetches it): its characters are blank until it is there,
// not the boxes of missing glyphs; it is asked for once, again after a failed fetch, and text
// drawn once it came shows them.
TEST(LateCjkFont, CharactersAreBlankUntilTheFontComesThenDrawn)
{
    FontFiles files = LocateFontFiles(DefaultFontDir());
    const std::vector<std::uint8_t> cjk = FileBytes(files.cjk);
    ASSERT_FALSE(cjk.empty());
    // The bytes were read first because the path is needed for that; clearing it now makes the
    // target start without the face.
    files.cjk.clear();
    std::string error;
    const auto target = OffscreenTarget::Create(64, 64, files, error);
    ASSERT_NE(target, nullptr) << error;
    EXPECT_TRUE(target->Renderer().FontWarnings().empty()) << "a face that comes later is no missing file";
    int asked = 0;
    target->Renderer().AwaitCjkFont([&asked] { ++asked; });
    // Draws the text alone on a new white frame and returns how many pixels it inked. A
    // missing-glyph box would count as ink, so 0 means truly blank.
    const auto inked = [&target](const char* utf8) {
        SdlRenderer& r = target->Renderer();
        r.BeginFrame(kWhiteColor);
        TextBlock text{utf8, {}};
        text.style.size = 24;
        text.style.color = kBlackColor;
        r.DrawText(text, {0, 0, 64, 64});
        int n = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                n += target->Pixel(x, y) != kWhite ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_EQ(inked("数独"), 0);
    // The same text again while the first request is still open: the count must stay at 1.
    EXPECT_EQ(inked("数独"), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_GT(inked("A"), 0) << "other text is drawn meanwhile";

    // Bytes that are no font are refused with false. Once the failure is reported too, the next
    // CJK text stays blank and the count has gone from 1 to 2.
    EXPECT_FALSE(target->Renderer().AddCjkFont({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}));
    target->Renderer().CjkFontFailed();
    EXPECT_EQ(inked("の"), 0);
    EXPECT_EQ(asked, 2) << "asked again after a failure";

    ASSERT_TRUE(target->Renderer().AddCjkFont(cjk));
    // This is the string that was drawn blank twice, so a layout kept from then would show up here
    // as missing ink.
    EXPECT_GT(inked("数独"), 20) << "the text drawn before is laid out again with the face";
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace zs::platform::render
