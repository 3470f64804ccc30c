// RectTransform: the geometry of one element relative to its parent and to the window.
#include "platform/view/rect_transform.hpp"

#include "platform/view/canvas.hpp"
#include "platform/view/element.hpp"
#include "platform/view/world.hpp"

namespace zs::platform {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Window pixels per canvas unit for an element, and the window height.
float PixelScale(const Element& e)
{
    const Canvas* canvas = ScreenCanvasOf(e);
    // With no screen canvas found, one canvas unit counts as one window pixel.
    return canvas != nullptr ? canvas->ScaleFactor() : 1.0F;
}

// True for an element without a parent and for one that carries a screen canvas. Size and ToCanvas
// stop climbing the tree here, and ToCanvas relies on a false result to dereference the parent
// without a null check.
bool FillsWindow(const Element& e)
{
    if (e.Parent() == nullptr) {
        return true;
    }
    const Canvas* canvas = e.GetComponentWithRole<Canvas>(RoleCanvas);
    return canvas != nullptr && canvas->IsScreenCanvas();
}
}  // namespace

// Setters that can alter sizes pass true and request a layout pass; position, scale and rotation
// pass false and only request a redraw.
void RectTransform::Changed(bool layout)
{
    World& world = owner_->GetWorld();
    if (layout) {
        world.MarkLayoutDirty();
    } else {
        world.MarkRedraw();
    }
}

// Comparing first means that writing the value already held marks nothing.
#define ZS_SET(field, value, layout)                                                                                   \
    do {                                                                                                               \
        if (!(field == (value))) {                                                                                     \
            field = (value);                                                                                           \
            Changed(layout);                                                                                           \
        }                                                                                                              \
    } while (false)

void RectTransform::SetAnchorMin(Vec2 v) { ZS_SET(anchorMin_, v, true); }
void RectTransform::SetAnchorMax(Vec2 v) { ZS_SET(anchorMax_, v, true); }
// Keeps sizeDelta and anchoredPosition, so the rectangle itself may change: under a parent 400
// wide, a sizeDelta of 100 gives width 100 with anchors 0.5 to 0.5, but 500 with anchors 0 to 1.
void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vec2 v) { ZS_SET(pivot_, v, true); }
void RectTransform::SetAnchoredPosition(Vec2 v) { ZS_SET(anchoredPosition_, v, false); }
void RectTransform::SetSizeDelta(Vec2 v) { ZS_SET(sizeDelta_, v, true); }
void RectTransform::SetLocalScale(Vec3 v) { ZS_SET(scale_, v, false); }
void RectTransform::SetRotation(float degrees) { ZS_SET(rotation_, degrees, false); }

#undef ZS_SET

// Nothing is cached: the parent's size is worked out anew on each call, climbing until an element
// that fills the window.
Vec2 RectTransform::ParentSize() const
{
    const Element* parent = owner_->Parent();
    return parent != nullptr ? parent->Rect().Size() : owner_->GetWorld().ScreenSize();
}

// For a parent 400 wide, anchors 0.25 to 0.75 and sizeDelta -20 give 200 - 20 = 180.
Vec2 RectTransform::SizeIn(Vec2 parentSize) const { return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_; }

Vec2 RectTransform::LocalPositionIn(Vec2 parentSize, Vec2 parentPivot) const
{
    // The pivot picks a point between the anchors: anchors 0.25 to 0.75 with pivot 0 give 0.25.
    // With a parent 400 wide and its pivot at 0.5, that point lies at -100 before anchoredPosition
    // is added.
    const Vec2 lerp = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Mul(parentSize, lerp - parentPivot) + anchoredPosition_;
}

// Must use the same formula as LocalPositionIn, less anchoredPosition, or the two ways of finding
// a position would disagree.
Vec2 RectTransform::AnchorReference() const
{
    const Element* parent = owner_->Parent();
    const Vec2 parentPivot = parent != nullptr ? parent->Rect().Pivot() : Vec2{};
    const Vec2 lerp = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Mul(ParentSize(), lerp - parentPivot);
}

Vec2 RectTransform::Size() const
{
    // Anchors and sizeDelta have no effect here; a window 1080 pixels wide at scale 2 is 540 units
    // wide.
    if (FillsWindow(*owner_)) {
        const Vec2 screen = owner_->GetWorld().ScreenSize();
        return screen / PixelScale(*owner_);
    }
    return SizeIn(ParentSize());
}

Vec3 RectTransform::LocalPosition() const
{
    const Vec2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vec3 p)
{
    z_ = p.z;
    // Inverts LocalPosition for the present anchors, pivots and parent size; a later change to any
    // of these can move the element again.
    SetAnchoredPosition(p.XY() - AnchorReference());
}

Vec2 RectTransform::OffsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::OffsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + Mul(max - min, pivot_));
}

// Solves SizeIn for sizeDelta. With stretched anchors the result holds only until the parent's
// size changes.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - Mul(ParentSize(), anchorMax_ - anchorMin_)); }

void RectTransform::SetSizeOnAxis(Axis axis, float size)
{
    const Vec2 parent = ParentSize();
    // Starting from the current value leaves the other axis untouched.
    Vec2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        delta.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

RectF RectTransform::LocalRect() const
{
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Affine RectTransform::ToCanvas() const
{
    if (FillsWindow(*owner_)) {
        const Vec2 size = Size();
        // Putting the pivot at pivot * size makes the lower-left corner the canvas origin; the
        // element's own position, rotation and scale are not applied.
        return Affine::Make(Mul(pivot_, size), 0, {1, 1});
    }
    const Affine parent = owner_->Parent()->Rect().ToCanvas();
    // The parent's transform stands on the left so that the element's own is applied first, giving
    // a position relative to the parent's pivot.
    return parent * Affine::Make(LocalPosition().XY(), rotation_, scale_.XY());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const
{
    const float s = PixelScale(*owner_);
    const float height = owner_->GetWorld().ScreenSize().y;
    // Window y runs down and canvas y up, so y is flipped in pixels before scaling: height 1920, y
    // 1720 and scale 2 give 100.
    const Vec2 canvas{screen.x / s, (height - screen.y) / s};
    return ToCanvas().Inverse().Apply(canvas);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const
{
    const float s = PixelScale(*owner_);
    const float height = owner_->GetWorld().ScreenSize().y;
    const Vec2 canvas = ToCanvas().Apply(local);
    return {canvas.x * s, height - canvas.y * s};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const
{
    // Testing in local units takes rotation and scale into account; points exactly on an edge
    // count as inside.
    const RectF r = LocalRect();
    const Vec2 p = ScreenToLocal(screen);
    return p.x >= r.x && p.x <= r.Right() && p.y >= r.y && p.y <= r.Bottom();
}

}  // namespace zs::platform
