// FocusRing: an outline scaled with the canvas, faded with the groups above it.
#include "scenes/focus_ring.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::UIs {

namespace zp = zs::platform;

void FocusRing::Draw(zp::DrawContext& context)
{
    zp::Color color = GetColor();
    color.a *= context.alpha;
    const float scale = std::abs(context.scale.x);
    // At least one whole pixel, so the ring stays visible on the smallest window.
    const float line = std::max(1.0F, std::round(thickness * scale));
    // A button at the window's edge (a full-width row, a cell in the corner) keeps its ring whole:
    // the side that would fall outside is drawn along the edge instead.
    const zp::Vec2 screen = GetWorld().ScreenSize();
    const float left = std::clamp(context.rect.x, 0.0F, screen.x);
    const float top = std::clamp(context.rect.y, 0.0F, screen.y);
    const float right = std::clamp(context.rect.Right(), left, screen.x);
    const float bottom = std::clamp(context.rect.Bottom(), top, screen.y);
    context.renderer.StrokeRoundedRect({left, top, right - left, bottom - top}, radius * scale, line, zp::Paint{color});
}

}  // namespace GameFrame::UIs
