// Text: a label drawn by the renderer's text layout, or piece by piece for rich text with icons.
#include "platform/view/text.hpp"

#include <algorithm>

#include "platform/log.hpp"
#include "platform/view/text_layout.hpp"
#include "platform/view/world.hpp"

namespace zs::platform {

namespace {

// Draws and measures a label by one of two routes. Plain text, and rich text that needs no
// separate pieces, goes to the renderer as a single block; other rich text is laid out into lines
// of pieces that are placed one by one. Drawing and measuring choose the route by the same test,
// so a change to one must be made in the other. The parsed runs are cached and rebuilt on the next
// use after the text or the rich flag changes.
float Total(const std::vector<TextLine>& lines, float TextLine::*field)
{
    float sum = 0;
    for (const TextLine& l : lines) {
        sum += l.*field;
    }
    return sum;
}

float Widest(const std::vector<TextLine>& lines)
{
    float w = 0;
    for (const TextLine& l : lines) {
        w = std::max(w, l.width);
    }
    return w;
}

void DrawPieces(DrawContext& ctx, const std::vector<TextLine>& lines, TextAlign align, float alpha)
{
    const float total = Total(lines, &TextLine::height);
    const VAlign v = VerticalOf(align);
    const HAlign h = HorizontalOf(align);
    // The block is placed as a whole, each line then on its own. Middle-aligned text taller than
    // the box sticks out evenly: a height of 30 in a box of 20 starts 5 above it.
    float y = ctx.rect.y + (v == VAlign::Top ? 0 : v == VAlign::Middle ? (ctx.rect.h - total) / 2 : ctx.rect.h - total);
    for (const TextLine& line : lines) {
        float x = ctx.rect.x + (h == HAlign::Left     ? 0
                                : h == HAlign::Center ? (ctx.rect.w - line.width) / 2
                                                      : ctx.rect.w - line.width);
        for (const TextPiece& p : line.pieces) {
            // Lines up the baselines: a piece with ascent 12 on a line with ascent 20 starts 8
            // lower. A positive lift raises it, as y grows downwards.
            const float top = y + (line.ascent - p.ascent) - p.lift;
            if (!p.picture.empty()) {
                if (auto tex = ctx.textures.Get(ctx.renderer, p.picture)) {
                    // Pictures keep their own colors and take just the label's alpha. When no
                    // texture is returned nothing is drawn, but x still advances by the width.
                    Paint paint{{1, 1, 1, alpha}, {}, 0};
                    ctx.renderer.DrawImage(*tex, {x, top, p.width, p.style.size}, paint, {});
                }
            } else {
                ctx.renderer.DrawText(TextBlock{p.text, p.style}, {x, top, p.width + 1, line.height});
            }
            x += p.width;
        }
        y += line.height;
    }
}

// Keeps the first `count` code points of UTF-8 text; true when something was cut.
bool KeepCodePoints(std::string& text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character; any other byte starts one.
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U;
        // The cut falls at the start of the first character beyond the count, so no character is
        // split. Text with exactly `count` characters is left whole and gives false.
        if (starts && seen++ == count) {
            text.resize(i);
            return true;
        }
    }
    return false;
}
}  // namespace

void Text::SetText(std::string text)
{
    const std::size_t bytes = text.size();
    const bool cut = KeepCodePoints(text, kLongestText);
    // Said once for the same long text set again and again (a label refreshed every frame).
    if (cut && (bytes != cutFrom_ || text != text_)) {
        std::string start = text;
        KeepCodePoints(start, 40);
        log::Warning("view: a text of " + std::to_string(bytes) + " bytes is cut to its first " +
                     std::to_string(kLongestText) + " characters: \"" + start + "...\"");
    }
    // Remembers the length before the cut, 0 when there was none, so that a text of another length
    // with the same beginning is reported again.
    cutFrom_ = cut ? bytes : 0;
    // Setting an equal text keeps the parsed runs and does not ask for a new layout.
    if (text != text_) {
        text_ = std::move(text);
        runsValid_ = false;
        MarkLayoutDirty();
    }
}

