#pragma once
// Unit quaternions for transform rotations. Euler angles are in degrees and
// follow the runtime's convention: a rotation by (x, y, z) turns about z
// first, then x, then y (all about the fixed axes). Angles read back from a
// rotation lie in [0, 360).
#include "engine/math/Vector.h"

namespace eng {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }
    // Turn about one axis (need not be normalised; a zero axis gives identity).
    static Quaternion AngleAxis(float deg, const Vector3& axis);
    // The shortest rotation that turns direction `from` into direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Forward (+z) along `forward`, up as close to `up` as possible.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to [0, 1]
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(const Vector3& v) const;
    // Same rotation: |dot| close to 1 (q and -q are the same rotation).
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.999999f || Dot(*this, o) < -0.999999f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
};

// Wraps an angle in degrees into [0, 360).
float NormalizeAngle360(float deg);

}  // namespace eng
