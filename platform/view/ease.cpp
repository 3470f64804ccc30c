// Easing curves (the standard Penner forms).
#include "platform/view/ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zs::platform {

namespace {
// Maps progress from 0 to 1 onto an eased value, which the back and elastic curves carry outside
// that range on the way. Evaluate clamps the input, returns both ends unchanged and picks a
// formula by enumerator, using the helpers for the power, elastic and bounce families. The in-out
// forms join two halves that meet at 0.5.
constexpr float Pi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: OutBack peaks at about 1.1 before settling at 1.
constexpr float Back = 1.70158F;

// Four parabolas of equal steepness, each shifted to meet its neighbour at 1. The first reaches 1
// at t = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375, so the bounces shrink.
float OutBounce(float t)
{
    constexpr float n = 7.5625F, d = 2.75F;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5F / d;
        return n * t * t + 0.75F;
    }
    if (t < 2.5F / d) {
        t -= 2.25F / d;
        return n * t * t + 0.9375F;
    }
    t -= 2.625F / d;
    return n * t * t + 0.984375F;
}

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
// The in curve turned half round: t = 0.25 with power 2 gives 1 - 0.5625 = 0.4375.
float OutPower(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }
float InOutPower(float t, int power)
{
    // Each half runs at double speed and half height: with power 2, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875.
    return t < 0.5F ? std::pow(2 * t, static_cast<float>(power)) / 2
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

float InElastic(float t)
{
    // The ends are returned as they are because the formula misses 0 slightly, giving about
    // -0.0005 at t = 0.
    return t <= 0 || t >= 1 ? t : -std::pow(2.0F, 10 * t - 10) * std::sin((t * 10 - 10.75F) * (2 * Pi / 3));
}
float OutElastic(float t)
{
    return t <= 0 || t >= 1 ? t : std::pow(2.0F, -10 * t) * std::sin((t * 10 - 0.75F) * (2 * Pi / 3)) + 1;
}
}  // namespace

float Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0F, 1.0F);
    // Some curves do not reach their ends exactly: InExpo would give 2^-10, about 0.001, at t = 0.
    if (t == 0.0F || t == 1.0F) {
        return t;
    }
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::pow(2.0F, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0F, -10 * t);
    case Ease::InOutExpo: return t < 0.5F ? std::pow(2.0F, 20 * t - 10) / 2 : (2 - std::pow(2.0F, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5F ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0F)) + 1) / 2;
    case Ease::InBack: return (Back + 1) * t * t * t - Back * t * t;
    case Ease::OutBack: return 1 + (Back + 1) * std::pow(t - 1, 3.0F) + Back * std::pow(t - 1, 2.0F);
    case Ease::InOutBack: {
        constexpr float c = Back * 1.525F;
        return t < 0.5F ? (std::pow(2 * t, 2.0F) * ((c + 1) * 2 * t - c)) / 2
                        : (std::pow(2 * t - 2, 2.0F) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic:
        // At t = 0.5 the sine is -1, so the second branch starts at -0.5 + 1 = 0.5, where the
        // first one ends.
        return t < 0.5F ? -(std::pow(2.0F, 20 * t - 10) * std::sin((20 * t - 11.125F) * (2 * Pi / 4.5F))) / 2
                        : (std::pow(2.0F, -20 * t + 10) * std::sin((20 * t - 11.125F) * (2 * Pi / 4.5F))) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // At t = 0.25 this takes OutBounce(0.5) = 0.765625 and gives about 0.117.
    case Ease::InOutBounce: return t < 0.5F ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that matches no case, which then behaves as linear.
    return t;
}

}  // namespace zs::platform
