// Line textures composed from per-face runs of blended glyphs.
#include "platform/render/text_renderer.hpp"

#include "platform/render/utf8.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace zs::platform::render {
namespace {

// Draws text blocks through two caches: layouts keyed by text and setting, and line textures keyed
// by style and runs. Measure and Draw both start at LayoutFor, so they agree on the lines for the
// same text, style and width. Draw then picks the lines near the visible band, gets a white
// texture for each from LineFor, which calls RenderLine on a miss, and tints it just before
// copying. With no font set, layouts have no lines and Draw returns early.
constexpr std::size_t kLayoutCacheSize = 512;
constexpr std::size_t kLineCacheSize = 384;
constexpr std::size_t kLineCacheBytes = std::size_t{24} << 20U;

// Rounds to whole pixels and never goes below 1: 15.6 becomes 16 and 0 becomes 1.
int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 4096); }

class FontMeasurer final : public RunMeasurer {
public:
    FontMeasurer(FontSet& fonts, int pixelSize, bool bold, bool icons)
        : fonts_(fonts), pixelSize_(pixelSize), bold_(bold), icons_(icons)
    {}
    // In icon mode every character gets the same face, so a ligature name such as "home" reaches
    // the font as one run instead of being split.
    int FaceFor(char32_t cp) override { return icons_ ? kIconFace : fonts_.FaceFor(cp); }
    float RunWidth(int face, std::string_view utf8) override
    {
        TTF_Font* font = fonts_.Font(face, pixelSize_, bold_);
        int w = 0;
        int h = 0;
        // SDL_ttf takes a zero-terminated string, which a string_view does not promise.
        const std::string text(utf8);
        if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
            return 0.0F;
        }
        return static_cast<float>(w);
    }

private:
    FontSet& fonts_;
    int pixelSize_;
    bool bold_;
    bool icons_;
};

std::string StyleKey(int pixelSize, bool bold, FontChoice font)
{
    return std::to_string(pixelSize) + (bold ? "b" : "r") + (font == FontChoice::Icons ? "i" : "a");
}

// Alpha of src over dst, both white: coverage adds up where two runs' overhangs meet.
void ComposeAlpha(const SDL_Surface* src, SDL_Surface* dst, int atX, int atY)
{
    for (int y = 0; y < src->h; ++y) {
        const int dy = atY + y;
        if (dy < 0 || dy >= dst->h) {
            continue;
        }
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int dx = atX + x;
            if (dx < 0 || dx >= dst->w) {
                continue;
            }
            const Uint32 sa = s[x] >> 24U;
            const Uint32 da = d[dx] >> 24U;
            // The usual "over" rule in whole numbers: 128 over 128 gives 128 + 128 * 127 / 255 =
            // 191. Pixels are read as 32-bit words with alpha on top, so both surfaces must be
            // ARGB8888.
            const Uint32 a = std::min<Uint32>(255U, sa + da * (255U - sa) / 255U);
            d[dx] = (a << 24U) | 0x00FFFFFFU;
        }
    }
}

// The lines of a block whose boxes meet the visible band, with one line to spare on each side for
// glyphs that reach past their box. A long text draws only what can be seen: drawing every line
// would render more lines than the cache keeps, again on every frame.
std::pair<std::size_t, std::size_t> VisibleLines(std::size_t count, float top, float lineHeight, const RectF& visible)
{
    if (lineHeight <= 0.0F) {
        return {0, count};
    }
    const auto index = [&](float y) {
        const float i = (y - top) / lineHeight;
        // The cap comes before the cast, because converting a float too large for size_t is
        // undefined.
        return i <= 0.0F ? std::size_t{0} : std::min(count, static_cast<std::size_t>(std::min(i, 1e9F)));
    };
    const std::size_t first = index(visible.y);
    return {first > 0 ? first - 1 : 0, std::min(count, index(visible.y + visible.h) + 2)};
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::unique_ptr<FontSet> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)), layouts_(kLayoutCacheSize), lines_(kLineCacheSize, kLineCacheBytes)
{}

TextRenderer::~TextRenderer() = default;

