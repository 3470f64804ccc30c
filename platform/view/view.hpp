// The whole view runtime in one include, for screens and tests.
//
// Index
//   world.hpp          World: the tree, the frame, input, services
//   element.hpp        Element: a node of the tree; child paths
//   component.hpp      Component: lifecycle and pending waits
//   rect_transform.hpp RectTransform: anchors, pivot, sizes, positions
//   canvas.hpp         Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup
//   graphic.hpp        Graphic: base of drawables; image.hpp Image; text.hpp Text and rich text
//   mask.hpp           Mask, RectMask
//   layout.hpp         grid, horizontal and vertical groups, ContentSizeFitter, LayoutElement
//   scroll_rect.hpp    ScrollRect
//   button.hpp         Button, EventTrigger
//   input.hpp          pointer and key events, handler interfaces
//   tween.hpp          Tween, Tweener, TweenManager; ease.hpp curves; tween_targets.hpp helpers
//   template.hpp       templates, component registry; asset_source.hpp asset lookup
//   event.hpp          Event<Args...>; wait.hpp WaitFor, AsyncOperation
#pragma once

#include "platform/view/asset_source.hpp"
#include "platform/view/button.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/component.hpp"
#include "platform/view/ease.hpp"
#include "platform/view/element.hpp"
#include "platform/view/event.hpp"
#include "platform/view/graphic.hpp"
#include "platform/view/image.hpp"
#include "platform/view/input.hpp"
#include "platform/view/layout.hpp"
#include "platform/view/mask.hpp"
#include "platform/view/rect_transform.hpp"
#include "platform/view/scroll_rect.hpp"
#include "platform/view/template.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/wait.hpp"
#include "platform/view/world.hpp"
