// FocusRing: an outline scaled with the canvas, faded with the groups above it.
#include "scenes/focus_ring.hpp"

#include <cmath>

#include "platform/render/renderer.hpp"

namespace GameFrame::UIs {

namespace zp = zs::platform;

void FocusRing::Draw(zp::DrawContext& context)
{
    zp::Color color = GetColor();
    color.a *= context.alpha;
    const float scale = std::abs(context.scale.x);
    // At least one whole pixel, so the ring stays visible on the smallest window.
    const float line = std::max(1.0F, std::round(thickness * scale));
    context.renderer.StrokeRoundedRect(context.rect, radius * scale, line, zp::Paint{color});
}

}  // namespace GameFrame::UIs
