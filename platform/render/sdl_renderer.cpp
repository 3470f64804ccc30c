// SdlRenderer: frames, clip stack, shapes, pictures and text on an SDL_Renderer.
#include "platform/render/sdl_renderer.hpp"

#include "platform/render/font_set.hpp"
#include "platform/render/pixel_fill.hpp"
#include "platform/render/radial_picture.hpp"
#include "platform/render/scaled_copies.hpp"
#include "platform/render/sdl_texture.hpp"
#include "platform/render/shape_textures.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/render/texture_draw.hpp"

#include <algorithm>
#include <cmath>

namespace zs::platform::render {
namespace {

// Draws frames onto an SDL_Renderer within area_, either whole or part by part on a target that
// keeps its pixels. Two kinds of work are put off: clearing a part (partClear_) and drawing discs
// around one centre (heldDiscs_). CatchUp carries out both, so it has to run before anything else
// is drawn over them. clips_ holds clips already intersected with those below, with the part
// itself at the bottom in a partial frame. Plain fills are written straight into the target's
// pixels where possible, after SDL's queue is flushed; other shapes and pictures are copied from
// textures.
Uint8 Channel(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0F, 1.0F) * 255.0F)); }

SDL_FRect WholeTexture(const Texture& texture, const ImageSource& source)
{
    if (source.source.Empty()) {
        return {0.0F, 0.0F, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    }
    return {source.source.x, source.source.y, source.source.w, source.source.h};
}

// Turned shapes and sweeps get a mask of their own; plain and band-filled ones are sliced.
bool NeedsTurnedShape(const Paint& paint)
{
    return paint.rotation != 0.0F || paint.fill.method == FillMethod::Radial360;
}

// A software renderer's texture filled by converting the decoded pixels straight into it: SDL's
// own way converts into a temporary copy first, which for a full-screen picture is 8 MB more at
// the peak. Paletted and colour-keyed pictures are left to SDL. Opaque pictures too take ARGB:
// SDL blends an XRGB picture onto an XRGB target by a slow general path.
TexturePtr ConvertedInPlace(SDL_Renderer* sdl, SDL_Surface& surface)
{
    if (SDL_ISPIXELFORMAT_INDEXED(surface.format->format) || SDL_HasColorKey(&surface) == SDL_TRUE) {
        return nullptr;
    }
    const Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    TexturePtr texture(SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h));
    void* pixels = nullptr;
    int pitch = 0;
    // Any failure here gives null, and LoadTexture then lets SDL build the texture.
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
        return nullptr;
    }
    // The locked pixels have a pitch of their own, which need not be the surface's, so both are
    // passed.
    const bool converted = SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels,
                                             surface.pitch, format, pixels, pitch) == 0;
    SDL_UnlockTexture(texture.get());
    return converted ? std::move(texture) : nullptr;
}

RectF ToRectF(const SDL_Rect& r)
{
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl)
    : sdl_(sdl), shapes_(std::make_unique<ShapeTextures>(sdl)), scaled_(std::make_unique<ScaledCopies>(sdl)),
      alive_(std::make_shared<int>(0))
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    // Until SetDrawArea is called, the drawing area is the whole output.
    area_ = {0, 0, w, h};
}

SdlRenderer::~SdlRenderer() = default;

// Only a missing SDL renderer gives null. When the fonts do not load, the renderer is still
// returned, with a text renderer that holds no font set; this is why the font methods below check
// Fonts() for null.
std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Renderer* sdl, const FontFiles& fonts, std::string& fontError)
{
    if (sdl == nullptr) {
        fontError = "no SDL renderer";
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(sdl));
    std::unique_ptr<FontSet> set = FontSet::Load(fonts, fontError);
    if (set) {
        // Copied now, because the set moves into the text renderer next.
        renderer->fontWarnings_ = set->Warnings();
    }
    renderer->text_ = std::make_unique<TextRenderer>(sdl, std::move(set));
    return renderer;
}

std::vector<std::string> SdlRenderer::FontWarnings() const { return fontWarnings_; }

void SdlRenderer::SetDrawArea(const SDL_Rect& area) { area_ = area; }

Vec2 SdlRenderer::OutputSize() const { return {static_cast<float>(area_.w), static_cast<float>(area_.h)}; }

