// Text: a label with size, bold, colour, alignment, wrapping and optional rich text.
//
// Rich text (when enabled) understands <b>..</b>, <color=#RRGGBB[AA]>..</color>, <size=N>..</size>
// and inline icons <img=name> and <img=name,k>: the icon takes the line's height; k lifts it k
// pixels (at the reference size 1 unit) above the baseline. Icon names map to icon-font glyphs or
// to pictures through the TextIcons table; an unknown name shows nothing and is logged once.
// Tags that do not parse are shown as written.
//
// Index
//   TextAlign         nine anchor positions of the lines
//   TextIcons         the process-wide table of icon names (Set, Glyph, Picture, Lookup)
//   Text              the component
//     kLongestText, Content / SetText, FontSize / SetFontSize, Bold / SetBold, Alignment / SetAlignment,
//     Wrap / SetWrap, RichText / SetRichText, LineSpacing / SetLineSpacing
//     Draw, PreferredSize
//   FitFontSize       the largest size up to a full size at which a label fits its rectangle
//   RichRun           one parsed piece: text with style, or an icon
//   ParseRichText     splits marked-up text into runs (used by Text; public for tests)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/view/graphic.hpp"

namespace zs::platform {

// Where the lines sit in the label's rectangle.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What an icon name stands for: a glyph of the icon font, or a picture asset.
struct IconEntry {
    char32_t codepoint = 0;
    std::string picture;
};

// Icon names for rich text. Built in: home, ad, video, Timer, timer, undo, edit, hint,
// lightbulb, pause, play, settings, close, check, star, trophy, calendar (Material glyphs).
class TextIcons {
public:
    static void SetGlyph(std::string name, char32_t codepoint);
    static void SetPicture(std::string name, std::string pictureName);
    // The entry, or null for an unknown name.
    static const IconEntry* Lookup(std::string_view name);
};

// One piece of rich text.
struct RichRun {
    std::string text;  // empty for icons
    bool bold = false;
    bool hasColor = false;
    Color color{};
    float size = 0;  // 0: the label's size; else this size in canvas units
    bool icon = false;
    std::string iconName;
    float iconLift = 0;      // canvas units above the baseline
    bool lineBreak = false;  // a "\n" that ends a line
};
std::vector<RichRun> ParseRichText(std::string_view text);

class Text : public Graphic {
public:
    // A label holds at most this many characters (code points); a longer text is cut, and the
    // cut is logged. Ten times the longest text the game ships: a broken language file cannot
    // keep every frame busy setting a book.
    static constexpr std::size_t kLongestText = 2000;

    const std::string& Content() const { return text_; }
    // Cuts the text at kLongestText characters.
    void SetText(std::string text);
    // In canvas units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    TextAlign Alignment() const { return align_; }
    void SetAlignment(TextAlign align);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    bool RichText() const { return rich_; }
    void SetRichText(bool rich);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    void Draw(DrawContext& context) override;
    // The text's size in canvas units, wrapped at widthLimit (<= 0: unlimited) when wrapping.
    std::optional<Vec2> PreferredSize(float widthLimit) const override;
    // Raycast by rectangle, like other graphics; labels default to raycastTarget off.
    Text() { SetRaycastTarget(false); }

private:
    const std::vector<RichRun>& Runs() const;
    std::string text_;
    std::size_t cutFrom_ = 0;  // the length of the text last cut, in bytes; 0 when it was whole
    float fontSize_ = 34;
    bool bold_ = false;
    TextAlign align_ = TextAlign::UpperLeft;
    bool wrap_ = true;
    bool rich_ = true;
    float lineSpacing_ = 1;
    mutable std::vector<RichRun> runs_;
    mutable bool runsValid_ = false;
};

// Sets `text` to the largest font size from `fullSize` down to `smallest` (in steps of 1 unit)
// at which its lines fit its element's rectangle; `smallest` when none does. For labels whose
// text varies by language in a box that cannot grow.
void FitFontSize(Text& text, float fullSize, float smallest);

}  // namespace zs::platform
