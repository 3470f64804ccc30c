// Lays out a label's rich-text runs into lines of pieces (text pieces and inline icons) with
// their sizes, measured by a renderer or estimated when there is none.
#pragma once

#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/view/text.hpp"

namespace zs::platform {

struct TextPiece {
    std::string text;     // UTF-8 (for a glyph icon: the glyph)
    TextStyle style;      // size, bold, colour, icon font for glyph icons
    std::string picture;  // a picture icon's name
    float width = 0;
    float ascent = 0;
    float lift = 0;  // icons: pixels above the baseline
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    float height = 0;
    float ascent = 0;
};

// Converts the nine-way alignment to the renderer's two axes.
HAlign HorizontalOf(TextAlign align);
VAlign VerticalOf(TextAlign align);

// `size` is the label's font size in the units wanted (pixels when drawing, canvas units when
// measuring); `scale` converts the run sizes and lifts written in canvas units to those units.
std::vector<TextLine> LayoutRuns(Renderer* measurer, const std::vector<RichRun>& runs, float size, float scale,
                                 bool bold, Color color, float lineSpacing);
// The runs need the piece layout (icons, or more than one style); otherwise the renderer's own
// wrapping text does.
bool NeedsPieces(const std::vector<RichRun>& runs);
// Plain text of runs that need no pieces ("\n" for the line breaks).
std::string PlainText(const std::vector<RichRun>& runs);
// A rough size when no renderer can measure: 0.5 em per code point, 1.2 em per line.
Vec2 EstimateText(std::string_view text, float size, float lineSpacing);

}  // namespace zs::platform
