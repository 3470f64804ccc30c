#include "tools/art/small_pictures.hpp"

#include "tools/art/palette.hpp"
#include "tools/art/shapes.hpp"

namespace zs::art {

namespace {
constexpr int kTipSize = 240, kCircleSize = 512;
}

Canvas TipPicture(Tool tool)
{
    // A white disc with the tool's icon cut out: the dialog tints it with its theme's accent and
    // its own background shows through the icon, so one picture serves every theme.
    Canvas c(kTipSize, kTipSize);
    const float mid = kTipSize / 2.0f, r = mid - 4;
    const float icon = kTipSize * 0.54f;
    c.Fill(Subtract(Circle(mid, mid, r), ToolIcon(tool, mid - icon / 2, mid - icon / 2, icon)), Solid(Hex("#FFFFFF")));
    return c;
}

Canvas CirclePicture()
{
    Canvas c(kCircleSize, kCircleSize);
    const float mid = kCircleSize / 2.0f;
    c.Fill(Circle(mid, mid, mid - 1), Solid(Hex("#FFFFFF")));
    return c;
}

}  // namespace zs::art