void SdlRenderer::BeginFrame(Color clear)
{
    // Work still put off belongs to the old clips, so it is done before they are cleared.
    CatchUp();
    radialTables_.Forget();
    partClear_.reset();
    baseClips_ = 0;
    partial_ = false;
    clips_.clear();
    SDL_RenderSetViewport(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    // The whole target takes the colour of the bars, then the area alone takes the clear colour;
    // without a bar colour both are the same.
    const Color bars = bars_.value_or(clear);
    SDL_SetRenderDrawColor(sdl_, Channel(bars.r), Channel(bars.g), Channel(bars.b), 255);
    SDL_RenderClear(sdl_);
    SDL_RenderSetViewport(sdl_, &area_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    // Counted from the viewport's corner, not the window's, hence the zero origin.
    const SDL_Rect all{0, 0, area_.w, area_.h};
    SDL_RenderFillRect(sdl_, &all);
}

void SdlRenderer::BeginFrame(Color clear, const RectF& area)
{
    CatchUp();
    // Without kept pixels the rest of the picture would be missing, so the whole frame is drawn.
    if (!keepsPixels_) {
        BeginFrame(clear);
        return;
    }
    radialTables_.Forget();
    partsDrawn_.clear();
    // Set before BeginPart, which does nothing in a full frame.
    partial_ = true;
    BeginPart(clear, area);
}

void SdlRenderer::BeginPart(Color clear, const RectF& part)
{
    // The part before is finished while its clip is still at the bottom of the stack.
    CatchUp();
    if (!partial_) {
        return;
    }
    // The bottom clip is the previous part itself; it is noted so that EndFrame can show all parts
    // together.
    if (!clips_.empty()) {
        partsDrawn_.push_back(clips_.front());
    }
    clips_.clear();
    SDL_RenderSetViewport(sdl_, &area_);
    const SDL_Rect px = PixelRect(part);
    SDL_Rect inside{0, 0, 0, 0};
    const SDL_Rect all{0, 0, area_.w, area_.h};
    // A part outside the area becomes an empty clip, not a missing one: ClippedAway then holds
    // back the draws, where an empty stack would let them cover everything.
    if (SDL_IntersectRect(&px, &all, &inside) == SDL_FALSE) {
        inside = {0, 0, 0, 0};
    }
    clips_.push_back(inside);
    // PopClip stops at this depth, so surplus pops cannot let drawing out of the part.
    baseClips_ = 1;
    ApplyClip();
    // Cleared when something is drawn: often the first draw paints the whole part opaque anyway.
    partClear_ = Color{clear.r, clear.g, clear.b, 1.0F};
}

void SdlRenderer::CatchUp()
{
    if (partClear_) {
        const Color clear = *partClear_;
        partClear_.reset();
        // The bottom clip, not the top one: a smaller clip may have been pushed since BeginPart,
        // and the whole part still has to be cleared.
        const SDL_Rect part = clips_.empty() ? SDL_Rect{0, 0, area_.w, area_.h} : clips_.front();
        if (!FillOwnPixels(part, clear, part)) {
            // SDL's clip may be a smaller, inner one at this point; it is widened to the part for
            // the clear, and ApplyClip then brings the inner one back.
            SDL_RenderSetClipRect(sdl_, &part);
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
            SDL_RenderFillRect(sdl_, &part);
            ApplyClip();
        }
    }
    // After the clear, since the held discs lie on top of it.
    DrawHeldDiscs();
}

// Tells whether a fill hides every pixel of the current part, so that clearing it first would be
// wasted. A clip pushed inside the part, a translucent colour, a turn or a partial fill would each
// leave some of the old pixels visible.
bool SdlRenderer::CoversPart(const RectF& rect, const Paint& paint) const
{
    if (clips_.size() != baseClips_ || clips_.empty() || paint.color.a < 1.0F || paint.rotation != 0.0F ||
        paint.fill != FillStyle{}) {
        return false;
    }
    const SDL_Rect px = PixelRect(rect);
    const SDL_Rect& part = clips_.front();
    // Equal edges count as covered: a part at 100,100 of 200 x 50 is covered by a rectangle at
    // 90,100 of 210 x 50, as both end at 300,150.
    return px.x <= part.x && px.y <= part.y && px.x + px.w >= part.x + part.w && px.y + px.h >= part.y + part.h;
}

void SdlRenderer::EndFrame()
{
    // A part in which nothing was drawn is still waiting for its clear here, and the last discs
    // may still be held.
    CatchUp();
    if (!clips_.empty()) {
        partsDrawn_.push_back(clips_.front());
    }
    clips_.clear();
    baseClips_ = 0;
    SDL_RenderSetClipRect(sdl_, nullptr);
    // SDL re-measures touch fingers against the renderer's viewport as events arrive; between
    // frames it is the whole window, so fingers stay fractions of the window, as the letterbox
    // (which takes the bars off itself) expects.
    SDL_RenderSetViewport(sdl_, nullptr);
    if (partial_ && presentWindow_ != nullptr) {
        // Only the parts drawn go to the screen: the rest of the window's pixels did not change.
        SDL_RenderFlush(sdl_);
        // Parts are counted from the drawing area's corner, the window's surface from its own.
        for (SDL_Rect& part : partsDrawn_) {
            part.x += area_.x;
            part.y += area_.y;
        }
        // Parts that BeginPart cut down to nothing have no pixels to show.
        std::erase_if(partsDrawn_, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
        if (!partsDrawn_.empty()) {
            SDL_UpdateWindowSurfaceRects(presentWindow_, partsDrawn_.data(), static_cast<int>(partsDrawn_.size()));
        }
    } else {
        SDL_RenderPresent(sdl_);
    }
    partsDrawn_.clear();
    partial_ = false;
}

bool SdlRenderer::ClippedAway() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

SDL_Rect SdlRenderer::CurrentClip() const { return clips_.empty() ? SDL_Rect{0, 0, area_.w, area_.h} : clips_.back(); }

void SdlRenderer::ApplyClip() { SDL_RenderSetClipRect(sdl_, clips_.empty() ? nullptr : &clips_.back()); }

// Needs no CatchUp: held discs keep their own clip in heldClip_, and a pending clear uses the
// bottom of the stack, which a push leaves alone.
void SdlRenderer::PushClip(const RectF& rect)
{
    SDL_Rect r = PixelRect(rect);
    if (!clips_.empty()) {
        SDL_Rect both{0, 0, 0, 0};
        if (SDL_IntersectRect(&clips_.back(), &r, &both) == SDL_FALSE) {
            // An empty clip is pushed all the same, so that the matching PopClip removes this
            // entry and not the outer one.
            both = {0, 0, 0, 0};
        }
        r = both;
    }
    clips_.push_back(r);
    ApplyClip();
}

void SdlRenderer::PopClip()
{
    if (clips_.size() > baseClips_) {
        clips_.pop_back();
    }
    ApplyClip();
}

// Draws the whole shape under a clip cut to the filled band, so the shape keeps its size and only
// a part of it shows. With f.x 0 and f.w 0.25, a rectangle 200 wide at x 40 shows from 40 to 90.
// Other fill methods are drawn without a clip of their own.
template <typename Draw>
void SdlRenderer::WithBandFill(const RectF& rect, const FillStyle& fill, Draw draw)
{
    if (fill.method != FillMethod::Horizontal && fill.method != FillMethod::Vertical) {
        draw();
        return;
    }
    const FillFraction f = FillCrop(fill);
    if (f.w <= 0.0F || f.h <= 0.0F) {
        return;
    }
    PushClip({rect.x + f.x * rect.w, rect.y + f.y * rect.h, rect.w * f.w, rect.h * f.h});
    // The band may lie wholly outside the outer clip; the draw is then skipped, but the clip is
    // still popped.
    if (!ClippedAway()) {
        draw();
    }
    PopClip();
}

void SdlRenderer::FillPixels(const SDL_Rect& rect, Color color)
{
    if (rect.w <= 0 || rect.h <= 0 || FillOwnPixels(rect, color, CurrentClip())) {
        return;
    }
    // An opaque colour replaces what is below, so it is written without the cost of blending.
    SDL_SetRenderDrawBlendMode(sdl_, color.a >= 1.0F ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderFillRect(sdl_, &rect);
}

// Writes the fill into the target's own pixels. True means that nothing is left to do, also when
// the clip hides all of it; false means that nothing was written and the caller has to fill
// through SDL.
bool SdlRenderer::FillOwnPixels(const SDL_Rect& rect, Color color, const SDL_Rect& clip)
{
    SDL_Surface* surface = keepsPixels_ && pixelSurface_ ? pixelSurface_() : nullptr;
    // The loops below write 32-bit XRGB values without locking, so a surface of another format, or
    // one that must be locked, is left to SDL.
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_XRGB8888 || SDL_MUSTLOCK(surface)) {
        return false;
    }
    const SDL_Rect all{0, 0, area_.w, area_.h};
    SDL_Rect inside{0, 0, 0, 0};
    SDL_Rect shown{0, 0, 0, 0};
    if (SDL_IntersectRect(&rect, &clip, &inside) == SDL_FALSE ||
        SDL_IntersectRect(&inside, &all, &shown) == SDL_FALSE) {
        return true;
    }
    const Uint8 r = Channel(color.r);
    const Uint8 g = Channel(color.g);
    const Uint8 b = Channel(color.b);
    const Uint8 a = Channel(color.a);
    // SDL's streaming stores are the quicker way to fill much more than the caches hold (a whole
    // large picture), when what is drawn next could not find those pixels there anyway.
    constexpr long kLargeFill = 1536L * 1024L;
    // The limit is 1,572,864 pixels: an opaque 1080 x 1920 fill (2,073,600) goes to SDL, one of
    // 1080 x 1400 (1,512,000) stays here. Translucent fills stay here at any size.
    if (a == 255 && static_cast<long>(shown.w) * shown.h > kLargeFill) {
        return false;
    }
    const Uint32 value = SDL_MapRGBA(surface->format, r, g, b, 255);
    // SDL may hold earlier draws in its queue: they must reach the pixels first.
    SDL_RenderFlush(sdl_);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    // SDL gives the pitch in bytes; the row pointer steps in pixels of four bytes.
    const int pitch = surface->pitch / 4;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        // SDL's viewport does not apply to direct writes, so the area's offset is added by hand:
        // with area_.x 100 and shown.x 10 the row starts in column 110.
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(area_.y + y) * pitch + area_.x + shown.x;
        if (a == 255) {
            FillRow(row, shown.w, value);
        } else {
            BlendRow(row, shown.w, r, g, b, a);
        }
    }
    return true;
}

void SdlRenderer::FillRect(const RectF& rect, const Paint& paint)
{
    // Has to come before CatchUp, which would carry out the very clear that is saved here.
    if (partClear_ && heldDiscs_.empty() && CoversPart(rect, paint)) {
        partClear_.reset();  // painted over whole at once
    }
    CatchUp();
    if (ClippedAway() || rect.Empty() || paint.color.a <= 0.0F) {
        return;
    }
    if (NeedsTurnedShape(paint)) {
        DrawTurnedShape(rect, 0.0F, false, paint);
        return;
    }
    WithBandFill(rect, paint.fill, [&] { FillPixels(PixelRect(rect), paint.color); });
}

// Builds the shape from four corner pieces and three plain bands, so only the corners need a
// texture, and one texture serves rectangles of any size with that radius. The caller keeps the
// radius at no more than half the shorter side; otherwise the corners would overlap.
void SdlRenderer::DrawRoundedSlices(const SDL_Rect& r, int radius, Color color)
{
    SDL_Texture* corner = shapes_->Corner(radius);
    if (corner == nullptr) {
        return;
    }
    SetTint(corner, color);
    const int x1 = r.x + r.w - radius;
    const int y1 = r.y + r.h - radius;
    // The corner texture is read as a square of twice the radius, one quarter for each corner.
    const SDL_Rect quarters[4] = {{0, 0, radius, radius},
                                  {radius, 0, radius, radius},
                                  {0, radius, radius, radius},
                                  {radius, radius, radius, radius}};
    const SDL_Rect places[4] = {
        {r.x, r.y, radius, radius}, {x1, r.y, radius, radius}, {r.x, y1, radius, radius}, {x1, y1, radius, radius}};
    for (int i = 0; i < 4; ++i) {
        SDL_RenderCopy(sdl_, corner, &quarters[i], &places[i]);
    }
    // The bands overlap neither the corners nor each other, so a translucent colour is blended
    // just once everywhere. At 100 x 60 with radius 10 they are 80 x 10, 100 x 40 and 80 x 10.
    // When the radius is half the height, the middle one is empty and FillPixels skips it.
    FillPixels({r.x + radius, r.y, r.w - 2 * radius, radius}, color);
    FillPixels({r.x, r.y + radius, r.w, r.h - 2 * radius}, color);
    FillPixels({r.x + radius, y1, r.w - 2 * radius, radius}, color);
}

void SdlRenderer::FillRoundedRect(const RectF& rect, float radius, const Paint& paint)
{
    CatchUp();
    if (ClippedAway() || rect.Empty() || paint.color.a <= 0.0F) {
        return;
    }
    const SDL_Rect px = PixelRect(rect);
    // Limited to half the shorter side: a radius of 40 on 100 x 30 pixels becomes 15.
    const int r = std::min(static_cast<int>(std::lround(radius)), std::min(px.w, px.h) / 2);
    if (r < 1) {
        FillRect(rect, paint);
        return;
    }
    if (NeedsTurnedShape(paint)) {
        DrawTurnedShape(rect, static_cast<float>(r), false, paint);
        return;
    }
    WithBandFill(rect, paint.fill, [&] { DrawRoundedSlices(px, r, paint.color); });
}

void SdlRenderer::StrokeRoundedRect(const RectF& rect, float radius, float thickness, const Paint& paint)
{
    CatchUp();
    if (ClippedAway() || rect.Empty() || paint.color.a <= 0.0F || thickness <= 0.0F) {
        return;
    }
    const SDL_Rect px = PixelRect(rect);
    // The check above looks at the given size, this one at the whole pixels it comes to; a texture
    // needs at least one each way.
    if (px.w <= 0 || px.h <= 0) {
        return;
    }
    // Asked for at its size on screen, so the outline is copied 1:1 and its thickness is not
    // scaled.
    SDL_Texture* ring = shapes_->Ring(px.w, px.h, radius, thickness);
    DrawTexture({sdl_}, ring, {0.0F, 0.0F, static_cast<float>(px.w), static_cast<float>(px.h)}, ToRectF(px),
                Paint{paint.color});
}

void SdlRenderer::FillEllipse(const RectF& rect, const Paint& paint)
{
    CatchUp();
    if (ClippedAway() || rect.Empty() || paint.color.a <= 0.0F) {
        return;
    }
    const SDL_Rect px = PixelRect(rect);
    if (px.w <= 0 || px.h <= 0) {
        return;
    }
    if (NeedsTurnedShape(paint)) {
        DrawTurnedShape(rect, 0.0F, true, paint);
        return;
    }
    SDL_Texture* shape = shapes_->Shape(px.w, px.h, 0.0F, true);
    DrawTexture({sdl_}, shape, {0.0F, 0.0F, static_cast<float>(px.w), static_cast<float>(px.h)}, ToRectF(px), paint);
}

void SdlRenderer::DrawTurnedShape(const RectF& rect, float radius, bool ellipse, const Paint& paint)
{
    const SDL_Rect px = PixelRect(rect);
    if (px.w <= 0 || px.h <= 0) {
        return;
    }
    // Brought into 0 to 360 so that equal turns ask for the same mask: -90 becomes 270, and 450
    // becomes 90.
    float turn = std::fmod(paint.rotation, 360.0F);
    turn = turn < 0.0F ? turn + 360.0F : turn;
    int w = 0;
    int h = 0;
    SDL_Texture* mask = shapes_->Turned({px.w, px.h, radius, ellipse, turn, paint.fill}, w, h);
    if (mask == nullptr) {
        return;
    }
    SetTint(mask, paint.color);
    // The mask has a size of its own, so it is placed by the shape's centre and not its corner. A
    // shape at 100,100 of 40 x 20 has its centre at 120,110; a mask of 20 x 40 then goes to
    // 110,90.
    const float cx = static_cast<float>(px.x) + static_cast<float>(px.w) * 0.5F;
    const float cy = static_cast<float>(px.y) + static_cast<float>(px.h) * 0.5F;
    const SDL_Rect dst{static_cast<int>(std::lround(cx - static_cast<float>(w) * 0.5F)),
                       static_cast<int>(std::lround(cy - static_cast<float>(h) * 0.5F)), w, h};
    SDL_RenderCopy(sdl_, mask, nullptr, &dst);
}

void SdlRenderer::DrawImage(const Texture& texture, const RectF& dst, const Paint& paint, const ImageSource& source)
{
    // A texture of another kind, such as a RecordedTexture, has no SDL handle and draws nothing.
    const auto* sdlTexture = dynamic_cast<const SdlTexture*>(&texture);
    if (sdlTexture == nullptr || ClippedAway() || dst.Empty() || paint.color.a <= 0.0F) {
        return;
    }
    // Tried before CatchUp, so that a disc can join those already held instead of forcing them
    // out.
    if (source.radial && DrawRadialPicture(*sdlTexture, dst, paint, source)) {
        return;
    }
    CatchUp();
    const SDL_FRect src = WholeTexture(texture, source);
    // Only a software target that keeps its pixels redraws parts of a picture through copies (its
    // scaling re-rounds a clipped source); a GPU clips without touching the source, and elsewhere
    // SDL scales directly.
    const CopyTarget target{sdl_, keepsPixels_ && pixelSurface_ ? scaled_.get() : nullptr, texture.Serial()};
    if (!source.Sliced()) {
        DrawTexture(target, sdlTexture->Handle(), src, dst, paint);
        return;
    }
    // DrawSliced is given no paint, so the tint is set on the texture beforehand and a band fill
    // is done by the clip.
    SetTint(sdlTexture->Handle(), paint.color);
    WithBandFill(dst, paint.fill, [&] { DrawSliced(target, sdlTexture->Handle(), src, dst, source); });
}

// Holds the picture back as a disc instead of drawing it; DrawHeldDiscs blends it later. False
// means that it was not taken and has to be drawn from its texture. The paint's rotation is not
// looked at, since a picture that is the same at every angle does not change when turned.
bool SdlRenderer::DrawRadialPicture(const SdlTexture& texture, const RectF& dst, const Paint& paint,
                                    const ImageSource& source)
{
    const FillFraction shown = FillCrop(paint.fill);
    // One radius stands for the full circle, so a picture that is only partly filled cannot be
    // drawn this way.
    const bool whole = paint.fill.method != FillMethod::Radial360 && shown.w >= 1.0F && shown.h >= 1.0F;
    if (!keepsPixels_ || !pixelSurface_ || !texture.Radial() || !source.source.Empty() || source.Sliced() || !whole ||
        std::abs(dst.w - dst.h) > 1.0F) {
        return false;
    }
    SDL_Surface* surface = pixelSurface_();
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_XRGB8888) {
        return false;
    }
    const SDL_Rect clip = CurrentClip();
    // Discs are written straight to the surface, so they are placed in its coordinates, while the
    // clip stays relative to the area until DrawHeldDiscs.
    const RectF placed{dst.x + static_cast<float>(area_.x), dst.y + static_cast<float>(area_.y), dst.w, dst.h};
    // Rings around one centre, drawn one after the other (the ripple's), are blended in one pass.
    if (!heldDiscs_.empty() &&
        (!SameCentre(heldDiscs_.front().disc.dst, placed) || SDL_RectEquals(&clip, &heldClip_) == SDL_FALSE)) {
        CatchUp();
    }
    heldClip_ = clip;
    const std::array<std::uint8_t, 4> tint{Channel(paint.color.r), Channel(paint.color.g), Channel(paint.color.b),
                                           Channel(paint.color.a)};
    // The shared pointer beside the disc keeps the profile alive if the texture is released before
    // the disc is drawn.
    heldDiscs_.push_back({{placed, texture.Radial().get(), tint}, texture.Radial()});
    return true;
}

void SdlRenderer::DrawHeldDiscs()
{
    if (heldDiscs_.empty()) {
        return;
    }
    discScratch_.clear();
    for (const HeldDisc& held : heldDiscs_) {
        discScratch_.push_back(held.disc);
    }
    SDL_Surface* surface = pixelSurface_();
    // SDL may hold earlier draws in its queue: they must reach the pixels first.
    SDL_RenderFlush(sdl_);
    if (surface == nullptr || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) {
        heldDiscs_.clear();
        return;
    }
    PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
    // Moves the clip to surface coordinates and keeps it inside the area. With the area at x 100
    // and 500 wide, a clip from -20 with width 300 becomes 100 to 380.
    target.clipX0 = area_.x + std::max(heldClip_.x, 0);
    target.clipY0 = area_.y + std::max(heldClip_.y, 0);
    target.clipX1 = area_.x + std::min(heldClip_.x + heldClip_.w, area_.w);
    target.clipY1 = area_.y + std::min(heldClip_.y + heldClip_.h, area_.h);
    DrawRadials(target, discScratch_, &radialTables_);
    // Only now: the held profiles keep the scratch list's pointers valid while it is drawn.
    heldDiscs_.clear();
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
}

void SdlRenderer::DrawText(const TextBlock& text, const RectF& box)
{
    CatchUp();
    if (!ClippedAway()) {
        const SDL_Rect clip = CurrentClip();
        text_->Draw(text, box,
                    {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                     static_cast<float>(clip.h)});
    }
}

std::size_t SdlRenderer::CachedTextLines() const { return text_->CachedLines(); }

void SdlRenderer::AwaitCjkFont(std::function<void()> wanted)
{
    // Without a font set nothing can ask for the font, so the callback is dropped uncalled.
    if (FontSet* fonts = text_->Fonts()) {
        fonts->AwaitCjk(std::move(wanted));
    }
}

bool SdlRenderer::AddCjkFont(std::vector<std::uint8_t> bytes)
{
    FontSet* fonts = text_->Fonts();
    if (fonts == nullptr || !fonts->AddCjk(std::move(bytes))) {
        return false;
    }
    // Text kept so far was made without this font, so it is dropped once the font is in.
    text_->Forget();
    return true;
}

void SdlRenderer::CjkFontFailed()
{
    if (FontSet* fonts = text_->Fonts()) {
        fonts->CjkFailed();
    }
}

TextMetrics SdlRenderer::MeasureText(const TextBlock& text, float maxWidth) { return text_->Measure(text, maxWidth); }

FontMetrics SdlRenderer::MeasureFont(float size, bool bold) { return text_->FontMetrics(size, bold); }

// Gives equal bytes the same texture for as long as someone holds it. The key is a 64-bit hash of
// the length and every byte, so the same picture loaded twice is decoded and stored once.
std::shared_ptr<Texture> SdlRenderer::LoadTexture(std::span<const std::uint8_t> bytes)
{
    std::uint64_t key = 14695981039346656037ULL ^ bytes.size();
    for (const std::uint8_t b : bytes) {
        key = (key ^ b) * 1099511628211ULL;
    }
    if (const auto found = byContent_.find(key); found != byContent_.end()) {
        // The map holds weak references and keeps no texture alive. Once the last user has let go,
        // the lock fails, the stale entry is removed and the picture is decoded again.
        if (std::shared_ptr<SdlTexture> kept = found->second.lock()) {
            return kept;
        }
        byContent_.erase(found);
    }
    SurfacePtr surface = DecodeImage(bytes);
    if (!surface) {
        return nullptr;
    }
    // The direct conversion is only for a target with a pixel surface; where it does not apply or
    // fails, SDL makes the texture from the decoded surface.
    TexturePtr texture = pixelSurface_ ? ConvertedInPlace(sdl_, *surface) : nullptr;
    if (!texture) {
        texture.reset(SDL_CreateTextureFromSurface(sdl_, surface.get()));
    }
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    auto made = std::make_shared<SdlTexture>(std::move(texture), surface->w, surface->h, alive_);
    if (pixelSurface_) {
        // Taken while the decoded pixels are still at hand, as the surface is freed on return. A
        // texture loaded while pixelSurface_ is not set gets no profile, and DrawRadialPicture
        // then refuses it.
        made->SetRadial(MiddleRowProfile(*surface));
    }
    byContent_[key] = made;
    return made;
}

}  // namespace zs::platform::render
