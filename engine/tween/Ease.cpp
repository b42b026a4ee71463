/*
 * Turns linear progress into eased progress with one formula per enumerator, and converts
 * enumerators to and from their text names. EaseValue settles both ends before its switch, so the
 * formulas only see t strictly between 0 and 1. The polynomial and bounce cases go through small
 * helpers; the rest are written in place. No state is kept between calls, so equal arguments give
 * equal results.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal steepness that meet at the value 1. Since n is d squared, the first
// reaches 1 at t = 1 / d. The added constants are the low points of the rebounds: t = 0.5 falls in
// the second arc and gives 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Needs n of at least 1; a smaller n returns t unchanged.
float Pow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

// Polynomial families: In = t^n, Out mirrors it, InOut joins the halves.
float PolyIn(float t, int n) { return Pow(t, n); }
float PolyOut(float t, int n) { return 1 - Pow(1 - t, n); }
float PolyInOut(float t, int n) {
    return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

}  // namespace

// A NaN t fails the first test and gives 0. Between the ends, the Elastic and Back results can
// leave [0, 1], so a caller must not use them as a bounded fraction.
float EaseValue(Ease ease, float t, float s) {
    // The ends are exact whatever the formula would round to.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return PolyIn(t, 2);
        case Ease::OutQuad: return PolyOut(t, 2);
        case Ease::InOutQuad: return PolyInOut(t, 2);
        case Ease::InCubic: return PolyIn(t, 3);
        case Ease::OutCubic: return PolyOut(t, 3);
        case Ease::InOutCubic: return PolyInOut(t, 3);
        case Ease::InQuart: return PolyIn(t, 4);
        case Ease::OutQuart: return PolyOut(t, 4);
        case Ease::InOutQuart: return PolyInOut(t, 4);
        case Ease::InQuint: return PolyIn(t, 5);
        case Ease::OutQuint: return PolyOut(t, 5);
        case Ease::InOutQuint: return PolyInOut(t, 5);
        // Near t = 0 this tends to 2^-10, about 0.001, not to 0; the early return above is what
        // makes the start exact.
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic: {
            constexpr float c4 = 2 * kPi / 3;
            return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        }
        case Ease::OutElastic: {
            constexpr float c4 = 2 * kPi / 3;
            return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
        case Ease::InOutElastic: {
            constexpr float c5 = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        }
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // The halves meet at 0.5 whatever c is, because c cancels out at t = 0.5.
            const float c = s * 1.525f;
            if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((c + 1) * u + c) + 2) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, which then behaves as Linear.
    return t;
}

namespace {
// Must stay in the enumerators' order: both lookups below treat the index as the enum value.
constexpr std::string_view kNames[kEaseCount] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};
}  // namespace

std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view{};
}

// The match is exact, including case. On failure out keeps its old value, so a caller can preset a
// fallback.
bool TryParseEase(std::string_view name, Ease& out) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace eng
