// Texture copies with fill, rotation and nine-slice on SDL_Renderer.
#include "platform/render/texture_draw.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zs::platform::render {
namespace {

// Draws a texture whole, partly filled, rotated or as nine slices. DrawTexture sends a radial fill
// to DrawRadial, which textures the triangles of RadialFan; other fills crop source and target by
// the same FillCrop fractions. Unrotated pieces and slices are snapped to whole pixels and go
// through Copy, while rotated ones go straight to SDL. The tint is state held by the texture:
// DrawTexture sets it before copying, but DrawSliced sets none, so a caller that wants one calls
// SetTint first.
Uint8 Channel(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0F, 1.0F) * 255.0F)); }

// The boundary point of rect in the direction theta (degrees clockwise from straight up).
Vec2 BoundaryPoint(const RectF& rect, float thetaDeg)
{
    const float t = thetaDeg * std::numbers::pi_v<float> / 180.0F;
    const float dx = std::sin(t);
    const float dy = -std::cos(t);
    const float hw = rect.w * 0.5F;
    const float hh = rect.h * 0.5F;
    // sx and sy are the distances along the ray to the vertical and horizontal edges, and the
    // nearer one is where it leaves the rectangle. In a 100 by 50 rectangle at 45 degrees they are
    // about 70.7 and 35.4, so the point lies on the top edge, 25 right of and 25 above the centre.
    // A ray parallel to an edge pair gets 1e30, so the other pair decides.
    const float sx = std::abs(dx) > 1e-6F ? hw / std::abs(dx) : 1e30F;
    const float sy = std::abs(dy) > 1e-6F ? hh / std::abs(dy) : 1e30F;
    const float s = std::min(sx, sy);
    const Vec2 c = rect.Center();
    return {c.x + dx * s, c.y + dy * s};
}

float Wrap360(float deg)
{
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    float d = std::fmod(deg, 360.0F);
    return d < 0.0F ? d + 360.0F : d;
}

void DrawRadial(SDL_Renderer* renderer, SDL_Texture* texture, SDL_FRect src, const RectF& dst, const Paint& paint)
{
    const std::vector<Vec2> fan = RadialFan(dst, paint.fill);
    if (fan.size() < 3) {
        return;
    }
    int tw = 1;
    int th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Color color{Channel(paint.color.r), Channel(paint.color.g), Channel(paint.color.b),
                          Channel(paint.color.a)};
    auto vertex = [&](Vec2 p) {
        // Maps the point's share of dst to source pixels, then to the 0..1 range of the whole
        // texture. A point 25 into a 100 wide dst, with src.x 10, src.w 40 and a texture 200 wide,
        // gives (10 + 10) / 200 = 0.1.
        const float u = (src.x + (p.x - dst.x) / dst.w * src.w) / static_cast<float>(tw);
        const float v = (src.y + (p.y - dst.y) / dst.h * src.h) / static_cast<float>(th);
        return SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{u, v}};
    };
    std::vector<SDL_Vertex> triangles;
    triangles.reserve((fan.size() - 2) * 3);
    // Each triangle joins the centre to two neighbouring boundary points, so n points make n - 2
    // triangles.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        triangles.push_back(vertex(fan[0]));
        triangles.push_back(vertex(fan[i]));
        triangles.push_back(vertex(fan[i + 1]));
    }
    // The vertices already carry the tint, so the texture's own modulation is set to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer, texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

}  // namespace

// Rounds the edges, not the size: x 0.4 with width 10.2 covers 0 to 11, and a neighbour starting
// at 10.6 begins at 11. A negative size becomes 0.
SDL_Rect PixelRect(const RectF& rect)
{
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int y0 = static_cast<int>(std::lround(rect.y));
    const int x1 = static_cast<int>(std::lround(rect.x + rect.w));
    const int y1 = static_cast<int>(std::lround(rect.y + rect.h));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Origin 1 fills from the right or from the top, other values from the left or from the bottom. A
// quarter of a horizontal fill with origin 1 gives x 0.75 and w 0.25. Other methods show the whole
// rectangle.
FillFraction FillCrop(const FillStyle& fill)
{
    const float a = std::clamp(fill.amount, 0.0F, 1.0F);
    switch (fill.method) {
    case FillMethod::Horizontal:
        return fill.origin == 1 ? FillFraction{1.0F - a, 0.0F, a, 1.0F} : FillFraction{0.0F, 0.0F, a, 1.0F};
    case FillMethod::Vertical:
        return fill.origin == 1 ? FillFraction{0.0F, 0.0F, 1.0F, a} : FillFraction{0.0F, 1.0F - a, 1.0F, a};
    default: return {};
    }
}

void SetTint(SDL_Texture* texture, Color color)
{
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

std::vector<Vec2> RadialFan(const RectF& rect, const FillStyle& fill)
{
    const float sweep = std::clamp(fill.amount, 0.0F, 1.0F) * 360.0F;
    if (sweep <= 0.0F || rect.Empty()) {
        return {};
    }
    // Origins count quarter turns clockwise from the top: 0 top, 1 right, 2 bottom, 3 left. The
    // double remainder brings negative values into range, so -1 means 3.
    const float start = static_cast<float>(((fill.origin % 4) + 4) % 4) * 90.0F;
    const float dir = fill.clockwise ? 1.0F : -1.0F;
    std::vector<float> steps{0.0F, sweep};
    const Vec2 c = rect.Center();
    // Corners inside the sweep must be fan points, or a straight edge between two sides would cut
    // them off. For a square half filled clockwise from the top, the steps become 0, 45, 135 and
    // 180; the corners at 225 and 315 are left out.
    for (const Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.Right(), rect.y}, Vec2{rect.Right(), rect.Bottom()},
                              Vec2{rect.x, rect.Bottom()}}) {
        const float theta = std::atan2(corner.x - c.x, -(corner.y - c.y)) * 180.0F / std::numbers::pi_v<float>;
        const float s = Wrap360(dir * (theta - start));
        // Strict on both sides, since the two ends are in steps already and would be doubled.
        if (s > 0.0F && s < sweep) {
            steps.push_back(s);
        }
    }
    std::sort(steps.begin(), steps.end());
    std::vector<Vec2> fan{c};
    for (const float s : steps) {
        fan.push_back(BoundaryPoint(rect, start + dir * s));
    }
    return fan;
}

}  // namespace zs::platform::render

