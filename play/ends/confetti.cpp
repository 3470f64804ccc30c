// Confetti: two side cannons throw the pieces up and inwards; air slows them, gravity brings
// them down at a gentle falling speed while they drift, spin and turn over.
#include "play/ends/confetti.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zelto::Sudoku {

namespace zp = zs::platform;

namespace {

// A small deterministic generator: the same seed gives the same burst on every machine.
class PieceRandom {
public:
    explicit PieceRandom(std::uint32_t seed) : state_(seed * 2654435761U + 1U) {}
    float Next()
    {
        state_ ^= state_ << 13U;
        state_ ^= state_ >> 17U;
        state_ ^= state_ << 5U;
        return static_cast<float>(state_ & 0xFFFFFFU) / static_cast<float>(0x1000000);
    }
    float Range(float low, float high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

// Three pieces in five rain from above the top edge across the whole width; the others are
// thrown up and inwards by two cannons at the lower corners.
ConfettiPiece MakePiece(PieceRandom& random, const ConfettiSettings& s, int index, int colorCount)
{
    constexpr float kPi = std::numbers::pi_v<float>;
    ConfettiPiece p;
    if (index % 5 < 3) {
        p.position = {random.Range(0.02F, 0.98F), random.Range(1.02F, 1.35F)};
        p.velocity = {random.Range(-0.12F, 0.12F), -s.fallSpeed * random.Range(0.8F, 1.6F)};
        p.delay = random.Range(0.0F, 0.35F);
    } else {
        const bool left = index % 2 == 0;
        p.position = {left ? random.Range(-0.02F, 0.03F) : random.Range(0.97F, 1.02F), random.Range(0.05F, 0.15F)};
        const float inward = random.Range(0.3F, 1.0F);
        p.velocity = {left ? inward : -inward, s.burst * random.Range(0.6F, 1.0F)};
        p.delay = random.Range(0.0F, 0.12F);
    }
    const float kind = random.Next();
    p.shape = kind < 0.6F ? ConfettiShape::Strip : (kind < 0.85F ? ConfettiShape::Square : ConfettiShape::Dot);
    const float size = s.pieceSize * random.Range(0.7F, 1.0F);
    p.width = p.shape == ConfettiShape::Strip ? size * 0.5F : size * 0.75F;
    p.height = p.shape == ConfettiShape::Strip ? size * 1.15F : size * 0.75F;
    p.rotation = random.Range(0.0F, 360.0F);
    p.spin = random.Range(-360.0F, 360.0F);
    p.flip = random.Range(0.0F, 2 * kPi);
    p.flipSpeed = random.Range(4.0F, 10.0F);
    p.sway = random.Range(0.0F, 2 * kPi);
    p.swaySpeed = random.Range(2.0F, 4.5F);
    p.color = static_cast<std::uint8_t>(colorCount > 0 ? index % colorCount : 0);
    return p;
}

// Rotations are drawn in steps of a few degrees so the renderer can reuse its turned shapes.
float Quantized(float degrees) { return std::round(degrees / 4.0F) * 4.0F; }

const std::vector<zp::Color>& FestiveColors()
{
    static const std::vector<zp::Color> colors{
        zp::Color::FromRgba(0xFF6B6BFF), zp::Color::FromRgba(0xFFC93CFF), zp::Color::FromRgba(0x3DD68CFF),
        zp::Color::FromRgba(0x4D9DFFFF), zp::Color::FromRgba(0xB07CFFFF), zp::Color::FromRgba(0xFF8FC7FF),
    };
    return colors;
}

}  // namespace

std::vector<ConfettiPiece> SpawnConfetti(const ConfettiSettings& settings, int colorCount)
{
    PieceRandom random(settings.seed);
    std::vector<ConfettiPiece> pieces;
    pieces.reserve(static_cast<std::size_t>(std::max(settings.count, 0)));
    for (int i = 0; i < settings.count; ++i) {
        pieces.push_back(MakePiece(random, settings, i, colorCount));
    }
    return pieces;
}

void StepConfetti(std::vector<ConfettiPiece>& pieces, const ConfettiSettings& s, float elapsed, float dt)
{
    const float slow = std::exp(-s.drag * dt);
    for (ConfettiPiece& p : pieces) {
        const float active = std::min(dt, elapsed + dt - p.delay);
        if (active <= 0) {
            continue;
        }
        // Rain keeps the speed it was given; thrown pieces slow down to the falling speed.
        const float floor = std::min(-s.fallSpeed, p.velocity.y);
        p.velocity.y = std::max((p.velocity.y - s.gravity * active) * slow,
                                p.velocity.y < -s.fallSpeed ? floor : -s.fallSpeed);
        p.velocity.x *= slow;
        p.sway += p.swaySpeed * active;
        p.position.x += (p.velocity.x + 0.06F * std::sin(p.sway)) * active;
        p.position.y += p.velocity.y * active;
        p.rotation = std::fmod(p.rotation + p.spin * active, 360.0F);
        p.flip += p.flipSpeed * active;
    }
}

float ConfettiAlpha(const ConfettiSettings& settings, float elapsed)
{
    const float left = settings.duration - elapsed;
    if (left <= 0) {
        return 0;
    }
    return settings.fade > 0 ? std::clamp(left / settings.fade, 0.0F, 1.0F) : 1.0F;
}

Confetti::Confetti() : colors_(FestiveColors()) { SetRaycastTarget(false); }

void Confetti::SetColors(std::vector<zp::Color> colors)
{
    colors_ = colors.empty() ? FestiveColors() : std::move(colors);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        pieces_[i].color = static_cast<std::uint8_t>(i % colors_.size());
    }
    MarkRedraw();
}

void Confetti::Restart()
{
    pieces_ = SpawnConfetti(settings, static_cast<int>(colors_.size()));
    elapsed_ = 0;
    MarkRedraw();
}

void Confetti::Awake() { Restart(); }

void Confetti::Update(float deltaTime)
{
    if (Finished()) {
        return;  // gone: no more frames are asked for
    }
    StepConfetti(pieces_, settings, elapsed_, deltaTime);
    elapsed_ += deltaTime;
    MarkRedraw();
}

void Confetti::Draw(zp::DrawContext& context)
{
    const float alpha = ConfettiAlpha(settings, elapsed_) * context.alpha * GetColor().a;
    if (alpha <= 0 || colors_.empty()) {
        return;
    }
    for (const ConfettiPiece& piece : pieces_) {
        if (piece.delay <= elapsed_) {
            DrawPiece(context, piece, alpha);
        }
    }
}

void Confetti::DrawPiece(zp::DrawContext& context, const ConfettiPiece& piece, float alpha) const
{
    const zp::RectF& area = context.rect;
    const float turn = std::cos(piece.flip);
    const float w = piece.width * area.w * std::max(std::abs(turn), 0.25F);
    const float h = piece.height * area.w;
    const float cx = area.x + piece.position.x * area.w;
    const float cy = area.y + (1.0F - piece.position.y) * area.h;
    if (cy - h > area.Bottom() || cy + h < area.y) {
        return;
    }
    zp::Color color = colors_[piece.color % colors_.size()];
    if (turn < 0) {
        // The back of a piece catches less light.
        color = {color.r * 0.78F, color.g * 0.78F, color.b * 0.78F, color.a};
    }
    const zp::Paint paint{color.WithAlphaScaled(alpha), {}, Quantized(piece.rotation + context.rotation)};
    const zp::RectF rect{cx - w * 0.5F, cy - h * 0.5F, w, h};
    if (piece.shape == ConfettiShape::Dot) {
        context.renderer.FillEllipse(rect, paint);
    } else {
        context.renderer.FillRoundedRect(rect, std::min(w, h) * 0.18F, paint);
    }
}

}  // namespace Zelto::Sudoku
