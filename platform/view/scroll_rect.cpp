// ScrollRect: dragging, coasting and springing back of a content element inside a viewport.
#include "platform/view/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/view/world.hpp"

namespace zs::platform {

namespace {
// How far a drag past an end actually moves: less and less the farther it goes.
float Rubber(float over, float viewSize)
{
    // The size is a divisor below; an empty view allows no stretch.
    if (viewSize <= 0) {
        return 0;
    }
    const float sign = over < 0 ? -1.0F : 1.0F;
    // The result grows toward viewSize without reaching it. With a view of 100, a pull of 50 moves
    // 100 * (1 - 1 / 1.275), about 21.6, and a pull of 100 about 35.5.
    return (1 - 1 / (std::abs(over) * 0.55F / viewSize + 1)) * viewSize * sign;
}

// How far a span must move to lie within [viewMin, viewMax]: none when it does, to the start when it cannot.
float AxisReveal(float min, float max, float viewMin, float viewMax)
{
    // With a view of 0 to 100, a span of 90 to 120 moves by -20 to fit its end, while a span of 10
    // to 200 is too long and moves by -10 to show its start.
    if (max - min > viewMax - viewMin || min < viewMin) {
        return viewMin - min;
    }
    return max > viewMax ? viewMax - max : 0;
}

// The amount the content lies past its allowed range along one axis (0 when inside).
float AxisOvershoot(float contentMin, float contentSize, float pivot, float viewMin, float viewSize)
{
    // Content that fits has a single resting place, set by its pivot. A size of 60 in a view of 0
    // to 100 with pivot 0.5 rests at 20, so a start of 25 is an overshoot of 5.
    if (contentSize <= viewSize) {
        return contentMin - (viewMin + (viewSize - contentSize) * pivot);
    }
    // Larger content must cover the view. With size 300 in a view of 0 to 100, a start of 10 gives
    // 10, and a start of -250 ends at 50 and gives -50. Subtracting the result closes the gap.
    if (contentMin > viewMin) {
        return contentMin - viewMin;
    }
    const float contentMax = contentMin + contentSize, viewMax = viewMin + viewSize;
    return contentMax < viewMax ? contentMax - viewMax : 0;
}
}  // namespace

Element* ScrollRect::Content() const { return GetElement().Find(contentPath_); }

Element* ScrollRect::Viewport() const
{
    Element* v = GetElement().Find(viewportPath_);
    return v != nullptr ? v : &GetElement();
}

Vec2 ScrollRect::ContentPosition() const
{
    const Element* c = Content();
    return c != nullptr ? c->Rect().LocalPosition().XY() : Vec2{};
}

void ScrollRect::MoveContent(Vec2 position)
{
    Element* c = Content();
    if (c == nullptr) {
        return;
    }
    const Vec3 now = c->Rect().LocalPosition();
    // An axis that is switched off keeps its coordinate here, so callers can pass a full position
    // without checking the axes.
    if (!horizontal_) {
        position.x = now.x;
    }
    if (!vertical_) {
        position.y = now.y;
    }
    // Update calls this on every step, even at rest; returning here keeps listeners from being
    // called when nothing moved.
    if (position == now.XY()) {
        return;
    }
    c->Rect().SetLocalPosition({position.x, position.y, now.z});
    // Invoked after the new position is stored, because NormalizedPosition reads it back from the
    // element.
    valueChanged_.Invoke(NormalizedPosition());
}

Vec2 ScrollRect::Overshoot(Vec2 p) const
{
    const Element* c = Content();
    if (c == nullptr) {
        return {};
    }
    const RectF cr = c->Rect().LocalRect();
    const RectF vr = Viewport()->Rect().LocalRect();
    const Vec2 pivot = c->Rect().Pivot();
    // The position plus the content's local rectangle is compared directly with the viewport's
    // rectangle, so both must be in the same units and axes, as with content that is an unscaled
    // child of the viewport.
    return {AxisOvershoot(p.x + cr.x, cr.w, pivot.x, vr.x, vr.w), AxisOvershoot(p.y + cr.y, cr.h, pivot.y, vr.y, vr.h)};
}

Vec2 ScrollRect::ScrollRange() const
{
    const Element* c = Content();
    if (c == nullptr) {
        return {};
    }
    const Vec2 cs = c->Rect().Size(), vs = Viewport()->Rect().Size();
    // Zero or negative on an axis where the content fits; callers test for above 0 before
    // dividing.
    return {cs.x - vs.x, cs.y - vs.y};
}

Vec2 ScrollRect::NormalizedPosition() const
{
    const Element* c = Content();
    if (c == nullptr) {
        return {};
    }
    const RectF cr = c->Rect().LocalRect();
    const RectF vr = Viewport()->Rect().LocalRect();
    const Vec2 p = ContentPosition();
    const Vec2 range = ScrollRange();
    // With a view starting at 0 and a range of 200, a left edge at -50 gives 50 / 200 = 0.25. An
    // axis without range reports 0.
    const float x = range.x > 0 ? (vr.x - (p.x + cr.x)) / range.x : 0;
    const float y = range.y > 0 ? (vr.y - (p.y + cr.y)) / range.y : 0;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 n)
{
    const Element* c = Content();
    if (c == nullptr) {
        return;
    }
    const RectF cr = c->Rect().LocalRect();
    const RectF vr = Viewport()->Rect().LocalRect();
    const Vec2 range = ScrollRange();
    Vec2 p = ContentPosition();
    if (range.x > 0) {
        // The inverse of NormalizedPosition: 0.25 of a range of 200 puts the left edge at -50.
        p.x = vr.x - n.x * range.x - cr.x;
    }
    if (range.y > 0) {
        p.y = vr.y - n.y * range.y - cr.y;
    }
    MoveContent(p);
    // Keeps a jump made during a drag from being read as speed by the next Update.
    lastContent_ = ContentPosition();
}

Vec2 ScrollRect::NormalizedPositionShowing(RectF screenRect, float margin) const
{
    const Element* c = Content();
    if (c == nullptr) {
        return NormalizedPosition();
    }
    // The viewport's corners on screen give both its place and the pixels per local unit (with the
    // sign of each axis: screen y grows downwards).
    const RectTransform& view = Viewport()->Rect();
    const RectF vr = view.LocalRect();
    const Vec2 a = view.LocalToScreen({vr.x, vr.y});
    const Vec2 b = view.LocalToScreen({vr.x + vr.w, vr.y + vr.h});
    // A viewport with no extent on screen would make the scale below zero, and it is divided by.
    if (a.x == b.x || a.y == b.y) {
        return NormalizedPosition();
    }
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const Vec2 screenMove{AxisReveal(screenRect.x - margin, screenRect.x + screenRect.w + margin, left, right),
                          AxisReveal(screenRect.y - margin, screenRect.y + screenRect.h + margin, top, bottom)};
    // Negative on an axis that runs the other way on screen. A height of 100 units drawn from
    // pixel 500 up to 300 gives -2 per unit, so a move of +40 pixels becomes -20 units.
    const Vec2 perUnit{(b.x - a.x) / vr.w, (b.y - a.y) / vr.h};
    Vec2 p = ContentPosition() + Vec2{screenMove.x / perUnit.x, screenMove.y / perUnit.y};
    // Held within the ends whatever the movement type is.
    p = p - Overshoot(p);
    const RectF cr = c->Rect().LocalRect();
    const Vec2 range = ScrollRange();
    const Vec2 now = NormalizedPosition();
    return {horizontal_ && range.x > 0 ? (vr.x - (p.x + cr.x)) / range.x : now.x,
            vertical_ && range.y > 0 ? (vr.y - (p.y + cr.y)) / range.y : now.y};
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (!IsActiveAndEnabled() || Content() == nullptr) {
        return;
    }
    dragging_ = true;
    velocity_ = {};
    // The start of the content and of the pointer are both kept, and each OnDrag works from them.
    // Adding up single steps instead would let the limits at the ends build up an offset between
    // pointer and content.
    dragStartContent_ = ContentPosition();
    dragStartLocal_ = Viewport()->Rect().ScreenToLocal(event.position);
    lastContent_ = dragStartContent_;
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    if (!dragging_ || !IsActiveAndEnabled()) {
        return;
    }
    const Vec2 local = Viewport()->Rect().ScreenToLocal(event.position);
    Vec2 p = dragStartContent_ + (local - dragStartLocal_);
    const Vec2 over = Overshoot(p);
    if (movement_ == MovementType::Clamped) {
        p -= over;
    } else if (movement_ == MovementType::Elastic) {
        const Vec2 view = Viewport()->Rect().Size();
        // Swaps the raw overshoot for its damped value: 50 past the end of a view of 100 shows as
        // about 21.6.
        p.x += over.x != 0 ? Rubber(over.x, view.x) - over.x : 0;
        p.y += over.y != 0 ? Rubber(over.y, view.y) - over.y : 0;
    }
    MoveContent(p);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

bool ScrollRect::OnScroll(const PointerEvent& event)
{
    if (!IsActiveAndEnabled() || Content() == nullptr || dragging_) {
        return false;
    }
    // The same window-to-viewport conversion a drag uses, so a notch moves as far as a drag would.
    const RectTransform& view = Viewport()->Rect();
    // Taking the difference of two converted points cancels the viewport's position and leaves
    // just the step in its units.
    const Vec2 step = view.ScreenToLocal(event.position + event.scroll) - view.ScreenToLocal(event.position);
    const bool along = (horizontal_ && step.x != 0) || (vertical_ && step.y != 0);
    if (!along) {
        return false;
    }
    // Coasting left over from a drag would otherwise add to the scroll.
    velocity_ = {};
    Vec2 p = ContentPosition() + step;
    p -= Overshoot(p);
    MoveContent(p);
    lastContent_ = ContentPosition();
    return true;
}

void ScrollRect::OnDisable()
{
    // A component disabled in mid-drag must not resume the drag or coast when it is enabled again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::Update(float)
{
    const float dt = GetWorld().Time().unscaledDeltaTime;
    if (Content() == nullptr || dt <= 0) {
        return;
    }
    Vec2 p = ContentPosition();
    if (dragging_) {
        if (inertia_) {
            const Vec2 moved = (p - lastContent_) / dt;
            // Blends in the speed of this step: at a dt of 0.02 the new value weighs 0.2. Holding
            // still before release thus lets the speed die away; the cap stops long frames from
            // overshooting the measured value.
            velocity_ = Lerp(velocity_, moved, std::min(1.0F, dt * 10));
        }
        lastContent_ = p;
        return;
    }
    const Vec2 over = Overshoot(p);
    Vec2 next = p;
    for (int axis = 0; axis < 2; ++axis) {
        float& pos = axis == 0 ? next.x : next.y;
        float& vel = axis == 0 ? velocity_.x : velocity_.y;
        const float o = axis == 0 ? over.x : over.y;
        if (movement_ == MovementType::Elastic && o != 0) {
            // Spring back: close most of the gap within `elasticity` seconds.
            const float k = elasticity_ > 0 ? 1 - std::exp(-dt * 4 / elasticity_) : 1;
            // With elasticity 0.1 and a dt of 0.02, k is 1 - exp(-0.8), about 0.55, so an
            // overshoot of 10 shrinks to about 4.5. The exponential makes two half steps equal one
            // whole step; an elasticity of 0 snaps back at once.
            pos -= o * k;
            vel = 0;
        } else if (inertia_ && vel != 0) {
            // The power makes the decay independent of frame rate: at 0.135, about 0.37 of the
            // speed is left after half a second.
            vel *= std::pow(deceleration_, dt);
            // Decay alone approaches zero without ending, so slow movement is cut off here.
            if (std::abs(vel) < 1) {
                vel = 0;
            }
            pos += vel * dt;
        } else {
            vel = 0;
        }
    }
    if (movement_ == MovementType::Clamped) {
        // Measured on the new position, so a coasting step cannot pass the end. Just the axis that
        // hit its limit loses its speed.
        const Vec2 o = Overshoot(next);
        next -= o;
        velocity_.x = o.x != 0 ? 0 : velocity_.x;
        velocity_.y = o.y != 0 ? 0 : velocity_.y;
    }
    MoveContent(next);
    lastContent_ = ContentPosition();
}

}  // namespace zs::platform
