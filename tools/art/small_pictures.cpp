#include "tools/art/small_pictures.hpp"

#include "tools/art/palette.hpp"
#include "tools/art/shapes.hpp"

namespace zs::art {

namespace {
constexpr int kTipSize = 240, kCircleSize = 512;
}

Canvas TipPicture(Tool tool) {
    // The tip shows on every theme's dialog, so it carries its own contrast: the accent of the
    // light theme, which reads on white, paper and near-black alike.
    const Palette& p = PaletteOf(Theme::Normal);
    Canvas c(kTipSize, kTipSize);
    const float mid = kTipSize / 2.0f, r = mid - 4;
    c.Fill(Circle(mid, mid, r), Linear(0, 0, Mix(p.entry, Hex("#FFFFFF"), 0.12f), 0, kTipSize, p.entry));
    const float icon = kTipSize * 0.54f;
    c.Fill(ToolIcon(tool, mid - icon / 2, mid - icon / 2, icon), Solid(p.on_accent));
    return c;
}

Canvas CirclePicture() {
    Canvas c(kCircleSize, kCircleSize);
    const float mid = kCircleSize / 2.0f;
    c.Fill(Circle(mid, mid, mid - 1), Solid(Hex("#FFFFFF")));
    return c;
}

}  // namespace zs::art
