// Greedy line breaking over break units (a word with its trailing spaces, or one CJK character).
#include "platform/render/text_layout.hpp"

#include "platform/render/utf8.hpp"

#include <algorithm>

namespace zs::platform::render {
namespace {

// Turns UTF-32 text into lines of single-face runs by greedy wrapping. LayoutText cuts the text at
// newlines and feeds each paragraph to one LineBuilder, which splits it into units, gathers them
// in current_ and hands each finished line to Emit. Emit trims the end of the line and measures it
// again as runs that own their UTF-8. The units are views into the caller's text, so that text
// must live until LayoutText returns.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Punctuation that must not start a line: it stays with the unit before it.
bool ClosesUnit(char32_t c)
{
    static constexpr std::u32string_view kClosing = U".,!?:;)]}%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B"
                                                    U"\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\u30FC\u2026\u00BB";
    return kClosing.find(c) != std::u32string_view::npos;
}

struct Unit {
    std::u32string_view core;  // without the trailing spaces
    std::u32string_view full;  // with them
};

// Cuts "ab cd" into "ab " and "cd", the first with the core "ab". An empty paragraph gives no
// units.
std::vector<Unit> SplitUnits(std::u32string_view para)
{
    std::vector<Unit> units;
    std::size_t start = 0;
    std::size_t i = 0;
    auto close = [&](std::size_t end) {
        std::size_t coreEnd = end;
        while (coreEnd > start && IsSpace(para[coreEnd - 1])) {
            --coreEnd;
        }
        units.push_back({para.substr(start, coreEnd - start), para.substr(start, end - start)});
        start = end;
    };
    while (i < para.size()) {
        const char32_t c = para[i];
        const bool next = i + 1 < para.size();
        ++i;
        if (!next) {
            break;
        }
        const char32_t n = para[i];
        const bool breakAfterSpace = IsSpace(c) && !IsSpace(n);
        const bool breakAroundCjk = (IsCjkBreakable(c) || IsCjkBreakable(n)) && !IsSpace(n);
        // Closing punctuation blocks both kinds of break, so an ideograph followed by U+3002 stays
        // one unit although both count as CJK.
        if ((breakAfterSpace || breakAroundCjk) && !ClosesUnit(n)) {
            close(i);
        }
    }
    if (start < para.size()) {
        close(para.size());
    }
    return units;
}

class LineBuilder {
public:
    LineBuilder(RunMeasurer& fonts, float maxWidth) : fonts_(fonts), maxWidth_(maxWidth) {}

    float Width(std::u32string_view text)
    {
        float w = 0.0F;
        ForEachRun(text, [&](int face, const std::string& utf8) { w += fonts_.RunWidth(face, utf8); });
        return w;
    }

    void AddParagraph(std::u32string_view para)
    {
        if (maxWidth_ <= 0.0F) {
            Emit(para);
            return;
        }
        current_.clear();
        float width = 0.0F;
        for (const Unit& unit : SplitUnits(para)) {
            const float core = Width(unit.core);
            // The core decides the fit, since Emit drops spaces at the end of a line. With
            // maxWidth 100 and 60 used, a word of 38 fits even if its space takes the width to
            // 104; the next unit then starts a new line.
            if (!current_.empty() && width + core > maxWidth_) {
                Emit(current_);
                current_.clear();
                width = 0.0F;
            }
            if (current_.empty() && core > maxWidth_) {
                width = AddOversized(unit.full);
                continue;
            }
            current_.append(unit.full);
            width += Width(unit.full);
        }
        // Runs even with nothing gathered, so an empty paragraph still gives a line.
        Emit(current_);
    }

    std::vector<TextLine> Take() { return std::move(lines_); }

private:
    template <typename Fn>
    void ForEachRun(std::u32string_view text, Fn fn)
    {
        std::string utf8;
        int face = -1;
        for (const char32_t c : text) {
            const int f = fonts_.FaceFor(c);
            // utf8 is empty here only at the first character, so the starting face of -1 never
            // reaches fn.
            if (f != face && !utf8.empty()) {
                fn(face, utf8);
                utf8.clear();
            }
            face = f;
            AppendUtf8(utf8, c);
        }
        if (!utf8.empty()) {
            fn(face, utf8);
        }
    }

    // A word wider than the whole line: broken between characters. Returns the width of the
    // part left on the open line.
    float AddOversized(std::u32string_view word)
    {
        for (const char32_t c : word) {
            const std::u32string_view one(&c, 1);
            // Spaces may overhang the limit, as Emit trims them. The test for an empty line puts
            // at least one character on each line, so a maxWidth narrower than a glyph still makes
            // progress.
            if (!current_.empty() && !IsSpace(c) && Width(current_) + Width(one) > maxWidth_) {
                Emit(current_);
                current_.clear();
            }
            current_.push_back(c);
        }
        return Width(current_);
    }

    void Emit(std::u32string_view text)
    {
        while (!text.empty() && IsSpace(text.back())) {
            text.remove_suffix(1);
        }
        TextLine line;
        ForEachRun(text, [&](int face, const std::string& utf8) {
            const float w = fonts_.RunWidth(face, utf8);
            // x is the line's width before this run is added: runs of 30 and 12 start at 0 and 30,
            // and the line is 42 wide.
            line.runs.push_back({face, utf8, line.width, w});
            line.width += w;
        });
        lines_.push_back(std::move(line));
    }

    RunMeasurer& fonts_;
    float maxWidth_;
    std::u32string current_;
    std::vector<TextLine> lines_;
};

}  // namespace

bool IsCjkBreakable(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<TextLine> LayoutText(std::u32string_view text, RunMeasurer& fonts, float maxWidth)
{
    LineBuilder builder(fonts, maxWidth);
    if (text.empty()) {
        return {};
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find(U'\n', start);
        builder.AddParagraph(
            text.substr(start, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - start));
        if (nl == std::u32string_view::npos) {
            break;
        }
        // A newline at the very end leaves start equal to the size, which find and substr accept,
        // so "a\n" gives two lines, the second empty.
        start = nl + 1;
    }
    return builder.Take();
}

}  // namespace zs::platform::render
