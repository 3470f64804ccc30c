// Graphic: colour and the default hit test.
#include "platform/view/graphic.hpp"

namespace zs::platform {

void Graphic::SetColor(Color color)
{
    if (!(color == color_)) {
        color_ = color;
        MarkRedraw();
    }
}

void Graphic::SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }

bool Graphic::HitTest(Vec2 screen) const { return Rect().ContainsScreenPoint(screen); }

}  // namespace zs::platform
