// Tweeners of element and component properties.
#include "platform/view/tween_targets.hpp"

#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/scroll_rect.hpp"

namespace zs::platform {

namespace {
// A tweener on one axis of a Vec3 property: the other axes stay as they are at each step.
template <class Get, class Set>
Tweener Axis3(ObjectId id, Get get, Set set, int axis, float to, float duration)
{
    return Tweener::Make<float>(
        id, [get, axis] { const Vec3 v = get(); return axis == 0 ? v.x : v.y; },
        [get, set, axis](float x) {
            Vec3 v = get();
            (axis == 0 ? v.x : v.y) = x;
            set(v);
        },
        to, duration);
}
}  // namespace

Tweener MoveTo(Element& e, Vec3 to, float duration)
{
    RectTransform* rt = &e.Rect();
    return Tweener::Make<Vec3>(
        e.Id(), [rt] { return rt->LocalPosition(); }, [rt](Vec3 v) { rt->SetLocalPosition(v); }, to, duration);
}

Tweener MoveXTo(Element& e, float x, float duration)
{
    RectTransform* rt = &e.Rect();
    return Axis3(
        e.Id(), [rt] { return rt->LocalPosition(); }, [rt](Vec3 v) { rt->SetLocalPosition(v); }, 0, x, duration);
}

Tweener MoveYTo(Element& e, float y, float duration)
{
    RectTransform* rt = &e.Rect();
    return Axis3(
        e.Id(), [rt] { return rt->LocalPosition(); }, [rt](Vec3 v) { rt->SetLocalPosition(v); }, 1, y, duration);
}

Tweener AnchorMoveTo(Element& e, Vec2 to, float duration)
{
    RectTransform* rt = &e.Rect();
    return Tweener::Make<Vec2>(
        e.Id(), [rt] { return rt->AnchoredPosition(); }, [rt](Vec2 v) { rt->SetAnchoredPosition(v); }, to, duration);
}

Tweener ScaleTo(Element& e, Vec3 to, float duration)
{
    RectTransform* rt = &e.Rect();
    return Tweener::Make<Vec3>(
        e.Id(), [rt] { return rt->LocalScale(); }, [rt](Vec3 v) { rt->SetLocalScale(v); }, to, duration);
}

Tweener ScaleXTo(Element& e, float x, float duration)
{
    RectTransform* rt = &e.Rect();
    return Axis3(
        e.Id(), [rt] { return rt->LocalScale(); }, [rt](Vec3 v) { rt->SetLocalScale(v); }, 0, x, duration);
}

Tweener ScaleYTo(Element& e, float y, float duration)
{
    RectTransform* rt = &e.Rect();
    return Axis3(
        e.Id(), [rt] { return rt->LocalScale(); }, [rt](Vec3 v) { rt->SetLocalScale(v); }, 1, y, duration);
}

Tweener RotateTo(Element& e, float degrees, float duration)
{
    RectTransform* rt = &e.Rect();
    return Tweener::Make<float>(
        e.Id(), [rt] { return rt->Rotation(); }, [rt](float v) { rt->SetRotation(v); }, degrees, duration);
}

Tweener FadeTo(CanvasGroup& g, float alpha, float duration)
{
    CanvasGroup* p = &g;
    return Tweener::Make<float>(
        g.Id(), [p] { return p->Alpha(); }, [p](float v) { p->SetAlpha(v); }, alpha, duration);
}

Tweener FadeTo(Graphic& g, float alpha, float duration)
{
    Graphic* p = &g;
    return Tweener::Make<float>(
        g.Id(), [p] { return p->GetColor().a; }, [p](float v) { p->SetAlpha(v); }, alpha, duration);
}

Tweener ColorTo(Graphic& g, Color to, float duration)
{
    Graphic* p = &g;
    return Tweener::Make<Color>(
        g.Id(), [p] { return p->GetColor(); }, [p](Color c) { p->SetColor(c); }, to, duration);
}

Tweener FillTo(Image& image, float amount, float duration)
{
    Image* p = &image;
    return Tweener::Make<float>(
        image.Id(), [p] { return p->FillAmount(); }, [p](float v) { p->SetFillAmount(v); }, amount, duration);
}

Tweener ScrollTo(ScrollRect& scroll, Vec2 to, float duration)
{
    ScrollRect* p = &scroll;
    return Tweener::Make<Vec2>(
        scroll.Id(), [p] { return p->NormalizedPosition(); }, [p](Vec2 v) { p->SetNormalizedPosition(v); }, to,
        duration);
}

Tweener ScrollXTo(ScrollRect& scroll, float x, float duration)
{
    ScrollRect* p = &scroll;
    return Tweener::Make<float>(
        scroll.Id(), [p] { return p->HorizontalNormalizedPosition(); },
        [p](float v) { p->SetHorizontalNormalizedPosition(v); }, x, duration);
}

Tweener FloatTo(ObjectId owner, std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    return Tweener::Make<float>(owner, std::move(get), std::move(set), to, duration);
}

}  // namespace zs::platform
