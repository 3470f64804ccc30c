// Where an element lies on the screen, as tests of the drawn layout compare it.
#pragma once

#include "platform/render/draw_types.hpp"

namespace Zelto::Sudoku::testing {

// The layout is rounded to pixels, so a rectangle may stand out of another by up to one pixel.
inline constexpr float kLayoutSlack = 1.0F;

inline bool WithinPixels(const zs::platform::RectF& inner, const zs::platform::RectF& outer)
{
    return inner.x >= outer.x - kLayoutSlack && inner.y >= outer.y - kLayoutSlack &&
           inner.Right() <= outer.Right() + kLayoutSlack && inner.Bottom() <= outer.Bottom() + kLayoutSlack;
}

}  // namespace Zelto::Sudoku::testing
