// Breaks text into lines and font runs: the part of text setting that needs no font library.
//
// Index
//   kPrimaryFace / kCjkFace / kIconFace   face indexes of the font set
//   TextRun          consecutive code points drawn with one face, with its x offset and width
//   TextLine         the runs of one line and its width
//   RunMeasurer      what layout asks of the fonts: the face for a code point, a run's width
//   LayoutText       lines for a text, wrapped to maxWidth (<= 0: only at "\n")
//   IsCjkBreakable   true for ideographs, kana and hangul, between which a line may break
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zs::platform::render {

inline constexpr int kPrimaryFace = 0;
inline constexpr int kCjkFace = 1;
inline constexpr int kIconFace = 2;

struct TextRun {
    int face = kPrimaryFace;
    std::string utf8;
    float x = 0.0F;
    float width = 0.0F;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0F;
};

class RunMeasurer {
public:
    virtual ~RunMeasurer() = default;
    virtual int FaceFor(char32_t codePoint) = 0;
    virtual float RunWidth(int face, std::string_view utf8) = 0;
};

// An empty text gives no lines; an empty paragraph between two "\n" gives an empty line.
std::vector<TextLine> LayoutText(std::u32string_view text, RunMeasurer& fonts, float maxWidth);

bool IsCjkBreakable(char32_t codePoint);

}  // namespace zs::platform::render
