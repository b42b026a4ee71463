/*
 * Provides the plain value types that the rotation, bounds and collider code computes with. Both
 * vectors convert implicitly into each other, so a 3D position can be passed where a 2D one is
 * expected and loses its z without a cast. Operators return new values, while the compound forms
 * and Normalize change the vector in place. Equality is tolerant, so it suits comparing computed
 * positions but not keys that need exact identity.
 */
#pragma once
// 2- and 3-component vectors with the rules scripts rely on: equality is a
// squared distance below 1e-10, normalising a vector of length 1e-5 or less
// gives zero.
#include <cmath>

namespace eng {

// Declared early because Vector2 has a constructor taking a Vector3, and Vector3 in turn uses
// Vector2 by value.
struct Vector3;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    inline Vector2(const Vector3& v);  // drops z

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; compare it with a squared limit, as operator== does.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);           // t clamped to [0, 1]
    // A t outside 0 to 1 extrapolates: from 2 to 4 with t = 1.5 gives 5.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    static float Angle(Vector2 from, Vector2 to);                 // unsigned, degrees
    static float SignedAngle(Vector2 from, Vector2 to);           // degrees, counter-clockwise positive
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    // A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = INFINITY);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked, so a caller that may have a zero length must test it first, or
    // the result holds infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // The limit is a distance of 1e-5. Such equality is not transitive: x values 0, 0.8e-5 and
    // 1.6e-5 match their neighbours, yet the outer two differ. A vector holding NaN is unequal
    // even to itself.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use in mixed expressions: a 2D value becomes a point in the plane z =
    // 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    // Forward is +z, and Cross(up, forward) gives right, the relation LookRotation builds its axes
    // on.
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }

    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters, as swapping them negates the result. Parallel vectors,
    // or a zero one, give zero, so callers can test the squared length of the result to detect
    // that they have no usable axis.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    static float Angle(const Vector3& from, const Vector3& to);  // unsigned, degrees
    // acos-based unsigned angle with the sign of dot(axis, cross(from, to)).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Multiplies component by component; it is neither the dot nor the cross product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = INFINITY);

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // The divisor is a copy, so v /= v.x divides all three parts by the old x: (2, 4, 6) becomes
    // (1, 2, 3).
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }
};
// Lets the scalar stand on the left as well; the member operator covers only the right.
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

// Defined down here because reading v.x and v.y needs the complete Vector3.
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

}  // namespace eng
