// Tweeners of element and component properties.
#include "platform/view/tween_targets.hpp"

#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/scroll_rect.hpp"

namespace zs::platform {

namespace {
// A tweener of a property read and written through a getter and a setter of `object`.
template <class T, class Obj, class Get, class Set>
Tweener Property(ObjectId target, Obj* object, Get get, Set set, T to, float duration)
{
    // Both lambdas keep the raw `object` pointer, so `target` must be an id that goes no later
    // than the object does. T comes from `to` alone, and the getter's result is cast to it.
    return Tweener::Make<T>(
        target, [object, get] { return static_cast<T>((object->*get)()); }, [object, set](T v) { (object->*set)(v); },
        to, duration);
}

// A tweener of one axis of a Vec3 property: the other axes stay as they are at each step.
template <class Get, class Set>
Tweener Axis3(ObjectId target, RectTransform* rt, Get get, Set set, int axis, float to, float duration)
{
    // Works on the x or y float only, so a tween of x and a tween of y can run on the same
    // property at once.
    return Tweener::Make<float>(
        target,
        [rt, get, axis] {
            // Axis 0 is x and any other value is y; z cannot be reached through this helper.
            const Vec3 v = (rt->*get)();
            return axis == 0 ? v.x : v.y;
        },
        [rt, get, set, axis](float x) {
            // The vector is read again at each step rather than kept from the start, so changes
            // made meanwhile to the other axes survive. With x going from 10 to 30, progress 0.5
            // writes x = 20 beside whatever y and z are then.
            Vec3 v = (rt->*get)();
            (axis == 0 ? v.x : v.y) = x;
            (rt->*set)(v);
        },
        to, duration);
}
}  // namespace

Tweener MoveTo(Element& e, Vec3 to, float duration)
{
    // Blends and writes all three axes, z included, so a MoveXTo or MoveYTo running on the same
    // element has its axis overwritten by whichever writes last.
    return Property(e.Id(), &e.Rect(), &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, to, duration);
}

Tweener MoveXTo(Element& e, float x, float duration)
{
    return Axis3(e.Id(), &e.Rect(), &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, 0, x, duration);
}

Tweener MoveYTo(Element& e, float y, float duration)
{
    return Axis3(e.Id(), &e.Rect(), &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, 1, y, duration);
}

Tweener AnchorMoveTo(Element& e, Vec2 to, float duration)
{
    return Property(e.Id(), &e.Rect(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                    duration);
}

Tweener ScaleTo(Element& e, Vec3 to, float duration)
{
    return Property(e.Id(), &e.Rect(), &RectTransform::LocalScale, &RectTransform::SetLocalScale, to, duration);
}

Tweener ScaleXTo(Element& e, float x, float duration)
{
    return Axis3(e.Id(), &e.Rect(), &RectTransform::LocalScale, &RectTransform::SetLocalScale, 0, x, duration);
}

Tweener ScaleYTo(Element& e, float y, float duration)
{
    return Axis3(e.Id(), &e.Rect(), &RectTransform::LocalScale, &RectTransform::SetLocalScale, 1, y, duration);
}

Tweener RotateTo(Element& e, float degrees, float duration)
{
    // Degrees are blended as a plain number, with no search for the shorter way round: from 350 to
    // 10, half progress gives 180.
    return Property(e.Id(), &e.Rect(), &RectTransform::Rotation, &RectTransform::SetRotation, degrees, duration);
}

Tweener FadeTo(CanvasGroup& g, float alpha, float duration)
{
    // The target is the group's own id, not that of its element.
    return Property(g.Id(), &g, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tweener FadeTo(Graphic& g, float alpha, float duration)
{
    Graphic* p = &g;
    // Alpha is read out of the whole colour but written through SetAlpha, so there is no matching
    // getter and setter pair to hand to Property.
    return Tweener::Make<float>(
        g.Id(), [p] { return p->GetColor().a; }, [p](float v) { p->SetAlpha(v); }, alpha, duration);
}

Tweener ColorTo(Graphic& g, Color to, float duration)
{
    // All four channels are blended, so this also drives the alpha that FadeTo writes on the same
    // graphic.
    return Property(g.Id(), &g, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tweener FillTo(Image& image, float amount, float duration)
{
    // An ease that overshoots reaches the setter unclamped: from 0 to 1, progress 1.1 passes 1.1.
    return Property(image.Id(), &image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tweener ScrollTo(ScrollRect& scroll, Vec2 to, float duration)
{
    return Property(scroll.Id(), &scroll, &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition, to,
                    duration);
}

Tweener ScrollXTo(ScrollRect& scroll, float x, float duration)
{
    return Property(scroll.Id(), &scroll, &ScrollRect::HorizontalNormalizedPosition,
                    &ScrollRect::SetHorizontalNormalizedPosition, x, duration);
}

Tweener FloatTo(ObjectId owner, std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    // With an empty `get` the start value is `to` itself, so each step writes `to` unless a From
    // value is given; with an empty `set` nothing is written.
    return Tweener::Make<float>(owner, std::move(get), std::move(set), to, duration);
}

}  // namespace zs::platform
