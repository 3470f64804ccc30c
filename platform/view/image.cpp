// Image: solid shapes and pictures, sliced, filled or keeping their aspect.
#include "platform/view/image.hpp"

#include <algorithm>

#include "platform/view/asset_source.hpp"
#include "platform/view/world.hpp"

namespace zs::platform {

namespace {

// The largest rectangle of the picture's proportions inside `r`, centred.
RectF FitAspect(const RectF& r, float pictureW, float pictureH)
{
    // Without a usable size the ratios below would divide by zero or mean nothing, so the
    // rectangle is returned as it is.
    if (pictureW <= 0 || pictureH <= 0 || r.Empty()) {
        return r;
    }
    // The smaller ratio makes both sides fit. A 50x50 picture in a 200x100 rectangle at (0, 0)
    // gets s = min(4, 2) = 2, so it is 100x100 at (50, 0).
    const float s = std::min(r.w / pictureW, r.h / pictureH);
    const float w = pictureW * s, h = pictureH * s;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}
}  // namespace

void Image::SetSprite(std::string name) { Change(sprite_, std::move(name)); }
void Image::SetType(ImageType type) { Change(type_, type); }
void Image::SetFillMethod(FillMethod method) { Change(fill_.method, method); }
void Image::SetFillOrigin(int origin) { Change(fill_.origin, origin); }
void Image::SetFillAmount(float amount) { Change(fill_.amount, std::clamp(amount, 0.0F, 1.0F)); }
void Image::SetFillClockwise(bool clockwise) { Change(fill_.clockwise, clockwise); }
void Image::SetPreserveAspect(bool value) { Change(preserveAspect_, value); }

void Image::SetRadial(bool value) { Change(radial_, value); }
// A negative radius becomes 0, which Draw treats as square corners.
void Image::SetCornerRadius(float radius) { Change(cornerRadius_, std::max(0.0F, radius)); }
void Image::SetCircle(bool value) { Change(circle_, value); }
void Image::SetSliceBorder(std::array<float, 4> border) { Change(slice_, border); }

void Image::Draw(DrawContext& ctx)
{
    const Color base = GetColor();
    Paint paint{{base.r, base.g, base.b, base.a * ctx.alpha}, {}, ctx.rotation};
    // Leaving before the texture lookup means that a fully transparent image does not request its
    // picture here.
    if (paint.color.a <= 0 || ctx.rect.Empty()) {
        return;
    }
    if (type_ == ImageType::Filled) {
        if (fill_.amount <= 0) {
            return;
        }
        // Only Filled passes the fill on; for other types the stored fill settings have no effect
        // on drawing.
        paint.fill = fill_;
    }
    std::shared_ptr<Texture> texture;
    if (!sprite_.empty()) {
        texture = ctx.textures.Get(ctx.renderer, sprite_);
    }
    if (texture == nullptr) {
        // A solid shape (also what a missing picture falls back to, so the layout stays visible).
        if (circle_) {
            ctx.renderer.FillEllipse(ctx.rect, paint);
        } else if (cornerRadius_ > 0) {
            // The radius is in local units and is scaled to window pixels: 8 at a scale.x of -1.5
            // gives 12, as abs drops the sign of a mirrored element.
            ctx.renderer.FillRoundedRect(ctx.rect, cornerRadius_ * std::abs(ctx.scale.x), paint);
        } else {
            ctx.renderer.FillRect(ctx.rect, paint);
        }
        return;
    }
    ImageSource source;
    RectF dest = ctx.rect;
    // Slicing takes precedence over preserveAspect_: a sliced picture fills the whole rectangle.
    if (type_ == ImageType::Sliced) {
        source.sliceLeft = slice_[0];
        source.sliceTop = slice_[1];
        source.sliceRight = slice_[2];
        source.sliceBottom = slice_[3];
        source.sliceScale = std::abs(ctx.scale.x);
    } else if (preserveAspect_) {
        dest = FitAspect(dest, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    }
    // The hint is limited to Simple, where the picture is drawn whole and without slices.
    source.radial = radial_ && type_ == ImageType::Simple;
    ctx.renderer.DrawImage(*texture, dest, paint, source);
}

bool Image::HitTest(Vec2 screen) const
{
    if (!circle_) {
        return Graphic::HitTest(screen);
    }
    // Working in local space leaves the element's rotation and scale to ScreenToLocal.
    const RectF r = Rect().LocalRect();
    const Vec2 p = Rect().ScreenToLocal(screen);
    if (r.w <= 0 || r.h <= 0) {
        return false;
    }
    // Offsets are measured in half-sizes, so the ellipse becomes a unit circle. In a 200x100
    // rectangle at (0, 0), point (150, 50) gives 0.25 and hits, while (190, 90) gives 0.81 + 0.64
    // = 1.45 and misses.
    const float dx = (p.x - (r.x + r.w / 2)) / (r.w / 2);
    const float dy = (p.y - (r.y + r.h / 2)) / (r.h / 2);
    return dx * dx + dy * dy <= 1.0F;
}

}  // namespace zs::platform
