/*
 * Builds rotations from Euler angles, an axis and angle, or directions, reads them back as angles
 * and blends between them. The functions keep no state, and an axis, direction or quaternion of
 * near-zero length gives identity instead of a division by it. Slerp and RotateTowards work out a
 * fraction and leave the blending to SlerpUnclamped. eulerAngles undoes Euler, so the two must
 * agree on the order of turns.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

float NormalizeAngle360(float deg) {
    // fmod keeps the sign of its first argument, so -90 stays -90 here and the next line makes it
    // 270.
    float a = std::fmod(deg, 360.0f);
    if (a < 0) a += 360.0f;
    // fmod of a tiny negative number plus 360 can round up to 360 itself.
    if (a >= 360.0f || a == 0.0f) a = 0.0f;  // also folds -0 into 0
    return a;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // The right factor acts first, which gives the z, x, y order.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, const Vector3& axis) {
    const float len = axis.magnitude();
    if (len < 1e-12f) return identity();
    const float h = deg * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length normalises the axis in passing: 90 degrees about (0, 2, 0) gives s =
    // 0.354, so y and w are both 0.707.
    const float s = std::sin(h) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

Quaternion Quaternion::normalized() const {
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-12f) return identity();
    return {x / len, y / len, z / len, w / len};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + 2w(q x v) + 2(q x (q x v))
    const Vector3 q{x, y, z};
    // The formula assumes a unit quaternion; with another length the result can be distorted as
    // well as turned.
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const float lf = from.magnitude(), lt = to.magnitude();
    if (lf < 1e-12f || lt < 1e-12f) return identity();
    const Vector3 a = from / lf, b = to / lt;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-7f) return identity();
    if (d <= -1.0f + 1e-7f) {
        // Opposite directions: half a turn about any axis perpendicular to a.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // If a lies along x, the first cross product is zero and gives no axis.
        if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and the last part is 1 + cos(angle): both are the
    // half-angle values times 2cos(angle/2), which normalising removes. Near half a turn that
    // factor vanishes, hence the case above.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const float lf = forward.magnitude();
    if (lf < 1e-12f) return identity();
    const Vector3 f = forward / lf;
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up parallel to forward: any right axis perpendicular to forward.
        return FromToRotation(Vector3::forward(), f);
    }
    r = r / r.magnitude();
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by s, four times the component it takes from the diagonal, and the
    // choice of branch keeps s well above zero. Half a turn about y has trace -1 and m11 = 1, so s
    // = 4 and y = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Below about 0.16 degrees the angle reads as exactly 0, which RotateTowards takes as arrival.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float d = Dot(a, b);
    if (d < 0) {
        d = -d;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // For close rotations sin(theta) nears zero, so a normalised straight blend avoids dividing by
    // it.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries needed for the z-x-y decomposition.
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y, wz = w * z;
    const float m00 = 1 - 2 * (yy + zz);
    const float m02 = 2 * (xz + wy);
    const float m10 = 2 * (xy + wz);
    const float m11 = 1 - 2 * (xx + zz);
    const float m12 = 2 * (yz - wx);
    const float m20 = 2 * (xz - wy);
    const float m22 = 1 - 2 * (xx + yy);
    float ex, ey, ez;
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    // m02, m22, m10 and m11 all carry the factor cos(x), so near 90 degrees atan2 would read y and
    // z from rounding noise.
    if (std::fabs(sx) < 0.9999995f) {
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: fold the turn into y.
        ex = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        // Only the combined turn is defined here: Euler(90, 30, 10) reads back as (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    // A hair below a full turn is rounding noise of a zero angle: read 0.
    auto wrap = [](float rad) {
        const float a = NormalizeAngle360(rad * Mathf::Rad2Deg);
        return a > 360.0f - 1e-4f ? 0.0f : a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace eng
