#include "tools/art/backgrounds.hpp"

#include <cmath>

#include "tools/art/shapes.hpp"

namespace zs::art {

namespace {

constexpr int kScreenWidth = 1080, kScreenHeight = 1920, kRippleSize = 1080;

// A large soft light: a disc whose colour fades to nothing at its radius.
void Glow(Canvas& c, float cx, float cy, float r, Color color)
{
    c.Fill(Circle(cx, cy, r), Radial(cx, cy, r, color, color.WithAlpha(0)), Around(cx - r, cy - r, 2 * r, 2 * r));
}

// A shape made around the origin, turned (cos cs, sin sn) and moved to (x, y).
Distance Placed(const Distance& shape, float x, float y, float cs, float sn)
{
    return [=](float px, float py) {
        const float dx = px - x, dy = py - y;
        return shape(dx * cs + dy * sn, -dx * sn + dy * cs);
    };
}

// Nine rounded outlines in a 3×3 block, turned by `angle`: the quiet sign of the game.
// The outlines fade across the block, so it drifts into the page instead of sitting on it;
// the centre square is filled faintly.
void BlockMotif(Canvas& c, float cx, float cy, float cell, float angle, Color color)
{
    const float gap = cell * 0.18f, step = cell + gap, cs = std::cos(angle), sn = std::sin(angle);
    const Distance square = RoundedBox(-cell / 2, -cell / 2, cell, cell, cell * 0.24f);
    const Distance outline = Subtract(square, Offset(square, -std::max(3.0f, cell * 0.035f)));
    for (int i = 0; i < 9; ++i) {
        const float ox = float(i % 3 - 1) * step, oy = float(i / 3 - 1) * step;
        const float x = cx + ox * cs - oy * sn, y = cy + ox * sn + oy * cs;
        const float strength = i == 4 ? 0.45f : 1.0f - 0.12f * float(i % 3 + i / 3);
        c.Fill(Placed(i == 4 ? square : outline, x, y, cs, sn), Solid(color.WithAlpha(strength)),
               Around(x - cell, y - cell, 2 * cell, 2 * cell));
    }
}

}  // namespace

Canvas ScreenBackground(Theme theme)
{
    const Palette& p = PaletteOf(theme);
    Canvas c(kScreenWidth, kScreenHeight);
    const float w = kScreenWidth, h = kScreenHeight;
    c.Fill([](float, float) { return -1.0f; }, Linear(0, 0, p.back, 0, h, p.back_deep));
    // A light from the upper right and a deeper tint in the lower left give the page depth.
    const bool night = theme == Theme::Night;
    Glow(c, w * 0.95f, h * 0.06f, 900, (night ? p.entry : p.card).WithAlpha(night ? 0.06f : 0.7f));
    Glow(c, w * 0.02f, h * 0.92f, 820, p.soft.WithAlpha(night ? 0.5f : 0.6f));
    const Color motif = p.entry.WithAlpha(night ? 0.07f : 0.07f);
    BlockMotif(c, w * 0.80f, h * 0.15f, 96, 0.26f, motif);
    BlockMotif(c, w * 0.20f, h * 0.85f, 124, -0.18f, motif);
    return c;
}

Canvas RipplePicture(Theme theme)
{
    const Palette& p = PaletteOf(theme);
    Canvas c(kRippleSize, kRippleSize);
    const float mid = kRippleSize / 2.0f, r = mid - 8;
    // Paper takes an amber wave; the blue themes their accent, softened towards the page.
    const Color tint = theme == Theme::Yellow ? Mix(p.select, p.entry, 0.3f)
                                              : Mix(p.entry, p.back, theme == Theme::Night ? 0.35f : 0.55f);
    // Clear in the middle, denser towards the rim, then a crisp edge: a wave front.
    const Color rim = tint.WithAlpha(0.34f);
    c.Fill(Circle(mid, mid, r), [=](float x, float y) {
        const float t = std::min(std::hypot(x - mid, y - mid) / r, 1.0f);
        return rim.WithAlpha(std::pow(t, 3.0f));
    });
    c.Fill(Ring(mid, mid, r - 3, 5), Solid(tint.WithAlpha(0.6f)));
    return c;
}

}  // namespace zs::art
