// Piece layout of rich text.
#include "platform/view/text_layout.hpp"

#include <algorithm>

#include "platform/log.hpp"
#include "platform/render/utf8.hpp"

namespace zs::platform {

// Turns parsed text runs into lines of measured pieces, with a plainer path for text in the
// label's own style. NeedsPieces picks the path: unstyled runs can be joined again by PlainText,
// while icons and styled runs need LayoutRuns. LayoutRuns builds a piece from a run, has Measure
// size it, and then derives each line's width, height and ascent from its pieces. Without a
// renderer, fixed proportions of the font size replace real measurements.
HAlign HorizontalOf(TextAlign align)
{
    switch (static_cast<int>(align) % 3) {
    case 1: return HAlign::Center;
    case 2: return HAlign::Right;
    default: return HAlign::Left;
    }
}

VAlign VerticalOf(TextAlign align)
{
    // Relies on TextAlign listing its values row by row, three to a row: MiddleRight is 5, so 5 /
    // 3 = 1 gives Middle here and 5 % 3 = 2 gives Right in HorizontalOf. Reordering the enum
    // breaks both.
    switch (static_cast<int>(align) / 3) {
    case 1: return VAlign::Middle;
    case 2: return VAlign::Bottom;
    default: return VAlign::Top;
    }
}

bool NeedsPieces(const std::vector<RichRun>& runs)
{
    const RichRun* first = nullptr;
    for (const RichRun& r : runs) {
        if (r.icon) {
            return true;
        }
        if (r.lineBreak) {
            continue;
        }
        if (first == nullptr) {
            first = &r;
        } else if (r.bold != first->bold || r.hasColor != first->hasColor ||
                   (r.hasColor && !(r.color == first->color)) || r.size != first->size) {
            return true;
        }
    }
    // Even one uniform style needs pieces when it differs from the label's own, because PlainText
    // drops the runs' styles. Empty text and bare line breaks need none.
    return first != nullptr && (first->hasColor || first->size != 0 || first->bold);
}

std::string PlainText(const std::vector<RichRun>& runs)
{
    std::string out;
    for (const RichRun& r : runs) {
        out += r.lineBreak ? std::string("\n") : r.text;
    }
    return out;
}

Vec2 EstimateText(std::string_view text, float size, float lineSpacing)
{
    float widest = 0, width = 0;
    int lines = 1;
    for (unsigned char c : text) {
        if (c == '\n') {
            widest = std::max(widest, width);
            width = 0;
            // Counts bytes that are not UTF-8 continuation bytes, so a multi-byte character adds
            // one width. At size 20, "ab\ncde" gives 3 * 10 = 30 wide and 2 * 1.2 * 20 = 48 high
            // at spacing 1.
            ++lines;
        } else if ((c & 0xC0U) != 0x80U) {
            width += 0.5F * size;
        }
    }
    return {std::max(widest, width), static_cast<float>(lines) * 1.2F * size * lineSpacing};
}

namespace {
void Measure(Renderer* measurer, TextPiece& p)
{
    if (measurer == nullptr) {
        p.width = p.picture.empty() && p.style.font != FontChoice::Icons ? EstimateText(p.text, p.style.size, 1).x
                                                                         : p.style.size;
        p.ascent = 0.8F * p.style.size;
        return;
    }
    p.ascent = measurer->MeasureFont(p.style.size, p.style.bold).ascent;
    // A picture takes a square as wide as the font size, whatever its own proportions.
    if (!p.picture.empty()) {
        p.width = p.style.size;
        return;
    }
    p.width = measurer->MeasureText(TextBlock{p.text, p.style}, 0).width;
    // A line's measure leaves out its trailing spaces, but a piece goes on with the next piece on
    // the same line ("Second Chance <img=ad>"): its spaces keep their width.
    const std::size_t kept = p.text.find_last_not_of(' ');
    // For "ab  " kept is 1, so 4 - 1 - 1 = 2 spaces; a text of spaces alone counts whole.
    const std::size_t spaces = kept == std::string::npos ? p.text.size() : p.text.size() - kept - 1;
    if (spaces > 0) {
        TextBlock probe{std::string(spaces, ' '), p.style};
        // The closing bar makes the spaces inner ones, which the measure includes; subtracting the
        // width of the bar alone leaves just the spaces.
        probe.text.push_back('|');
        const float withSpaces = measurer->MeasureText(probe, 0).width;
        probe.text.assign(1, '|');
        p.width += withSpaces - measurer->MeasureText(probe, 0).width;
    }
}

float LineHeight(Renderer* measurer, const TextPiece& p)
{
    return measurer != nullptr ? measurer->MeasureFont(p.style.size, p.style.bold).lineHeight : 1.2F * p.style.size;
}

// The icon of a run as a piece; false for an unknown name (reported once per name).
bool IconPiece(const RichRun& run, TextPiece& p)
{
    const IconEntry* entry = TextIcons::Lookup(run.iconName);
    if (entry == nullptr) {
        static std::vector<std::string> reported;
        // The list stops at 64 names, which bounds its growth and the log; further unknown names
        // are skipped silently.
        if (std::find(reported.begin(), reported.end(), run.iconName) == reported.end() && reported.size() < 64) {
            reported.push_back(run.iconName);
            log::Warning("view: rich text names an unknown icon \"" + run.iconName + "\"");
        }
        return false;
    }
    if (entry->codepoint != 0) {
        render::AppendUtf8(p.text, entry->codepoint);
        p.style.font = FontChoice::Icons;
    } else {
        p.picture = entry->picture;
    }
    return true;
}
}  // namespace

std::vector<TextLine> LayoutRuns(Renderer* measurer, const std::vector<RichRun>& runs, float size, float scale,
                                 bool bold, Color color, float lineSpacing)
{
    // Starts with one line, so empty text still has a line's height and lines.back() is valid from
    // the first run.
    std::vector<TextLine> lines(1);
    for (const RichRun& run : runs) {
        if (run.lineBreak) {
            lines.emplace_back();
            continue;
        }
        TextPiece p;
        // Only the run's size is scaled, since `size` already comes in the wanted units.
        p.style.size = run.size > 0 ? run.size * scale : size;
        p.style.bold = bold || run.bold;
        // The alphas multiply, so fading the label fades its coloured runs too.
        p.style.color = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * color.a} : color;
        p.style.wrap = false;
        if (run.icon) {
            if (!IconPiece(run, p)) {
                continue;
            }
            p.lift = run.iconLift * scale;
        } else {
            p.text = run.text;
        }
        // Must come after the style and the text or picture are set, because the measure reads
        // them.
        Measure(measurer, p);
        lines.back().pieces.push_back(std::move(p));
    }
    for (TextLine& line : lines) {
        // The label's own font sets the minimum, so a blank line, or one with only small runs,
        // keeps its normal height.
        line.height = measurer != nullptr ? measurer->MeasureFont(size, bold).lineHeight : 1.2F * size;
        line.ascent = measurer != nullptr ? measurer->MeasureFont(size, bold).ascent : 0.8F * size;
        for (const TextPiece& p : line.pieces) {
            line.width += p.width;
            line.height = std::max(line.height, LineHeight(measurer, p));
            line.ascent = std::max(line.ascent, p.ascent);
        }
        line.height *= lineSpacing;
    }
    return lines;
}

}  // namespace zs::platform
