// How a block of text is set: size, weight, colour, alignment, wrapping, and the measured result.
//
// Index
//   HAlign / VAlign  horizontal and vertical placement of the lines inside their box
//   FontChoice       automatic per-code-point fallback, or the icon font with ligatures
//   TextStyle        everything but the words
//   TextBlock        UTF-8 text plus its style: what DrawText and MeasureText take
//   TextMetrics      measured size, line count and first baseline
//   FontMetrics      ascent, descent and line height of the primary font at a size
#pragma once

#include "platform/render/draw_types.hpp"

#include <string>

namespace zs::platform {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

enum class FontChoice : std::uint8_t {
    Auto,   // Latin/Cyrillic, then CJK, then icon glyphs, picked code point by code point
    Icons,  // the whole text in the icon font: "home" or "\uE88A" both draw the house icon
};

struct TextStyle {
    float size = 16.0F;  // pixel height of the em square, in window pixels
    bool bold = false;
    Color color{0.0F, 0.0F, 0.0F, 1.0F};
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wrap = false;         // break lines to the box width (between words, and between CJK characters)
    float lineSpacing = 1.0F;  // multiplies the font's line height
    FontChoice font = FontChoice::Auto;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextBlock {
    std::string text;  // UTF-8; "\n" starts a new line; invalid bytes show as U+FFFD
    TextStyle style{};
};

struct TextMetrics {
    float width = 0.0F;   // the widest line
    float height = 0.0F;  // line count x line height
    int lines = 0;
    float baseline = 0.0F;  // distance from the top of the first line to its baseline
};

struct FontMetrics {
    float ascent = 0.0F;
    float descent = 0.0F;     // positive, below the baseline
    float lineHeight = 0.0F;  // recommended distance between baselines
};

}  // namespace zs::platform
