// Affine transforms of the element tree.
#include "platform/view/view_math.hpp"

#include <numbers>

namespace zs::platform {

Affine Affine::Inverse() const
{
    const float det = a * d - b * c;
    if (det == 0.0F) {
        return {};
    }
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone in the inverse's own units: for scale 2 and tx 10, ia is 0.5 and
    // the new tx is -5, so 16 maps back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::Make(Vec2 translation, float degrees, Vec2 scale)
{
    float cs = 1, sn = 0;
    if (degrees != 0.0F) {
        const float rad = degrees * std::numbers::pi_v<float> / 180.0F;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    // Scale acts before rotation: at 90 degrees with scale (2, 1), the point (1, 0) lands at about
    // (0, 2) plus the translation.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

}  // namespace zs::platform
