/*
 * Renders text through SDL_ttf in white and blends its coverage into a canvas in the caller's
 * colour. Draw and Valid both get their font from FontOf, which opens one per size on first
 * request and keeps it until the destructor runs.
 */
#include "tools/art/glyphs.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace zs::art {

Glyphs::Glyphs(std::string font_path) : path_(std::move(font_path)) { started_ = TTF_Init() == 0; }

Glyphs::~Glyphs()
{
    // Fonts have to be closed while the library is still running, so this comes before TTF_Quit.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

bool Glyphs::Valid() { return started_ && FontOf(64) != nullptr; }

TTF_Font* Glyphs::FontOf(int size)
{
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = started_ ? TTF_OpenFont(path_.c_str(), size) : nullptr;
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so that size is not tried again.
    fonts_[size] = font;
    return font;
}

void Glyphs::Draw(Canvas& canvas, const std::string& text, float cx, float cy, int size, Color color)
{
    TTF_Font* font = FontOf(size);
    if (!font || text.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // This format puts alpha in the top byte of each 32-bit pixel, where the loop below reads it.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return;

    // Horizontal: the ink of the string; vertical: the ink of the digits (all share one height),
    // so that a row of numbers sits on one line.
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, '8', &minx, &maxx, &miny, &maxy, &advance);
    // Glyph metrics count upwards from the baseline, surface rows downwards from the top: with
    // ascent 50 and an '8' from 0 to 36, the middle is row 32.
    const float ink_mid_y = float(TTF_FontAscent(font)) - float(maxy + miny) / 2;
    float left = cx - float(surface->w) / 2;
    if (text.size() == 1 && TTF_GlyphMetrics32(font, uint8_t(text[0]), &minx, &maxx, &miny, &maxy, &advance) == 0)
        left = cx - float(minx + maxx) / 2;
    const float top = cy - ink_mid_y;

    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const float alpha = float(row[x] >> 24) / 255.0f;
            if (alpha > 0) canvas.Blend(int(left) + x, int(top) + y, color, alpha);
        }
    }
    SDL_FreeSurface(surface);
}

}  // namespace zs::art