namespace zs::platform::render {
namespace {

SDL_Rect SourceRect(SDL_FRect src) { return PixelRect(RectF{src.x, src.y, src.w, src.h}); }

void Copy(const CopyTarget& target, SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& dst)
{
    if (target.scaled != nullptr) {
        target.scaled->Copy(texture, target.serial, part, dst);
    } else {
        SDL_RenderCopy(target.renderer, texture, &part, &dst);
    }
}

}  // namespace

void DrawTexture(const CopyTarget& target, SDL_Texture* texture, SDL_FRect src, const RectF& dst, const Paint& paint)
{
    SDL_Renderer* renderer = target.renderer;
    if (texture == nullptr || dst.Empty() || paint.color.a <= 0.0F) {
        return;
    }
    if (paint.fill.method == FillMethod::Radial360) {
        DrawRadial(renderer, texture, src, dst, paint);
        return;
    }
    const FillFraction f = FillCrop(paint.fill);
    if (f.w <= 0.0F || f.h <= 0.0F) {
        return;
    }
    const RectF shown{dst.x + f.x * dst.w, dst.y + f.y * dst.h, dst.w * f.w, dst.h * f.h};
    const SDL_Rect part = SourceRect({src.x + f.x * src.w, src.y + f.y * src.h, src.w * f.w, src.h * f.h});
    // A thin fill can round to no source pixels at all, and then nothing is drawn.
    if (part.w <= 0 || part.h <= 0) {
        return;
    }
    SetTint(texture, paint.color);
    if (paint.rotation == 0.0F) {
        Copy(target, texture, part, PixelRect(shown));
        return;
    }
    const SDL_FRect fd{shown.x, shown.y, shown.w, shown.h};
    // SDL takes the pivot relative to the target's corner. Using the centre of the full dst keeps
    // a partly filled picture turning about the same point as a full one: for the right quarter of
    // a 200 wide dst it is 100 - 150 = -50, outside the shown part.
    const SDL_FPoint pivot{dst.Center().x - shown.x, dst.Center().y - shown.y};
    SDL_RenderCopyExF(renderer, texture, &part, &fd, paint.rotation, &pivot, SDL_FLIP_NONE);
}

void DrawSliced(const CopyTarget& target, SDL_Texture* texture, SDL_FRect src, const RectF& dst,
                const ImageSource& slices)
{
    if (texture == nullptr || dst.Empty()) {
        return;
    }
    float dl = slices.sliceLeft * slices.sliceScale;
    float dr = slices.sliceRight * slices.sliceScale;
    float dt = slices.sliceTop * slices.sliceScale;
    float db = slices.sliceBottom * slices.sliceScale;
    // Borders wider than the picture shrink together, as a pill made of two caps does.
    if (dl + dr > dst.w && dl + dr > 0.0F) {
        // Two borders of 20 in a width of 30 are scaled by 0.75 to 15 each, which leaves no middle
        // column. Only the target borders shrink; the source cuts stay, so whole caps are squeezed
        // and not cropped.
        const float k = dst.w / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (dt + db > dst.h && dt + db > 0.0F) {
        const float k = dst.h / (dt + db);
        dt *= k;
        db *= k;
    }
    const float sx[4] = {src.x, src.x + slices.sliceLeft, src.x + src.w - slices.sliceRight, src.x + src.w};
    const float sy[4] = {src.y, src.y + slices.sliceTop, src.y + src.h - slices.sliceBottom, src.y + src.h};
    const float dx[4] = {dst.x, dst.x + dl, dst.Right() - dr, dst.Right()};
    const float dy[4] = {dst.y, dst.y + dt, dst.Bottom() - db, dst.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect s = SourceRect({sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]});
            const SDL_Rect d = PixelRect({dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
            // Borders of zero, or a middle squeezed away, leave empty cells in the grid, which are
            // skipped.
            if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) {
                Copy(target, texture, s, d);
            }
        }
    }
}

}  // namespace zs::platform::render
