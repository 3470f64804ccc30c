// Line breaking with fixed advances: words, CJK without spaces, punctuation, long words, newlines.
#include "platform/render/text_layout.hpp"

#include "platform/render/utf8.hpp"

#include <gtest/gtest.h>

namespace zs::platform::render {
namespace {

// Every code point is 10 px wide; CJK code points use the CJK face, the private use area the icons.
class TenPixels final : public RunMeasurer {
public:
    int FaceFor(char32_t cp) override
    {
        // The private use range is tested before the CJK check, so an icon code point gets the
        // icon face whatever IsCjkBreakable would say of it.
        if (cp >= 0xE000 && cp <= 0xF8FF) {
            return kIconFace;
        }
        return IsCjkBreakable(cp) ? kCjkFace : kPrimaryFace;
    }
    // Width follows decoded code points, not bytes: "数独" is six bytes but two code points, so 20
    // px. The face argument is ignored, which keeps the expected widths free of any font.
    float RunWidth(int, std::string_view utf8) override { return 10.0F * static_cast<float>(DecodeUtf8(utf8).size()); }
};

// Joins the runs of each line back into one string, dropping faces and x positions, so the
// wrapping cases compare only where the breaks fall. A line without text still adds an empty
// string, which is how "a\n\nb" can give three entries.
std::vector<std::string> LineTexts(std::string_view text, float maxWidth)
{
    TenPixels fonts;
    std::vector<std::string> out;
    for (const TextLine& line : LayoutText(DecodeUtf8(text), fonts, maxWidth)) {
        std::string s;
        for (const TextRun& run : line.runs) {
            s += run.utf8;
        }
        out.push_back(s);
    }
    return out;
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereExpected) { EXPECT_EQ(LineTexts(GetParam().text, GetParam().width), GetParam().lines); }

// At 75 px "one two" takes 70 px and fits, while adding " three" would take 130. The limit is
// inclusive: "abc" fills exactly 30 px and stays whole, and the spaces after it appear on neither
// line. A width of 0 means no limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    testing::Values(WrapCase{"NoLimit", "one two three", 0.0F, {"one two three"}},
                    WrapCase{"Words", "one two three", 75.0F, {"one two", "three"}},
                    WrapCase{"TrailingSpacesDoNotCount", "abc   def", 30.0F, {"abc", "def"}},
                    WrapCase{"CjkWithoutSpaces", "数独游戏很好", 40.0F, {"数独游戏", "很好"}},
                    WrapCase{"ClosingPunctuationStaysOnItsLine", "数独。游戏", 30.0F, {"数独。", "游戏"}},
                    WrapCase{"MixedScripts", "Play 数独 now", 60.0F, {"Play 数", "独 now"}},
                    WrapCase{"LongWordIsCut", "abcdefghij", 40.0F, {"abcd", "efgh", "ij"}},
                    WrapCase{"NewlinesKeepEmptyLines", "a\n\nb", 0.0F, {"a", "", "b"}},
                    WrapCase{"Empty", "", 100.0F, {}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST(TextLayout, RunsSplitByFaceAndCarryOffsets)
{
    TenPixels fonts;
    // The last three bytes encode U+E88A, inside the private use area, so the text has five code
    // points in three faces.
    const auto lines = LayoutText(DecodeUtf8("ab数独\xEE\xA2\x8A"), fonts, 0.0F);
    ASSERT_EQ(lines.size(), 1U);
    const auto& runs = lines[0].runs;
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[0].face, kPrimaryFace);
    EXPECT_EQ(runs[1].face, kCjkFace);
    EXPECT_EQ(runs[2].face, kIconFace);
    // A run's x is the summed width of the runs before it: two letters give 20, and two CJK
    // characters more give 40.
    EXPECT_FLOAT_EQ(runs[1].x, 20.0F);
    EXPECT_FLOAT_EQ(runs[2].x, 40.0F);
    EXPECT_FLOAT_EQ(lines[0].width, 50.0F);
}

}  // namespace
}  // namespace zs::platform::render
