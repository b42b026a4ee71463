/*
 * Implements the scalar, vector, colour and box arithmetic the engine shares. The functions keep
 * no state: the damping ones hand their velocity back through a reference, which the caller must
 * keep and pass in again on the next step. The angle functions work in degrees and rest on Repeat
 * and DeltaAngle, so turns take the short way round. Vector2 damping goes through the Vector3
 * version, while the scalar one has its own code and its own overshoot test.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace eng {

// ---- Mathf ----

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the values: near 1000 it is 0.001, while near zero the Epsilon term
    // takes over so that it does not shrink to nothing.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Mathf::InverseLerp(float a, float b, float v) {
    // An empty range would divide by zero.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

// floor rather than truncation makes negative values wrap upwards: Repeat(-30, 360) is -30 + 360 =
// 330. The clamp catches results that rounding pushes just outside the range. The length must be
// positive.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds the second half of a double-length cycle back: for length 3, t = 4 gives 3 - |4 - 3| = 2.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// The result lies above -180 and up to 180. From 350 to 10 it is 20; from 10 to 350 the wrapped
// 340 becomes -20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// A negative maxDelta moves away from the target.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Restates the target as the equivalent angle nearest to current, so the plain move goes the
    // short way: from 350 towards 10 by 5, the target becomes 370 and the result 355.
    target = current + delta;
    return MoveTowards(current, target, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ is flat at both ends: t = 0.25 gives 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// A critically damped spring: each call moves current towards target and updates velocity for the
// next one.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling exp: at x = 1 it gives about 0.3683 against 0.3679.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the speed by limiting the distance the spring sees: with maxSpeed 10 and smoothTime
    // 0.5, at most 5 units.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target, from below or from above; the result then
    // snaps to the target given, not the limited one.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

// Zero counts as positive, so the result is never 0.
float Mathf::Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

float Mathf::Round(float v) { return std::nearbyint(v); }  // default rounding mode: half to even
int Mathf::RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

double Mathf::RoundHalfEven(double v, int digits) {
    double scale = std::pow(10.0, digits);
    double scaled = v * scale;
    double r = std::nearbyint(scaled);
    // Values a hair away from .5 because of binary representation still count as halves.
    double diff = std::fabs(scaled - std::trunc(scaled));
    // Picks the even neighbour by hand: 1.015 to two digits scales to about 101.5, whose floor 101
    // is odd, so 102 is taken and the result is 1.02 even if the product falls just short of the
    // half.
    if (std::fabs(diff - 0.5) < 1e-9) {
        double lo = std::floor(scaled), hi = std::ceil(scaled);
        r = std::fmod(lo, 2.0) == 0.0 ? lo : hi;
    }
    return r / scale;
}

// ---- Vector2 ----

Vector2 Vector2::normalized() const {
    float m = magnitude();
    // Very short vectors become zero, since dividing by so small a length gives no dependable
    // direction.
    if (m > 1e-5f) return *this / m;
    return zero();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float sq = d.sqrMagnitude();
    // Zero distance returns early to avoid dividing by zero. The sign of maxDelta is tested apart
    // because squaring would lose it; a negative one moves away from the target.
    if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
    return current + d / std::sqrt(sq) * maxDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    float unsignedAngle = Angle(from, to);
    // The sign of the 2D cross product: from (1, 0) to (0, 1) is +90, the other way -90. Opposite
    // vectors have a cross product of zero and count as positive.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Comparing squares leaves the square root to the vectors that need shortening: (3, 4) limited
    // to 2.5 becomes (1.5, 2).
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    Vector3 v(velocity);
    Vector3 r = Vector3::SmoothDamp(current, target, v, smoothTime, deltaTime, maxSpeed);
    // The updated velocity must be copied back, as the Vector3 version changed only the local
    // copy.
    velocity = v;
    return r;
}

// ---- Vector3 ----

Vector3 Vector3::normalized() const {
    float m = magnitude();
    if (m > 1e-5f) return *this / m;
    return zero();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float sq = d.sqrMagnitude();
    if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
    return current + d / std::sqrt(sq) * maxDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    Vector3 c = Cross(from, to);
    // The axis only decides the sign; an axis at right angles to the cross product gives a
    // positive angle.
    return unsignedAngle * Mathf::Sign(Dot(axis, c));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 target = targetIn;
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the length of the whole offset, not each axis, so the direction of travel is kept.
    change = ClampMagnitude(change, maxChange);
    target = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    // A positive dot product means the output lies beyond the target, seen from current.
    if (Dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : Vector3::zero();
    }
    return output;
}

// ---- Color ----

bool Color::operator==(const Color& o) const {
    float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    // The squared limit allows a distance of 1e-5, far below one 8-bit step (about 0.0039), so
    // neighbouring byte colours stay different.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// out is written only after every digit has been read, so a failed parse leaves it as it was.
bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha starts opaque for the six-digit form: "#FF8000" gives 255, 128, 0, 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

uint8_t ToByte(float v) {
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    // Adding a half before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// ---- Bounds ----

bool Bounds::Contains(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 amn = min(), amx = max(), bmn = o.min(), bmx = o.max();
    // Boxes that merely touch count as intersecting, since the comparisons include the edges.
    return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y && amn.z <= bmx.z && amx.z >= bmn.z;
}

void Bounds::Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

// Two opposite corners are enough to take in the whole box.
void Bounds::Encapsulate(const Bounds& o) {
    Encapsulate(o.center - o.extents);
    Encapsulate(o.center + o.extents);
}

// A point already inside comes back unchanged. std::clamp needs min not above max, so the extents
// must not be negative.
Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return {std::clamp(p.x, mn.x, mx.x), std::clamp(p.y, mn.y, mx.y), std::clamp(p.z, mn.z, mx.z)};
}

}  // namespace eng