std::shared_ptr<const TextRenderer::Layout> TextRenderer::LayoutFor(const TextBlock& text, float maxWidth)
{
    const TextStyle& style = text.style;
    const int px = PixelSize(style.size);
    const bool icons = style.font == FontChoice::Icons;
    // LayoutText takes 0 or less as "do not wrap", so a wrapped block in a box without width is
    // raised to 1. Icon text is never wrapped, which would cut ligature names.
    const float wrapWidth = style.wrap && !icons ? std::max(maxWidth, 1.0F) : 0.0F;
    std::string key = StyleKey(px, style.bold, style.font);
    // "Hi" at size 16, regular, wrapped at 200 with spacing 1 gives "16ra|200|100|Hi". Whatever
    // changes the lines, their height or their baseline must be in the key; colour and alignment
    // stay out because Draw applies them.
    key += '|' + std::to_string(static_cast<int>(std::lround(wrapWidth))) + '|' +
           std::to_string(static_cast<int>(std::lround(style.lineSpacing * 100.0F))) + '|' + text.text;
    if (auto* found = layouts_.Find(key)) {
        return *found;
    }
    auto layout = std::make_shared<Layout>();
    layout->pixelSize = px;
    if (fonts_) {
        FontMeasurer measurer(*fonts_, px, style.bold, icons);
        layout->lines = LayoutText(DecodeUtf8(text.text), measurer, wrapWidth);
        const zs::platform::FontMetrics m = fonts_->Metrics(px, style.bold);
        layout->lineHeight = m.lineHeight * style.lineSpacing;
        // Centres ascent plus descent in the line box, so extra spacing is shared above and below.
        // Ascent 12, descent 4 and line height 20 leave 4 spare, and the baseline lies at 2 + 12 =
        // 14.
        layout->baseline = (layout->lineHeight - (m.ascent + m.descent)) * 0.5F + m.ascent;
    }
    return layouts_.Insert(key, std::move(layout));
}

TextRenderer::LineTexture TextRenderer::RenderLine(const TextLine& line, int pixelSize, bool bold)
{
    int ascent = 0;
    int descent = 0;
    int width = 0;
    for (const TextRun& run : line.runs) {
        if (TTF_Font* font = fonts_->Font(run.face, pixelSize, bold)) {
            ascent = std::max(ascent, TTF_FontAscent(font));
            // SDL_ttf reports the descent as a negative number below the baseline, hence the sign
            // change.
            descent = std::max(descent, -TTF_FontDescent(font));
            width = std::max(width, static_cast<int>(std::ceil(run.x + run.width)));
        }
    }
    std::vector<SDL_Surface*> rendered;
    for (const TextRun& run : line.runs) {
        TTF_Font* font = fonts_->Font(run.face, pixelSize, bold);
        SDL_Surface* s = font != nullptr ? TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255})
                                         : nullptr;
        if (s != nullptr && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = converted;
        }
        // Failed runs are stored as null too, so that rendered[i] keeps matching line.runs[i]
        // below.
        rendered.push_back(s);
        if (s != nullptr) {
            // A rendered run can be wider than its measured width; the canvas grows so its last
            // glyph is not cut. The rounding of x matches the one used when composing.
            width = std::max(width, static_cast<int>(std::lround(run.x)) + s->w);
        }
    }
    LineTexture out;
    SDL_Surface* canvas = width > 0 && ascent + descent > 0
                              ? SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888)
                              : nullptr;
    if (canvas != nullptr) {
        // Transparent but white: with black here, blending or scaling could darken glyph edges.
        SDL_FillRect(canvas, nullptr, 0x00FFFFFFU);
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            TTF_Font* font = fonts_->Font(line.runs[i].face, pixelSize, bold);
            if (rendered[i] != nullptr && font != nullptr) {
                // Lowers a run with a smaller ascent onto the shared baseline: with a line ascent
                // of 14 and a font ascent of 11, it starts 3 pixels down.
                ComposeAlpha(rendered[i], canvas, static_cast<int>(std::lround(line.runs[i].x)),
                             ascent - TTF_FontAscent(font));
            }
        }
        out.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas));
        out.width = canvas->w;
        out.height = canvas->h;
        out.ascent = ascent;
        SDL_FreeSurface(canvas);
    }
    for (SDL_Surface* s : rendered) {
        SDL_FreeSurface(s);
    }
    if (out.texture) {
        SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    }
    return out;
}

