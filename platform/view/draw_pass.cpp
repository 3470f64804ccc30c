// The draw pass over the canvas walk.
#include "platform/view/draw_pass.hpp"

#include <cmath>

#include "platform/view/canvas_walk.hpp"
#include "platform/view/graphic.hpp"

namespace zs::platform {

namespace {
// The element's rectangle in window pixels before rotation, centred where it shows.
RectF UnturnedRect(const NodeState& s)
{
    // The pivot is the local origin, so a pivot of (0, 0) and a size of 100 x 40 put the centre at
    // local (50, 20). ToScreen turns y downwards, so subtracting half the size below gives the top
    // left corner.
    const Vec2 center = s.ToScreen({(0.5F - s.pivot.x) * s.size.x, (0.5F - s.pivot.y) * s.size.y});
    // A negative scale mirrors the element; the absolute value keeps the width positive.
    const float w = std::abs(s.size.x * s.scale.x) * s.pixelScale;
    const float h = std::abs(s.size.y * s.scale.y) * s.pixelScale;
    return {center.x - w / 2, center.y - h / 2, w, h};
}

bool HidesOwnGraphic(const Element& e)
{
    const Mask* m = e.GetComponentWithRole<Mask>(RoleMask);
    return m != nullptr && m->Enabled() && !m->ShowMaskGraphic();
}

void DrawGraphics(World& world, Renderer& renderer, Element& e, const NodeState& s)
{
    if ((e.Roles() & RoleGraphic) == 0 || HidesOwnGraphic(e)) {
        return;
    }
    for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
        auto* g = dynamic_cast<Graphic*>(e.ComponentAt(i));
        if (g == nullptr || !g->IsActiveAndEnabled()) {
            continue;
        }
        // The angle changes sign because canvas y runs up and window y runs down.
        DrawContext ctx{renderer, UnturnedRect(s), -s.rotation, {s.scale.x * s.pixelScale, s.scale.y * s.pixelScale},
                        s.alpha,  world.Textures()};
        if (s.rotation == 0.0F) {
            ctx.rect = s.ScreenRect();
        }
        g->Draw(ctx);
    }
}
}  // namespace

void DrawTree(World& world, Renderer& renderer)
{
    for (const CanvasBatch& batch : CollectBatches(world)) {
        auto enter = [&](Element& e, const NodeState& s) {
            // Returning false skips the children and also leave, so this test has to come before
            // PushClip or the clip would never be popped.
            if (s.alpha <= 0.0F) {
                return false;
            }
            DrawGraphics(world, renderer, e, s);
            if (ClipsChildren(e)) {
                renderer.PushClip(s.ScreenRect());
            }
            return true;
        };
        // Pops what enter pushed. Both ask ClipsChildren afresh, so a mask must not be switched
        // while its subtree is being drawn.
        auto leave = [&](Element& e, const NodeState&) {
            if (ClipsChildren(e)) {
                renderer.PopClip();
            }
        };
        WalkElement(batch.canvas->GetElement(), BatchState(world, batch), enter, leave);
    }
}

}  // namespace zs::platform
