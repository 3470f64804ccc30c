// Tweeners of the view's animatable properties; each names its element or component as target,
// so its tween ends when that target is destroyed.
//
// Index
//   MoveTo / MoveXTo / MoveYTo       local position (pivot relative to the parent's pivot)
//   AnchorMoveTo                     anchored position
//   ScaleTo / ScaleXTo / ScaleYTo    local scale
//   RotateTo                         rotation in degrees
//   FadeTo(CanvasGroup&)             group alpha
//   FadeTo(Graphic&)                 the alpha of an image's or text's colour
//   ColorTo                          the whole colour of an image or text
//   FillTo                           an image's fill amount
//   ScrollTo / ScrollXTo             a scroll area's normalized position
//   FloatTo                          any float through a getter and a setter (an audio volume)
#pragma once

#include <functional>

#include "platform/view/tween.hpp"

namespace zs::platform {

class Element;
class CanvasGroup;
class Graphic;
class Image;
class ScrollRect;

Tweener MoveTo(Element& element, Vec3 to, float duration);
Tweener MoveXTo(Element& element, float x, float duration);
Tweener MoveYTo(Element& element, float y, float duration);
Tweener AnchorMoveTo(Element& element, Vec2 to, float duration);
Tweener ScaleTo(Element& element, Vec3 to, float duration);
Tweener ScaleXTo(Element& element, float x, float duration);
Tweener ScaleYTo(Element& element, float y, float duration);
Tweener RotateTo(Element& element, float degrees, float duration);
Tweener FadeTo(CanvasGroup& group, float alpha, float duration);
Tweener FadeTo(Graphic& graphic, float alpha, float duration);
Tweener ColorTo(Graphic& graphic, Color to, float duration);
Tweener FillTo(Image& image, float amount, float duration);
Tweener ScrollTo(ScrollRect& scroll, Vec2 to, float duration);
Tweener ScrollXTo(ScrollRect& scroll, float x, float duration);
// `owner` (may be NoObject) ends the tween when it goes; get/set must stay valid while it lives.
Tweener FloatTo(ObjectId owner, std::function<float()> get, std::function<void(float)> set, float to, float duration);

}  // namespace zs::platform