const TextRenderer::LineTexture* TextRenderer::LineFor(const TextLine& line, const Layout& layout,
                                                       const TextStyle& style)
{
    // Uses the rounded pixel size and the runs alone, so equal lines from different blocks, widths
    // or spacings share one texture.
    std::string key = StyleKey(layout.pixelSize, style.bold, style.font) + '|';
    for (const TextRun& run : line.runs) {
        key += static_cast<char>('0' + run.face);
        key += run.utf8;
    }
    if (LineTexture* found = lines_.Find(key)) {
        return found;
    }
    LineTexture made = RenderLine(line, layout.pixelSize, style.bold);
    // A failed line is not cached, so the next draw tries it again.
    if (!made.texture) {
        return nullptr;
    }
    // Four bytes per ARGB pixel, counted against kLineCacheBytes: a 100 by 20 line costs 8000.
    const auto bytes = static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height) * 4U;
    return &lines_.Insert(key, std::move(made), bytes);
}

TextMetrics TextRenderer::Measure(const TextBlock& text, float maxWidth)
{
    const auto layout = LayoutFor(text, maxWidth);
    TextMetrics m;
    for (const TextLine& line : layout->lines) {
        m.width = std::max(m.width, line.width);
    }
    m.lines = static_cast<int>(layout->lines.size());
    m.height = layout->lineHeight * static_cast<float>(m.lines);
    m.baseline = m.lines > 0 ? layout->baseline : 0.0F;
    return m;
}

zs::platform::FontMetrics TextRenderer::FontMetrics(float size, bool bold)
{
    return fonts_ ? fonts_->Metrics(PixelSize(size), bold) : zs::platform::FontMetrics{};
}

void TextRenderer::Draw(const TextBlock& text, const RectF& box, const RectF& visible)
{
    const TextStyle& style = text.style;
    // RenderLine uses fonts_ without a check and relies on this return.
    if (!fonts_ || style.color.a <= 0.0F || text.text.empty()) {
        return;
    }
    const auto layout = LayoutFor(text, box.w);
    const float blockHeight = layout->lineHeight * static_cast<float>(layout->lines.size());
    // Negative when the block is taller than the box: a 60 high block in a 40 high box starts 10
    // above it for Middle and 20 above for Bottom.
    const float slackY = box.h - blockHeight;
    float top = box.y;
    if (style.valign == VAlign::Middle) {
        top += slackY * 0.5F;
    } else if (style.valign == VAlign::Bottom) {
        top += slackY;
    }
    const auto channel = [](float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0F, 1.0F) * 255.0F)); };
    const auto [first, end] = VisibleLines(layout->lines.size(), top, layout->lineHeight, visible);
    for (std::size_t i = first; i < end; ++i) {
        const TextLine& line = layout->lines[i];
        const LineTexture* tex = line.runs.empty() ? nullptr : LineFor(line, *layout, style);
        if (tex == nullptr) {
            continue;
        }
        float x = box.x;
        if (style.halign == HAlign::Center) {
            x += (box.w - line.width) * 0.5F;
        } else if (style.halign == HAlign::Right) {
            x += box.w - line.width;
        }
        const float baseline = top + layout->lineHeight * static_cast<float>(i) + layout->baseline;
        const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(baseline)) - tex->ascent,
                           tex->width, tex->height};
        // The modulation is kept in the shared texture, so it must be set before each copy or the
        // last block's colour would show.
        SDL_SetTextureColorMod(tex->texture.get(), channel(style.color.r), channel(style.color.g),
                               channel(style.color.b));
        SDL_SetTextureAlphaMod(tex->texture.get(), channel(style.color.a));
        SDL_RenderCopy(renderer_, tex->texture.get(), nullptr, &dst);
    }
}

}  // namespace zs::platform::render
