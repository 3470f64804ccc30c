// Drawing one texture with a tint, a partial fill, a rotation or nine-slice borders.
//
// Index
//   PixelRect        a rectangle snapped to whole pixels (edges rounded, so neighbours never overlap)
//   FillCrop         the part of a rectangle a horizontal or vertical fill shows, as a fraction
//   DrawTexture      a texture (or its source part) into dst, honouring paint's fill and rotation
//   DrawSliced       a nine-slice picture; its fill is applied through the clip rectangle
//   RadialFan        the triangle fan of a 360-degree fill (points on the rectangle, centre first)
#pragma once

#include "platform/render/draw_types.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scaled_copies.hpp"

#include <SDL.h>

#include <vector>

namespace zs::platform::render {

SDL_Rect PixelRect(const RectF& rect);

// Fractions (0..1) of width and height left and top of the shown part, and its share of each.
struct FillFraction {
    float x = 0.0F;
    float y = 0.0F;
    float w = 1.0F;
    float h = 1.0F;
};
FillFraction FillCrop(const FillStyle& fill);

void SetTint(SDL_Texture* texture, Color color);

// Where unturned copies go: with `scaled`, a copy that changes the size is drawn through a kept
// scaled copy (pixels that do not depend on the clip); `serial` names the texture's pixels.
struct CopyTarget {
    SDL_Renderer* renderer = nullptr;
    ScaledCopies* scaled = nullptr;
    std::uint64_t serial = 0;
};

// src is in texture pixels; texture size is needed for the radial fill's coordinates.
void DrawTexture(const CopyTarget& target, SDL_Texture* texture, SDL_FRect src, const RectF& dst, const Paint& paint);
void DrawSliced(const CopyTarget& target, SDL_Texture* texture, SDL_FRect src, const RectF& dst,
                const ImageSource& slices);

// Positions of a fan covering amount x 360 degrees of rect, centre first, then the boundary
// points in sweep order (including the corners passed); empty when nothing shows.
std::vector<Vec2> RadialFan(const RectF& rect, const FillStyle& fill);

}  // namespace zs::platform::render
