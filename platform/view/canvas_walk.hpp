// Walks the canvases of a World in drawing order, handing each visible element its geometry in
// window pixels, its group alpha and the clip of the masks above it (shared by drawing and
// hit-testing, so what is seen is what is hit).
#pragma once

#include <vector>

#include "platform/view/canvas.hpp"
#include "platform/view/mask.hpp"
#include "platform/view/world.hpp"

namespace zs::platform {

// One element's geometry and inherited state during a walk.
struct NodeState {
    Affine toCanvas;         // local units -> canvas units
    Vec2 size{};             // rectangle size in local units
    Vec2 pivot{};            // its pivot
    float rotation = 0;      // accumulated counter-clockwise degrees
    Vec2 scale{1, 1};        // accumulated scale (local units -> canvas units)
    float pixelScale = 1;    // window pixels per canvas unit
    float screenHeight = 0;  // window height in pixels
    float alpha = 1;         // product of the group alphas above and on it
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;  // a mask above restricts it to `clip`
    RectF clip{};          // window pixels

    // A point in local units -> window pixels.
    Vec2 ToScreen(Vec2 local) const
    {
        const Vec2 c = toCanvas.Apply(local);
        return {c.x * pixelScale, screenHeight - c.y * pixelScale};
    }
    // The rectangle in window pixels (the bounding box when turned).
    RectF ScreenRect() const;
    // Whether a window pixel lies inside the rectangle (turned or not) and inside the clip.
    bool Contains(Vec2 screen) const;
};

// A screen canvas or a nested canvas with override: one batch of drawing and hit-testing.
struct CanvasBatch {
    Canvas* canvas = nullptr;
    std::size_t hierarchyOrder = 0;
};

// Enabled sorting-root canvases active in the hierarchy, in drawing order (bottom first).
std::vector<CanvasBatch> CollectBatches(World& world);
// The state of a batch's own element, as its walk starts.
NodeState BatchState(World& world, const CanvasBatch& batch);
// Extends a parent's state to one child element.
NodeState ChildState(const NodeState& parent, const Element& child);
// Whether a child starts a batch of its own or must not be drawn (a disabled Canvas).
bool SkippedByParentBatch(const Element& child);
// Whether an element clips its children (an enabled Mask or RectMask).
bool ClipsChildren(const Element& element);

// Depth-first walk in drawing order: enter(element, state) returns whether to go into the
// children; leave(element, state) follows them.
template <class Enter, class Leave>
void WalkElement(Element& element, const NodeState& state, Enter& enter, Leave& leave)
{
    if (!enter(element, state)) {
        return;
    }
    NodeState inner = state;
    if (ClipsChildren(element)) {
        const RectF r = state.ScreenRect();
        inner.clip = state.clipped ? state.clip.Intersect(r) : r;
        inner.clipped = true;
    }
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        Element& child = *element.Child(i);
        if (!child.ActiveSelf() || SkippedByParentBatch(child)) {
            continue;
        }
        WalkElement(child, ChildState(inner, child), enter, leave);
    }
    leave(element, state);
}

}  // namespace zs::platform