void Text::SetFontSize(float size) { Change(fontSize_, std::max(0.0F, size), true); }
void Text::SetBold(bool bold) { Change(bold_, bold, true); }
void Text::SetAlignment(TextAlign align) { Change(align_, align, true); }
void Text::SetWrap(bool wrap) { Change(wrap_, wrap, true); }
void Text::SetLineSpacing(float spacing) { Change(lineSpacing_, spacing, true); }

void Text::SetRichText(bool rich)
{
    if (rich != rich_) {
        rich_ = rich;
        runsValid_ = false;
        MarkLayoutDirty();
    }
}

const std::vector<RichRun>& Text::Runs() const
{
    // Parsed on demand, so several changes between two uses cost one parse. The returned reference
    // is to the cache, whose contents a later rebuild replaces.
    if (!runsValid_) {
        if (rich_) {
            runs_ = ParseRichText(text_);
        } else {
            // Without rich text the whole string is one run, and tags in it stay as written.
            runs_.assign(1, RichRun{});
            runs_.front().text = text_;
        }
        runsValid_ = true;
    }
    return runs_;
}

void Text::Draw(DrawContext& ctx)
{
    const Color base = GetColor();
    const Color color{base.r, base.g, base.b, base.a * ctx.alpha};
    if (color.a <= 0 || text_.empty()) {
        return;
    }
    // A mirrored element has a negative scale, while a font size must stay positive.
    const float scale = std::abs(ctx.scale.y);
    const auto& runs = Runs();
    if (!rich_ || !NeedsPieces(runs)) {
        TextStyle style;
        style.size = fontSize_ * scale;
        style.bold = bold_;
        style.color = color;
        style.halign = HorizontalOf(align_);
        style.valign = VerticalOf(align_);
        style.wrap = wrap_;
        style.lineSpacing = lineSpacing_;
        ctx.renderer.DrawText(TextBlock{rich_ ? PlainText(runs) : text_, style}, ctx.rect);
        return;
    }
    DrawPieces(ctx, LayoutRuns(&ctx.renderer, runs, fontSize_ * scale, scale, bold_, color, lineSpacing_), align_,
               color.a);
}

std::optional<Vec2> Text::PreferredSize(float widthLimit) const
{
    Renderer* measurer = GetWorld().Measurer();
    const auto& runs = Runs();
    if (!rich_ || !NeedsPieces(runs)) {
        const std::string plain = rich_ ? PlainText(runs) : text_;
        // Without a renderer to measure with, the size is an estimate.
        if (measurer == nullptr) {
            return EstimateText(plain, fontSize_, lineSpacing_);
        }
        TextStyle style;
        style.size = fontSize_;
        style.bold = bold_;
        style.wrap = wrap_;
        style.lineSpacing = lineSpacing_;
        const TextMetrics m = measurer->MeasureText(TextBlock{plain, style}, wrap_ ? widthLimit : 0);
        return Vec2{m.width, m.height};
    }
    // Measured at scale 1, in the element's own units, where Draw multiplies by the context's
    // scale. On this route widthLimit plays no part.
    const auto lines = LayoutRuns(measurer, runs, fontSize_, 1, bold_, GetColor(), lineSpacing_);
    return Vec2{Widest(lines), Total(lines, &TextLine::height)};
}

void FitFontSize(Text& text, float fullSize, float smallest)
{
    const Vec2 box = text.GetElement().Rect().Size();
    // From 20 down to 14 this tries 20, 19 and so on to 15, and stops at the first that fits. 14
    // is then set without measuring, so the text may still be too large; it is also set when
    // fullSize is not above smallest.
    for (float size = fullSize; size > smallest; size -= 1.0F) {
        text.SetFontSize(size);
        const auto needed = text.PreferredSize(text.Wrap() ? box.x : 0.0F);
        // Up to half a unit too much still counts as fitting.
        if (needed && needed->x <= box.x + 0.5F && needed->y <= box.y + 0.5F) {
            return;
        }
    }
    text.SetFontSize(smallest);
}

}  // namespace zs::platform
