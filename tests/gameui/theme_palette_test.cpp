// The palettes: lookup rules, the file form, every slot in use in every theme, and text contrast.
#include <gtest/gtest.h>

#include <cmath>

#include "gameui/theme_config.hpp"
#include "gameui/theme_palette.hpp"
#include "tests/screens/support/shipped_content.hpp"

namespace Zelto::Sudoku {
namespace {

namespace zp = zs::platform;
using P = PartPoint;

// What a lookup must give for a slot its list doesn't hold.
constexpr zp::Color kWhite{1, 1, 1, 1};

// Compares exactly, without a tolerance, since a lookup should hand back the listed colour
// unchanged.
bool Same(zp::Color a, zp::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(ThemeConfigLookup, SlotsListsAndDuplicates)
{
    // A point may be a number or a slot name: 2 is TitleColor and 3 is BackColor. Each list holds
    // a different slot or colour, so an answer taken from the wrong list shows up in the cases
    // below.
    auto config = ThemeConfig::FromJson(R"({
        "normal_parts": [{"point": 2, "color": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 1}},
                         {"point": 2, "color": {"r": 0.9, "g": 0.9, "b": 0.9, "a": 1}}],
        "yellow_parts": [{"point": "BackColor", "color": {"r": 0.5, "g": 0.4, "b": 0.3}}],
        "night_parts": [{"point": 3, "color": {"r": 0, "g": 0, "b": 0, "a": 0.5}}]})");
    ASSERT_TRUE(config.has_value());
    const zp::Color first{0.1F, 0.2F, 0.3F, 1};
    struct Case {
        const char* what;
        P point;
        int theme;
        zp::Color expected;
    } cases[] = {
        {"the first of two entries wins", P::TitleColor, 0, first},
        {"a slot the list lacks is white though another theme lists it", P::BackColor, 0, kWhite},
        {"a name is read as its slot, alpha defaults to opaque", P::BackColor, 1, {0.5F, 0.4F, 0.3F, 1}},
        {"night uses its own list", P::BackColor, 2, {0, 0, 0, 0.5F}},
        {"night has no fall-back to the normal list", P::TitleColor, 2, kWhite},
        {"an unknown theme 3 uses the normal list", P::TitleColor, 3, first},
        {"a negative theme uses the normal list", P::TitleColor, -1, first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Themes 0, 1 and 2 are normal, yellow and night. The cast lets 3 and -1 through to test
        // the fall-back.
        EXPECT_TRUE(Same(config->GetColor(c.point, static_cast<Theme>(c.theme)), c.expected));
    }
}

TEST(ThemeConfigLookup, MalformedFilesAreNotRecords)
{
    // One kind of damage each: empty text, a root that isn't an object, a list that isn't an
    // array, an entry without a colour, an unknown slot name and a channel that isn't a number.
    // One bad entry rejects the whole file.
    for (const char* text : {"", "[]", R"({"normal_parts": 3})", R"({"normal_parts": [{"point": 1}]})",
                             R"({"night_parts": [{"point": "Nope", "color": {}}]})",
                             R"({"yellow_parts": [{"point": 1, "color": {"r": "red"}}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ThemeConfig::FromJson(text).has_value());
    }
    // The lists are optional, so an empty object is still a valid palette.
    EXPECT_TRUE(ThemeConfig::FromJson("{}").has_value());
}

TEST(BoardTextSizes, FollowTheFontSizeAndBoardSide)
{
    // Sizes grow with the font setting and are larger on the six-sided board. A font value outside
    // 0 to 2 gets the largest size: 7 on a side of 9 gives 90 and 32, just as 2 does.
    struct Case {
        int font;
        int side;
        float number, note;
    } cases[] = {{0, 9, 70, 28},  {1, 9, 80, 30},  {2, 9, 90, 32}, {0, 6, 90, 50},
                 {1, 6, 110, 60}, {2, 6, 130, 70}, {7, 9, 90, 32}, {-1, 6, 130, 70}};
    for (const auto& c : cases) {
        const BoardTextSize s = BoardTextSizes(static_cast<FontType>(c.font), c.side);
        EXPECT_EQ(s.number, c.number) << c.font << " " << c.side;
        EXPECT_EQ(s.note, c.note) << c.font << " " << c.side;
    }
}

// ---- the shipped palette file ----

double Luminance(zp::Color c)
{
    // Relative luminance as WCAG defines it: each channel is turned from sRGB to linear light,
    // then weighted by how bright the eye finds it. Black gives 0 and white 1, and a channel of
    // 0.5 counts as only about 0.21. Alpha plays no part, so colours are judged as if opaque.
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(zp::Color a, zp::Color b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The WCAG contrast ratio, from 1 for equal luminance to 21 for black on white (1.05 / 0.05).
    // The order of the two colours doesn't matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Reads the palette file from the source tree afresh for each test. If it is missing or doesn't
// parse, the fatal checks in SetUp keep the test body from running on an empty palette.
class ShippedPalette : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto text = testing::ReadSourceFile("assets/local/Platform/Android/ThemeConfig.asset");
        ASSERT_TRUE(text.has_value());
        auto parsed = ThemeConfig::FromJson(*text);
        ASSERT_TRUE(parsed.has_value());
        config = *parsed;
    }
    static constexpr Theme kThemes[] = {Theme::Normal, Theme::Yellow, Theme::Night};
    ThemeConfig config;
};

TEST_F(ShippedPalette, EveryThemeListsEverySlotExactlyOnce)
{
    for (Theme theme : kThemes) {
        std::vector<int> count(kPartPointCount, 0);
        for (const ThemePart& part : config.PartsOf(theme)) {
            // The range is checked before the slot is used as an index into the counts.
            ASSERT_GE(static_cast<int>(part.point), 0);
            ASSERT_LT(static_cast<int>(part.point), kPartPointCount);
            ++count[static_cast<std::size_t>(part.point)];
        }
        for (int slot = 0; slot < kPartPointCount; ++slot) {
            // A count of 0 would show up as white in the game, and with 2 the later entry would
            // never be used, since the first one wins.
            EXPECT_EQ(count[static_cast<std::size_t>(slot)], 1)
                << "theme " << static_cast<int>(theme) << " slot " << PartPointName(static_cast<P>(slot));
        }
    }
}

TEST_F(ShippedPalette, TextsAndNumbersReachAAContrastOnTheirBackgroundsInEveryTheme)
{
    struct Pair {
        P text, back;
    };
    // BackColor also serves as a text colour, for the labels on small buttons.
    const std::vector<Pair> pairs = {
        {P::TitleLabelColor, P::TitleColor},       {P::TitleLabelColor, P::BackColor},
        {P::TitleLabelColor, P::HomeChallenge},    {P::TitleLabelColor, P::ChallengeTopback},
        {P::StatiscItemLabel, P::StatiscItemBack}, {P::StatiscItemLabel, P::BackColor},
        {P::StatiscItemLabel, P::SmallSetting},    {P::StatiscItemLabel, P::FailedBack},
        {P::StatiscItemLabel, P::PauseLabelBack},  {P::StatiscItemLabel, P::PopBackColor},
        {P::SettingContentColor, P::BackColor},    {P::SettingTitleColor, P::BackColor},
        {P::ChallengeLabel, P::BackColor},         {P::PauseContentColor, P::PauseLabelBack},
        {P::PauseContentColor, P::PopBackColor},   {P::BackColor, P::SmallButtonColor},
    };
    // Every kind of digit on every cell state: 3 by 4 gives 12 pairs, which with the 16 above
    // makes 28 checks per theme.
    std::vector<Pair> board;
    for (P text : {P::SudoNumber, P::PlaySudoColor, P::SudoNote}) {
        for (P back : {P::SudoBack, P::SudoCurrent, P::SudoHint, P::SudoRepeat}) {
            board.push_back({text, back});
        }
    }
    for (Theme theme : kThemes) {
        for (const auto& list : {pairs, board}) {
            for (const Pair& p : list) {
                const double ratio = Contrast(config.GetColor(p.text, theme), config.GetColor(p.back, theme));
                // 4.5 is the WCAG AA minimum for text of normal size.
                EXPECT_GE(ratio, 4.5) << "theme " << static_cast<int>(theme) << ": " << PartPointName(p.text) << " on "
                                      << PartPointName(p.back);
            }
        }
    }
}

TEST_F(ShippedPalette, TheCellStatesStayApartInEveryTheme)
{
    const P states[] = {P::SudoBack, P::SudoCurrent, P::SudoHint, P::SudoRepeat};
    for (Theme theme : kThemes) {
        for (P a : states) {
            for (P b : states) {
                // Takes each pair once and never a state against itself, whose ratio of 1 would
                // fail: four states give six pairs.
                if (a < b) {
                    EXPECT_GE(Contrast(config.GetColor(a, theme), config.GetColor(b, theme)), 1.08)
                        << static_cast<int>(theme) << ": " << PartPointName(a) << " vs " << PartPointName(b);
                }
            }
        }
    }
}

double Hue(zp::Color c)
{
    const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    // A grey has no hue, and dividing by its zero spread would fail, so it counts as 0.
    if (high - low < 1e-6) {
        return 0;
    }
    // The strongest channel picks the third of the colour circle and the other two set the offset
    // within it, in units of 60 degrees. Pure blue gives 4, so 240 degrees; red 1 with blue 0.5
    // gives -0.5, so -30, which wraps to 330.
    double h = high == c.r   ? (c.g - c.b) / (high - low)
               : high == c.g ? 2 + (c.b - c.r) / (high - low)
                             : 4 + (c.r - c.g) / (high - low);
    h *= 60;
    return h < 0 ? h + 360 : h;
}

// What a player must tell apart at a glance on the board, in every theme: the boxes, the
// selected cell's row, column and box, the selected cell from the cells with its number (by hue,
// not only by a shade), and the notes switch's off face.
TEST_F(ShippedPalette, TheBoardsStructureAndStatesReadAtAGlanceInEveryTheme)
{
    for (Theme theme : kThemes) {
        SCOPED_TRACE(static_cast<int>(theme));
        const auto colour = [&](P p) { return config.GetColor(p, theme); };
        EXPECT_GE(Contrast(colour(P::LineColor), colour(P::SudoBack)), 3.0) << "block lines";
        EXPECT_GE(Contrast(colour(P::SudoHint), colour(P::SudoBack)), 1.18) << "the selection's area";
        const double apart = std::abs(Hue(colour(P::SudoCurrent)) - Hue(colour(P::SudoRepeat)));
        // Hue is a circle, so the shorter way round counts: 350 and 10 differ by 340 one way but
        // 20 the other, which is too close to pass.
        EXPECT_GE(std::min(apart, 360 - apart), 25.0) << "selected vs equal numbers";
        EXPECT_GE(Contrast(colour(P::TitleLabelColor), colour(P::ButtonBack)), 3.0) << "the notes switch's off face";
    }
}

TEST(ColourShorthand, PaintsFromThePlayersThemeAndFallsBackToWhite)
{
    zp::World world;
    // Installs the shipped palette as the source that the one-argument GetColor reads from.
    testing::ShippedContent content(world);
    GameData::Instance().theme = Theme::Night;
    const zp::Color night = GetColor(P::BackColor);
    GameData::Instance().theme = Theme::Normal;
    // The same slot must change as soon as the theme does, without reloading anything.
    EXPECT_FALSE(Same(GetColor(P::BackColor), night));
    EXPECT_LT(Luminance(night), 0.05);
    // A source that finds no file. The palette has already been read by this point, so white also
    // shows that the earlier one is no longer used.
    GameFrame::Configs::ConfigManager::Instance().SetSource([](std::string_view) { return std::nullopt; });
    EXPECT_TRUE(Same(GetColor(P::BackColor), kWhite));
}

}  // namespace
}  // namespace Zelto::Sudoku
