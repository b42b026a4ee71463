#pragma once
// Easing equations: each maps a tween's linear progress t in [0, 1] to eased
// progress. Every built-in ease gives exactly 0 at t = 0 and exactly 1 at
// t = 1, so a finished tween lands on its end value bit for bit.
#include <cstdint>
#include <string_view>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the Back family when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for linear progress t; t is clamped to [0, 1].
// `overshoot` only affects the Back family.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// Scene data names eases by their enumerator ("OutBack", "Linear", ...).
std::string_view EaseName(Ease ease);
bool TryParseEase(std::string_view name, Ease& out);

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

}  // namespace eng
