// Confetti: the celebration of a won game: small coloured pieces rain from the top and burst from
// the lower corners, fall, drift and turn over, and fade out after a second or two; afterwards the component draws nothing and asks
// for no more frames.
//
//   ConfettiPiece      - one piece: where it is, how it moves and turns, its shape and colour
//   ConfettiSettings   - how many pieces, how long, how hard they burst and fall
//   SpawnConfetti      - the pieces of one burst, drawn from a seed (the same seed, the same burst)
//   StepConfetti       - advances every piece by one frame
//   Confetti           - the component: simulates in Update, draws in Draw
//     SetColors        - the colours the pieces are painted in (drawn in turn)
//     Restart          - a new burst from time 0
//     Finished / Elapsed / Pieces
//
// Positions and sizes are fractions of the element's width (x) and height (y), measured from its
// lower-left corner, y up; so the effect fills whatever rectangle it is given at whatever scale.
// ("caidai.prefab" is 10.8 x 19.2 units because the success screen places it at scale 100, which
// makes it cover the 1080 x 1920 screen.)
#pragma once

#include <cstdint>
#include <vector>

#include "platform/view/graphic.hpp"

namespace Zelto::Sudoku {

enum class ConfettiShape : std::uint8_t { Strip, Square, Dot };

struct ConfettiPiece {
    zs::platform::Vec2 position;  // fractions of the element, lower-left origin
    zs::platform::Vec2 velocity;  // fractions per second
    float width = 0;              // fraction of the element's width
    float height = 0;             // fraction of the element's width too (pieces keep their shape)
    float rotation = 0;           // degrees, clockwise on screen
    float spin = 0;               // degrees per second
    float flip = 0;               // phase of turning over (radians): the width shows |cos(flip)|
    float flipSpeed = 0;          // radians per second
    float sway = 0;               // phase of the sideways drift (radians)
    float swaySpeed = 0;
    float delay = 0;  // seconds before the piece appears
    ConfettiShape shape = ConfettiShape::Strip;
    std::uint8_t color = 0;  // index into the colour list
};

struct ConfettiSettings {
    int count = 150;
    float duration = 2.6F;     // seconds until the last piece has faded
    float fade = 0.5F;         // seconds of fading at the end
    float gravity = 1.15F;     // heights per second squared
    float drag = 1.6F;         // per second: how fast the burst speed is lost
    float fallSpeed = 0.3F;    // heights per second that the air allows
    float burst = 1.9F;        // heights per second of the strongest upward throw
    float pieceSize = 0.034F;  // fraction of the width of the largest piece
    std::uint32_t seed = 2026;
};

std::vector<ConfettiPiece> SpawnConfetti(const ConfettiSettings& settings, int colorCount);
// `elapsed` is the time since the burst before this step.
void StepConfetti(std::vector<ConfettiPiece>& pieces, const ConfettiSettings& settings, float elapsed, float dt);
// The opacity of the pieces at `elapsed` seconds: 1, then down to 0 over the fade.
float ConfettiAlpha(const ConfettiSettings& settings, float elapsed);

class Confetti : public zs::platform::Graphic {
public:
    Confetti();
    Confetti(const Confetti& other) : Graphic(other), settings(other.settings), colors_(other.colors_) {}

    void SetColors(std::vector<zs::platform::Color> colors);
    const std::vector<zs::platform::Color>& Colors() const { return colors_; }
    void Restart();
    bool Finished() const { return elapsed_ >= settings.duration; }
    float Elapsed() const { return elapsed_; }
    const std::vector<ConfettiPiece>& Pieces() const { return pieces_; }

    void Draw(zs::platform::DrawContext& context) override;

    ConfettiSettings settings;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void DrawPiece(zs::platform::DrawContext& context, const ConfettiPiece& piece, float alpha) const;

    std::vector<zs::platform::Color> colors_;
    std::vector<ConfettiPiece> pieces_;
    float elapsed_ = 0;
};

}  // namespace Zelto::Sudoku
