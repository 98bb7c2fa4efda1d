#pragma once
// Easing curves: map a tween's linear progress (0..1) to the progress of its value. Back and
// elastic curves overshoot below 0 or above 1.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// `t` is clamped to 0..1; Evaluate(e, 0) is 0 and Evaluate(e, 1) is 1 for every curve.
float EaseValue(Ease ease, float t);

}  // namespace engine
