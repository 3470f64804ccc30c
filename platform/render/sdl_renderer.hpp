// The Renderer on an SDL_Renderer (a window's or a software one on a surface).
//
// Implements: solid rectangles; anti-aliased rounded rectangles (nine-slice of a cached disc) and
// ellipses (cached whole-shape coverage textures); pictures with tint, source part, nine-slice,
// horizontal/vertical/radial fill and rotation; text with per-code-point font fallback; a clip
// stack; pictures decoded from bytes. Lacks: rotated text and rotated nine-slice pictures (drawn
// unrotated); the sweep edges of a radially filled picture are not anti-aliased (those of shapes are).
//
// Index
//   SdlRenderer::Create       wraps a borrowed SDL_Renderer; fonts from the given files
//   SdlRenderer::SetDrawArea  the part of the output drawn on (letterbox); bars outside it
//   SdlRenderer::SetBarColor  colour of the letterbox bars (none: the frame's clear colour)
//   SdlRenderer::FontWarnings fallback fonts that could not be read, for the log
//   SdlRenderer::CachedTextLines  how many rendered text lines are cached
//   SdlRenderer::AwaitCjkFont / AddCjkFont  the CJK font fetched when text first needs it (FontSet)
//   SdlRenderer::Handle       the SDL renderer, for screenshots
//   SdlRenderer::SetKeepsPixels    the target keeps its pixels between frames (a surface, a
//                                  software window): frames may then draw only a part again
//   SdlRenderer::SetPartialPresent the software window whose surface a partial frame updates
//                                  only where it drew (null: SDL_RenderPresent every frame)
//   SdlRenderer::SetPixelSurface   where a software renderer's pixels are (the offscreen surface,
//                                  the window's): radial pictures are then drawn into them directly,
//                                  those drawn one after another around one centre in one pass
#pragma once

#include "platform/render/font_files.hpp"
#include "platform/render/radial_picture.hpp"
#include "platform/render/renderer.hpp"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zs::platform::render {

class ScaledCopies;
class SdlTexture;
class ShapeTextures;
class TextRenderer;

class SdlRenderer final : public Renderer {
public:
    // sdl must outlive this object; textures handed out may outlive both. A font error leaves
    // text undrawn but the renderer usable: fontError says why.
    static std::unique_ptr<SdlRenderer> Create(SDL_Renderer* sdl, const FontFiles& fonts, std::string& fontError);
    ~SdlRenderer() override;

    void SetDrawArea(const SDL_Rect& area);
    const SDL_Rect& DrawArea() const { return area_; }
    void SetBarColor(std::optional<Color> color) { bars_ = color; }
    std::vector<std::string> FontWarnings() const;
    // How many text lines are kept as textures (each line drawn is rendered once into the cache).
    std::size_t CachedTextLines() const;
    void AwaitCjkFont(std::function<void()> wanted);
    // True when the bytes are a font: text is laid out again with it at the next draw.
    bool AddCjkFont(std::vector<std::uint8_t> bytes);
    void CjkFontFailed();
    SDL_Renderer* Handle() const { return sdl_; }
    void SetKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
    void SetPartialPresent(SDL_Window* window) { presentWindow_ = window; }
    void SetPixelSurface(std::function<SDL_Surface*()> surface) { pixelSurface_ = std::move(surface); }

    Vec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    bool KeepsPixels() const override { return keepsPixels_; }
    void BeginFrame(Color clear, const RectF& area) override;
    void BeginPart(Color clear, const RectF& part) override;
    void FillRect(const RectF& rect, const Paint& paint) override;
    void FillRoundedRect(const RectF& rect, float radius, const Paint& paint) override;
    void StrokeRoundedRect(const RectF& rect, float radius, float thickness, const Paint& paint) override;
    void FillEllipse(const RectF& rect, const Paint& paint) override;
    void DrawImage(const Texture& texture, const RectF& dst, const Paint& paint, const ImageSource& source) override;
    void DrawText(const TextBlock& text, const RectF& box) override;
    TextMetrics MeasureText(const TextBlock& text, float maxWidth) override;
    FontMetrics MeasureFont(float size, bool bold) override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;
    std::shared_ptr<Texture> LoadTexture(std::span<const std::uint8_t> bytes) override;

    using Renderer::DrawImage;
    using Renderer::FillEllipse;
    using Renderer::FillRect;
    using Renderer::FillRoundedRect;

private:
    explicit SdlRenderer(SDL_Renderer* sdl);
    bool ClippedAway() const;
    // The clip draws obey now: the innermost pushed, or the whole drawing area.
    SDL_Rect CurrentClip() const;
    void ApplyClip();
    void FillPixels(const SDL_Rect& rect, Color color);
    // A fill written straight into the pixel surface, if there is one (clipped), as SDL would
    // (see pixel_fill.hpp); false: SDL has to draw it.
    bool FillOwnPixels(const SDL_Rect& rect, Color color, const SDL_Rect& clip);
    void DrawRoundedSlices(const SDL_Rect& r, int radius, Color color);
    // Whether the picture was drawn by its radius (else SDL draws it).
    bool DrawRadialPicture(const SdlTexture& texture, const RectF& dst, const Paint& paint, const ImageSource& source);
    // Draws what is held back: the part's clear, then the radial pictures; every draw calls it first.
    void CatchUp();
    void DrawHeldDiscs();
    // Whether a fill of rect paints the whole part being drawn opaque (its clear is then not needed).
    bool CoversPart(const RectF& rect, const Paint& paint) const;
    void DrawTurnedShape(const RectF& rect, float radius, bool ellipse, const Paint& paint);
    // Fill methods that only cut a band: drawn through a temporary clip.
    template <typename Draw>
    void WithBandFill(const RectF& rect, const FillStyle& fill, Draw draw);

    SDL_Renderer* sdl_;
    SDL_Rect area_{0, 0, 0, 0};
    std::optional<Color> bars_ = Color{0.0F, 0.0F, 0.0F, 1.0F};
    std::vector<SDL_Rect> clips_;
    std::size_t baseClips_ = 0;  // a partial frame's area stays at the bottom of the clip stack
    bool keepsPixels_ = false;
    bool partial_ = false;
    std::vector<SDL_Rect> partsDrawn_;  // a partial frame's parts before the one being drawn
    std::optional<Color> partClear_;    // the part's clear, until something is drawn
    SDL_Window* presentWindow_ = nullptr;
    std::function<SDL_Surface*()> pixelSurface_;
    // Radial pictures of one centre and clip drawn in a row, held until a draw of something else.
    struct HeldDisc {
        RadialDisc disc;  // in the pixel surface's coordinates
        std::shared_ptr<const RadialProfile> profile;
    };
    std::vector<HeldDisc> heldDiscs_;
    std::vector<RadialDisc> discScratch_;  // DrawHeldDiscs' list, kept between frames
    SDL_Rect heldClip_{0, 0, 0, 0};
    RadialTables radialTables_;  // within one frame
    std::unique_ptr<ShapeTextures> shapes_;
    std::unique_ptr<ScaledCopies> scaled_;
    std::unique_ptr<TextRenderer> text_;
    std::vector<std::string> fontWarnings_;
    std::shared_ptr<const void> alive_;  // expires with this object: see SdlTexture
    // Pictures by a hash of their bytes: the same picture read from two folders (the loading
    // screen's and the game's) is decoded and kept once while both are in use.
    std::unordered_map<std::uint64_t, std::weak_ptr<SdlTexture>> byContent_;
};

}  // namespace zs::platform::render
