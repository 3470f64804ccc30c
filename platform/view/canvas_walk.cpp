// The canvas walk: batches in drawing order and per-element geometry.
#include "platform/view/canvas_walk.hpp"

#include <algorithm>
#include <cmath>

namespace zs::platform {

// Finds the canvases that draw on their own, puts them in order, and works out geometry and group
// state for the elements inside them. CollectBatches gives the order, BatchState builds the state
// of a batch's own element, and ChildState extends a state by one level, so the walk need not
// climb to the root for each element. ScreenRect and Contains read the finished state. Canvas y
// runs up while window y runs down, so conversions between them flip y around the window height.
RectF NodeState::ScreenRect() const
{
    const RectF local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vec2 corners[4] = {ToScreen({local.x, local.y}), ToScreen({local.Right(), local.y}),
                             ToScreen({local.x, local.Bottom()}), ToScreen({local.Right(), local.Bottom()})};
    float l = corners[0].x, r = l, t = corners[0].y, b = t;
    for (const Vec2& c : corners) {
        l = std::min(l, c.x);
        r = std::max(r, c.x);
        t = std::min(t, c.y);
        b = std::max(b, c.y);
    }
    return {l, t, r - l, b - t};
}

bool NodeState::Contains(Vec2 screen) const
{
    if (clipped && !clip.Contains(screen)) {
        return false;
    }
    // Undoes ToScreen: with a scale of 2 and a height of 1000, pixel (100, 800) becomes canvas
    // point (50, 100).
    const Vec2 canvas{screen.x / pixelScale, (screenHeight - screen.y) / pixelScale};
    // Testing in local units keeps a turned rectangle exact, where its bounding box would also
    // accept the empty corners.
    const Vec2 p = toCanvas.Inverse().Apply(canvas);
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    return p.x >= x0 && p.x <= x0 + size.x && p.y >= y0 && p.y <= y0 + size.y;
}

namespace {
void Collect(Element& e, std::vector<CanvasBatch>& out, std::size_t& order)
{
    if (!e.ActiveSelf()) {
        return;
    }
    if (Canvas* c = e.GetComponentWithRole<Canvas>(RoleCanvas)) {
        // Returns before the children, so a disabled canvas also removes nested canvases that
        // override sorting.
        if (!c->Enabled()) {
            return;
        }
        if (c->IsSortingRoot()) {
            // Numbered before the children are visited, so a parent canvas comes ahead of those
            // nested in it.
            out.push_back({c, order++});
        }
    }
    for (std::size_t i = 0; i < e.ChildCount(); ++i) {
        Collect(*e.Child(i), out, order);
    }
}

void ApplyGroups(const Element& e, NodeState& s)
{
    if ((e.Roles() & RoleCanvasGroup) == 0) {
        return;
    }
    for (const CanvasGroup* g : e.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) {
            continue;
        }
        // Replaces the inherited values instead of combining them: with 0.5 from above and a group
        // alpha of 0.8, the result is 0.8 here and 0.4 in the other branch.
        if (g->IgnoreParentGroups()) {
            s.alpha = g->Alpha();
            s.blocksRaycasts = g->BlocksRaycasts();
            s.interactable = g->Interactable();
        } else {
            s.alpha *= g->Alpha();
            s.blocksRaycasts = s.blocksRaycasts && g->BlocksRaycasts();
            s.interactable = s.interactable && g->Interactable();
        }
    }
}
}  // namespace

std::vector<CanvasBatch> CollectBatches(World& world)
{
    std::vector<CanvasBatch> out;
    std::size_t order = 0;
    Collect(world.Root(), out, order);
    // Stability keeps equal sorting orders in hierarchy order: canvases A, B, C with orders 1, 0,
    // 1 come out as B, A, C.
    std::stable_sort(out.begin(), out.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        return a.canvas->SortingOrder() < b.canvas->SortingOrder();
    });
    return out;
}

NodeState BatchState(World& world, const CanvasBatch& batch)
{
    Element& e = batch.canvas->GetElement();
    NodeState s;
    s.pixelScale = batch.canvas->ScaleFactor();
    s.screenHeight = world.ScreenSize().y;
    // Groups above the canvas element still fade and block it.
    if (const Element* parent = e.Parent()) {
        // Starts from the parent because ApplyGroups adds the element's own groups below; starting
        // at the element would count them twice.
        s.alpha = GroupAlpha(*parent);
        s.blocksRaycasts = GroupsBlockRaycasts(*parent);
        s.interactable = GroupsInteractable(*parent);
    }
    const RectTransform& rt = e.Rect();
    s.size = rt.Size();
    s.pivot = rt.Pivot();
    s.toCanvas = rt.ToCanvas();
    if (!batch.canvas->IsScreenCanvas()) {
        // A nested canvas with its own batch keeps the turn and scale of the elements above it.
        s.rotation = std::atan2(s.toCanvas.b, s.toCanvas.a) * 180.0F / 3.14159265F;
        // Lengths are independent of the turn: a = 0 and b = 2 give 90 degrees and an x scale of
        // 2.
        s.scale = {std::hypot(s.toCanvas.a, s.toCanvas.b), std::hypot(s.toCanvas.c, s.toCanvas.d)};
    }
    ApplyGroups(e, s);
    return s;
}

NodeState ChildState(const NodeState& parent, const Element& child)
{
    NodeState s = parent;
    const RectTransform& rt = child.Rect();
    s.size = rt.SizeIn(parent.size);
    s.pivot = rt.Pivot();
    const Vec2 local = rt.LocalPositionIn(parent.size, parent.pivot);
    const Vec3 scale = rt.LocalScale();
    // The new matrix takes child units to parent units, and the parent's then takes those to
    // canvas units, so the order of the factors matters.
    s.toCanvas = parent.toCanvas * Affine::Make(local, rt.Rotation(), scale.XY());
    s.rotation = parent.rotation + rt.Rotation();
    s.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y};
    ApplyGroups(child, s);
    return s;
}

bool SkippedByParentBatch(const Element& child)
{
    const Canvas* c = child.GetComponentWithRole<Canvas>(RoleCanvas);
    // An enabled override canvas is walked from its own batch and would be drawn twice here. A
    // nested canvas without override stays in its parent's batch.
    return c != nullptr && (!c->Enabled() || c->OverrideSorting());
}

bool ClipsChildren(const Element& element)
{
    if ((element.Roles() & RoleMask) == 0) {
        return false;
    }
    const Mask* m = element.GetComponent<Mask>();
    const RectMask* r = element.GetComponent<RectMask>();
    return (m != nullptr && m->Enabled()) || (r != nullptr && r->Enabled());
}

}  // namespace zs::platform
