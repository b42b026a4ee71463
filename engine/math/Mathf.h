#pragma once
// Scalar helpers with the rules game scripts were written against.
#include <cmath>
#include <limits>

namespace eng::Mathf {

constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// |a-b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float)
bool Approximately(float a, float b);

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);  // shortest signed difference in (-180, 180]
float Repeat(float t, float length);             // t - floor(t / length) * length
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
float Sign(float v);  // 1 for v >= 0, else -1

// Rounding half to even, as the runtime's Round does.
float Round(float v);
int RoundToInt(float v);
double RoundHalfEven(double v, int digits = 0);
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

}  // namespace eng::Mathf
