// Text drawn on an SDL_Renderer: layout through the font set, one cached texture per line.
//
// Index
//   TextRenderer::Measure      size of a text block (optionally wrapped to a width)
//   TextRenderer::FontMetrics  ascent, descent and line height at a size
//   TextRenderer::Draw         draws the visible lines of a block inside a box by its alignment
//   TextRenderer::CachedLines  how many line textures are kept (bounded by count and bytes)
// Lines are rendered white with blended (anti-aliased) glyphs and tinted when drawn, so a colour
// change or a colour animation reuses the same texture. Runs of different faces in one line
// share its baseline.
#pragma once

#include "platform/render/font_set.hpp"
#include "platform/render/lru_cache.hpp"
#include "platform/render/sdl_handles.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/text_style.hpp"

#include <memory>
#include <string>

namespace zs::platform::render {

class TextRenderer {
public:
    // fonts may be null: text is then measured as empty and not drawn.
    TextRenderer(SDL_Renderer* renderer, std::unique_ptr<FontSet> fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    TextMetrics Measure(const TextBlock& text, float maxWidth);
    zs::platform::FontMetrics FontMetrics(float size, bool bold);
    // Only the lines that meet `visible` (the clip, in the same pixels as box) are drawn.
    void Draw(const TextBlock& text, const RectF& box, const RectF& visible);
    std::size_t CachedLines() const { return lines_.Size(); }
    // Lays every text out and renders it again (a face came).
    void Forget()
    {
        layouts_.Clear();
        lines_.Clear();
    }
    FontSet* Fonts() { return fonts_.get(); }

private:
    struct Layout {
        std::vector<TextLine> lines;
        float lineHeight = 0.0F;
        float baseline = 0.0F;  // from the top of a line box to its baseline
        int pixelSize = 0;
    };
    struct LineTexture {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        int ascent = 0;
    };

    std::shared_ptr<const Layout> LayoutFor(const TextBlock& text, float maxWidth);
    const LineTexture* LineFor(const TextLine& line, const Layout& layout, const TextStyle& style);
    LineTexture RenderLine(const TextLine& line, int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    std::unique_ptr<FontSet> fonts_;
    LruCache<std::string, std::shared_ptr<const Layout>> layouts_;
    LruCache<std::string, LineTexture> lines_;
};

}  // namespace zs::platform::render
