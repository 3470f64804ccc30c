// Easing curves: how a tween's progress (0..1 of its time) maps to progress of its value.
//
// Index
//   Ease         the standard curves; In = slow start, Out = slow end, InOut = both
//   DefaultEase  the curve of every tween that names none: OutQuad (a quick start, a soft stop)
//   Evaluate     the eased progress for a time fraction t in [0, 1] (Back and Elastic overshoot)
#pragma once

namespace zs::platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Eased progress; t is clamped to [0, 1]; Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1 for all e.
float Evaluate(Ease ease, float t);

}  // namespace zs::platform
