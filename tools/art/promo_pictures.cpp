/*
 * Paints a large feature picture and an icon for each sample app from simple shapes. Both entry
 * points look up the app's colours, fill a gradient background and then let Motif draw the app's
 * emblem over it, so the order of the fills matters. Sizes inside an emblem are fractions of
 * `size`, which lets the same code serve both pictures.
 */
#include "tools/art/promo_pictures.hpp"

#include <cmath>

#include "tools/art/shapes.hpp"

namespace zs::art {

namespace {

constexpr int kFeatureWidth = 984, kFeatureHeight = 780, kIconSize = 216;

struct Look {
    Color top, bottom, shape, accent;
};

// App 2 and any index without a case of its own get the last set; Motif falls back the same way,
// so colours and emblem still match.
Look LookOf(int app)
{
    switch (app) {
    case 0: return {Hex("#3C9D6B"), Hex("#1E5E45"), Hex("#E9F6EC"), Hex("#F4C95D")};
    case 1: return {Hex("#F29E4C"), Hex("#C4532F"), Hex("#FFF3E2"), Hex("#7BB662")};
    default: return {Hex("#3A4FA8"), Hex("#1B2151"), Hex("#EEF1FF"), Hex("#F7D154")};
    }
}

// Tiles in a loose grid: the garden's game.
void Tiles(Canvas& c, float x, float y, float size, const Look& look)
{
    // Tiles are 1.2 cells apart, so three span 2 * 1.2 + 1 = 3.4 cells and stay within the 3.6
    // that make up `size`.
    const float cell = size / 3.6f;
    for (int i = 0; i < 9; ++i) {
        const float cx = x + float(i % 3) * cell * 1.2f, cy = y + float(i / 3) * cell * 1.2f;
        c.Fill(RoundedBox(cx, cy, cell, cell, cell * 0.22f), Solid(i == 4 ? look.accent : look.shape.WithAlpha(0.92f)),
               Around(cx, cy, cell, cell));
        c.Fill(Circle(cx + cell / 2, cy + cell / 2, cell * 0.18f), Solid(look.bottom.WithAlpha(0.55f)),
               Around(cx, cy, cell, cell));
    }
}

// Round fruit on a branch: the orchard's game of words.
void Fruit(Canvas& c, float x, float y, float size, const Look& look)
{
    // The margin leaves room for the capsule's round ends, which reach past x and x + size by half
    // its width.
    c.Fill(Capsule({x, y + size * 0.2f}, {x + size, y + size * 0.05f}, size * 0.05f),
           Solid(look.bottom.WithAlpha(0.8f)), Around(x, y, size, size * 0.4f, size * 0.1f));
    for (int i = 0; i < 3; ++i) {
        // Centres lie at 0.2, 0.5 and 0.8 of the width, and the middle fruit hangs 0.08 of `size`
        // lower.
        const float cx = x + size * (0.2f + 0.3f * float(i)), cy = y + size * (0.45f + 0.08f * float(i % 2));
        const float r = size * 0.15f;
        c.Fill(Circle(cx, cy, r), Radial(cx - r * 0.3f, cy - r * 0.3f, r * 1.3f, look.shape, look.accent),
               Around(cx - r, cy - r, 2 * r, 2 * r));
    }
}

// A fan of cards with rings: the patience game under the stars.
void Cards(Canvas& c, float x, float y, float size, const Look& look)
{
    const float w = size * 0.42f, h = size * 0.6f;
    for (int i = 0; i < 3; ++i) {
        // Each card is shifted by 0.55 of its width and raised a little, and covers part of the
        // one before. The fan is 2.1 cards wide, about 0.88 of `size`.
        const float cx = x + float(i) * w * 0.55f, cy = y + float(2 - i) * h * 0.08f;
        c.Fill(RoundedBox(cx, cy, w, h, w * 0.12f), Solid(look.shape), Around(cx, cy, w, h));
        c.Fill(Ring(cx + w / 2, cy + h / 2, w * 0.22f, w * 0.06f), Solid(i == 2 ? look.accent : look.bottom),
               Around(cx, cy, w, h));
    }
}

void Motif(Canvas& c, int app, float x, float y, float size, const Look& look)
{
    switch (app) {
    case 0: Tiles(c, x, y, size, look); break;
    case 1: Fruit(c, x, y, size, look); break;
    default: Cards(c, x, y, size, look); break;
    }
}

void Sky(Canvas& c, const Look& look)
{
    const float w = float(c.Width()), h = float(c.Height());
    c.Fill(RoundedBox(0, 0, w, h, 0), Linear(0, 0, look.top, 0, h, look.bottom));
    // The glow's gradient has the same radius as its circle and ends at alpha 0, which avoids a
    // visible rim.
    c.Fill(Circle(w * 0.82f, h * 0.18f, h * 0.5f),
           Radial(w * 0.82f, h * 0.18f, h * 0.5f, look.shape.WithAlpha(0.22f), look.shape.WithAlpha(0)));
}

}  // namespace

Canvas PromoFeature(int app)
{
    Canvas c(kFeatureWidth, kFeatureHeight);
    const Look look = LookOf(app);
    Sky(c, look);
    for (int k = 0; k < 14; ++k) {
        // The remainders scatter the dots the same way on every run, within the top 300 pixels: k
        // = 8 gives 1096 - 984 = 112 and 712 - 600 = 112.
        const float x = std::fmod(float(k) * 137.0f, float(kFeatureWidth)), y = std::fmod(float(k) * 89.0f, 300.0f);
        c.Fill(Circle(x, y, 3.0f + float(k % 3)), Solid(look.shape.WithAlpha(0.35f)), Around(x - 6, y - 6, 12, 12));
    }
    Motif(c, app, kFeatureWidth * 0.28f, kFeatureHeight * 0.22f, kFeatureHeight * 0.62f, look);
    return c;
}

Canvas PromoIcon(int app)
{
    Canvas c(kIconSize, kIconSize);
    const Look look = LookOf(app);
    const float s = float(kIconSize);
    c.Fill(RoundedBox(0, 0, s, s, s * 0.22f), Linear(0, 0, look.top, 0, s, look.bottom));
    // Margins of 0.16 on both sides and 0.68 for the emblem add up to the full icon.
    Motif(c, app, s * 0.16f, s * 0.16f, s * 0.68f, look);
    return c;
}

}  // namespace zs::art
