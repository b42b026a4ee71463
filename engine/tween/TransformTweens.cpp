/*
 * Builds the tweens that move, turn, scale, jump, shake, punch and send transforms along paths.
 * Each public function creates a driver through Tween::Custom and registers the transform as the
 * tween's target. A driver's Start captures the starting value and resolves a relative end, so it
 * has to run before Apply, which turns eased progress into one value and writes it to the
 * transform. Apply computes from the captured values and not from its previous result, so rounding
 * does not build up from frame to frame. The ease may push progress outside 0 to 1, and each
 * driver decides what that does to its motion.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenPool.h"

namespace eng {
namespace {

// Selects which transform property Read and Write touch, so one driver class can serve several
// tween kinds.
enum class Prop : uint8_t { Position, LocalPosition, LocalScale };
// Axis bits, combined into a mask; kXYZ is all three together and takes the shorter route in
// VectorDriver.
constexpr uint8_t kX = 1, kY = 2, kZ = 4, kXYZ = 7;

Vector3 Read(const Transform& t, Prop p) {
    switch (p) {
        case Prop::Position: return t.position();
        case Prop::LocalPosition: return t.localPosition();
        case Prop::LocalScale: return t.localScale();
    }
    return {};
}

void Write(Transform& t, Prop p, const Vector3& v) {
    switch (p) {
        case Prop::Position: t.SetPosition(v); break;
        case Prop::LocalPosition: t.SetLocalPosition(v); break;
        case Prop::LocalScale: t.SetLocalScale(v); break;
    }
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}

// Common to every transform kind: the target, read through a Ref so that a
// destroyed (or about to be destroyed) object ends the tween.
class TransformDriver : public TweenDriver {
public:
    explicit TransformDriver(Transform& t) : t_(t) {}
    bool IsAlive() const override { return t_.IsAlive(); }

protected:
    // The target when alive and not waiting for its destruction.
    Transform* Live() const { return static_cast<Transform*>(detail::ResolveKept(t_.id())); }
    // Start dereferences this without a test, so the target has to be alive at that moment; the
    // Apply methods check it on each call.
    Ref<Transform> t_;
};

// Position or scale, all axes or some: the axes outside the mask are left as
// they are at each write, so other tweens may own them.
class VectorDriver final : public TransformDriver {
public:
    VectorDriver(Transform& t, Prop p, uint8_t axes, const Vector3& to) : TransformDriver(t), p_(p), axes_(axes), to_(to) {}
    // The sum replaces to_, so a relative Start must run only once per driver. Axes outside the
    // mask get an end value too, but it is never written.
    void Start(bool relative) override {
        from_ = Read(*t_, p_);
        if (relative) to_ = from_ + to_;
    }
    void Apply(float k) override {
        if (Transform* t = t_.get()) ApplyTo(*t, k);
    }
    // Combines the liveness test and the write in one lookup. It goes through Live, so a target
    // waiting for its destruction also gives false and is not written.
    bool ApplyIfAlive(float k) override {
        Transform* t = Live();
        if (!t) return false;
        ApplyTo(*t, k);
        return true;
    }
    // Hands out the captured ends so a run can be written without this driver. It means something
    // only after Start has filled from_, and d must really be a VectorDriver, as the cast is
    // unchecked. The axis mask is not passed on, so it suits only tweens that own all three axes.
    static void Describe(const TweenDriver& d, detail::TweenRun& r) {
        const auto& v = static_cast<const VectorDriver&>(d);
        r.kind = detail::TweenRun::Kind::LocalMove;
        r.transform = v.t_.id();
        r.from = v.from_;
        r.to = v.to_;
    }

private:
    void ApplyTo(Transform& tr, float k) {
        Transform* t = &tr;
        if (axes_ == kXYZ) {
            Write(*t, p_, Lerp(from_, to_, k));
            return;
        }
        // Reads the current value afresh on each write, so what another tween did to the unmasked
        // axes since the last frame is kept.
        Vector3 v = Read(*t, p_);
        if (axes_ & kX) v.x = TweenLerp(from_.x, to_.x, k);
        if (axes_ & kY) v.y = TweenLerp(from_.y, to_.y, k);
        if (axes_ & kZ) v.z = TweenLerp(from_.z, to_.z, k);
        Write(*t, p_, v);
    }

    Prop p_;
    uint8_t axes_;
    Vector3 from_, to_;
};

class RotateDriver final : public TransformDriver {
public:
    RotateDriver(Transform& t, bool local, const Vector3& to, RotateMode mode)
        : TransformDriver(t), local_(local), mode_(mode), to_(to) {}
    void Start(bool relative) override {
        from_ = local_ ? t_->localEulerAngles() : t_->eulerAngles();
        if (relative) to_ = from_ + to_;
        // Each axis picks its own way round. In Fast mode, from 350 to 10 differs by -340, which
        // becomes +20, so end_ is 370 and the halfway angle is 360, not 180.
        end_ = {TweenRotationEnd(from_.x, to_.x, mode_), TweenRotationEnd(from_.y, to_.y, mode_),
                TweenRotationEnd(from_.z, to_.z, mode_)};
    }
    void Apply(float k) override {
        Transform* t = t_.get();
        if (!t) return;
        // The way there follows the rotation rule; the last write is the
        // angle asked for (the same orientation as the path's end).
        const Vector3 e = k == 1 ? to_ : Lerp(from_, end_, k);
        if (local_) t->SetLocalEulerAngles(e);
        else t->SetEulerAngles(e);
    }

private:
    bool local_;
    RotateMode mode_;
    Vector3 from_, to_, end_;
};

class JumpDriver final : public TransformDriver {
public:
    // At least one jump is forced, so a count of zero or below still gives one arc.
    JumpDriver(Transform& t, bool local, const Vector3& to, float power, int jumps)
        : TransformDriver(t), local_(local), jumps_(std::max(1, jumps)), power_(power), to_(to) {}
    void Start(bool relative) override {
        from_ = Read(*t_, Where());
        if (relative) to_ = from_ + to_;
    }
    void Apply(float k) override {
        Transform* t = t_.get();
        if (!t) return;
        Vector3 p = Lerp(from_, to_, k);
        // Each arc is a parabola over its share of the progress.
        const float s = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(jumps_);
        const float u = s - std::floor(s);
        // The lift peaks at power_ in the middle of an arc and is zero at its ends. With two
        // jumps, k = 0.25 gives s = 0.5 and u = 0.5, so 4 * power_ * 0.25 = power_; k = 0.5 gives
        // u = 0, a landing. Only the arc uses clamped progress; the straight line below it still
        // follows an overshooting ease.
        if (s < static_cast<float>(jumps_)) p.y += 4 * power_ * u * (1 - u);
        Write(*t, Where(), p);
    }

private:
    Prop Where() const { return local_ ? Prop::LocalPosition : Prop::Position; }
    bool local_;
    int jumps_;
    float power_;
    Vector3 from_, to_;
};

// A deterministic sequence of numbers in [0, 1) for shakes.
float Hash01(uint32_t seed, uint32_t i) {
    uint32_t h = seed * 0x9E3779B1u ^ (i + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps the top 24 bits, which a float holds exactly; the largest result is therefore just
    // below 1 and never rounds up to it.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// Offsets from the start, visited in equal time slices, the last one zero.
class OffsetPathDriver final : public TransformDriver {
public:
    enum class Kind : uint8_t { Shake, Punch };
    OffsetPathDriver(Transform& t, Prop p, Kind kind, const Vector3& strength, float duration, int vibrato,
                     float shape, bool fadeOut, bool snap, uint32_t seed)
        : TransformDriver(t), p_(p), kind_(kind), fadeOut_(fadeOut), snap_(snap), shape_(shape), strength_(strength),
          seed_(seed) {
        // The number of slices is vibrato per second times the duration, cut to a whole number: 10
        // over 0.5 seconds gives 5. At least two are needed, one for a swing and one for the
        // return to zero.
        points_ = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    }
    // The relative flag has no effect here, since the motion is already made of offsets from the
    // start.
    void Start(bool) override { start_ = Read(*t_, p_); }
    void Apply(float k) override {
        Transform* t = t_.get();
        if (!t) return;
        const float s = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(points_);
        // Slice i runs from point i - 1 to point i. With 5 points, k = 0.5 gives s = 2.5, so it is
        // halfway from point 1 to point 2. At k = 1, s is 5 and the limit keeps i at 4 with a
        // fraction of 1, which lands on the zero offset.
        const int i = std::min(static_cast<int>(s), points_ - 1);
        Vector3 v = start_ + Lerp(Offset(i - 1), Offset(i), s - static_cast<float>(i));
        if (snap_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
        Write(*t, p_, v);
    }

private:
    // Offset of point i; point -1 is the start and the last point is zero.
    Vector3 Offset(int i) const {
        if (i < 0 || i >= points_ - 1) return {};
        const float n = static_cast<float>(points_);
        // Fades in equal steps: with 5 points the factors are 1, 0.8, 0.6 and 0.4 before the final
        // zero. A punch with elasticity 0.5 then swings to 1, -0.4, 0.6, -0.2 and 0 times its
        // strength.
        const float decay = fadeOut_ ? (n - static_cast<float>(i)) / n : 1.0f;
        if (kind_ == Kind::Punch) {
            // Out along the punch, then back past the start by `elasticity`.
            const float sign = (i % 2 == 0) ? 1.0f : -shape_;
            return strength_ * (sign * decay);
        }
        // Each direction turns round from the last, off by up to `randomness`.
        float angle = Hash01(seed_, 0) * 360.0f;
        // The angle is summed again from the first point on each call instead of being stored, so
        // progress may jump or run backwards and still find the same directions. With shape_ at
        // 90, each turn lies between 90 and 270 degrees.
        for (int j = 1; j <= i; ++j) angle += 180.0f + (Hash01(seed_, static_cast<uint32_t>(j)) * 2 - 1) * shape_;
        const float rad = angle * 3.14159265358979f / 180.0f;
        return {strength_.x * std::cos(rad) * decay, strength_.y * std::sin(rad) * decay, 0};
    }

    Prop p_;
    Kind kind_;
    bool fadeOut_, snap_;
    int points_ = 2;
    float shape_;  // shake: randomness in degrees; punch: elasticity
    Vector3 strength_, start_;
    uint32_t seed_;
};

class PathDriver final : public TransformDriver {
public:
    PathDriver(Transform& t, bool local, std::vector<Vector3> points)
        : TransformDriver(t), local_(local), points_(std::move(points)) {}
    // Relative waypoints are all offsets from the start, not from each other. The start is
    // inserted after that shift, or it would be shifted as well. lengths_[i] then holds the
    // distance travelled on reaching point i, and At relies on both lists having the same size.
    void Start(bool relative) override {
        const Vector3 from = Read(*t_, Where());
        if (relative)
            for (auto& p : points_) p += from;
        points_.insert(points_.begin(), from);
        lengths_.assign(points_.size(), 0);
        for (std::size_t i = 1; i < points_.size(); ++i)
            lengths_[i] = lengths_[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
    }
    void Apply(float k) override {
        Transform* t = t_.get();
        if (!t || points_.empty()) return;
        Write(*t, Where(), At(k));
    }

private:
    Vector3 At(float k) const {
        const float total = lengths_.back();
        // A path with no waypoints, or whose points all coincide, has no length to divide by and
        // rests on its last point.
        if (points_.size() == 1 || !(total > 0)) return points_.back();
        // Progress beyond either end is held at that end, so an overshooting ease does not leave
        // the path.
        if (k >= 1) return points_.back();
        if (k <= 0) return points_.front();
        const float d = k * total;
        // Finds the first point lying farther than d, which also skips zero-length segments. With
        // lengths 0, 3 and 4, k = 0.5 gives d = 2, so i = 1 and the result is two thirds of the
        // way along the first segment. As d is above 0, i is at least 1; the limit covers d
        // rounding up to the total.
        auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
        const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(it - lengths_.begin()), points_.size() - 1);
        const float seg = lengths_[i] - lengths_[i - 1];
        return Lerp(points_[i - 1], points_[i], seg > 0 ? (d - lengths_[i - 1]) / seg : 1);
    }
    Prop Where() const { return local_ ? Prop::LocalPosition : Prop::Position; }
    bool local_;
    std::vector<Vector3> points_;
    std::vector<float> lengths_;
};

// For a single-axis tween the caller fills the other components of to with zeros, which the mask
// keeps from being written.
TweenHandle Vec(Transform& t, Prop p, uint8_t axes, const Vector3& to, float d) {
    TweenHandle h = Tween::Custom<VectorDriver>(d, t, p, axes, to).SetTarget(&t);
    // A plain local move's frames may write the transform without calling
    // the driver.
    if (p == Prop::LocalPosition && axes == kXYZ)
        detail::TweenPool::Get().Resolve(h)->describeDirect = &VectorDriver::Describe;
    return h;
}

// Shakes and punches run on Linear time unless told otherwise: an ease
// would bunch their swings together.
TweenHandle Offsets(Transform& t, Prop p, OffsetPathDriver::Kind kind, const Vector3& strength, float d, int vibrato,
                    float shape, bool fadeOut, bool snap, uint32_t seed) {
    return Tween::Custom<OffsetPathDriver>(d, t, p, kind, strength, d, vibrato, shape, fadeOut, snap, seed)
        .SetEase(Ease::Linear)
        .SetTarget(&t);
}

// Successive shakes get different seeds, so they do not move alike. The sequence depends on
// creation order: one more shake early in a run changes the directions of those created after it.
uint32_t NextShakeSeed() {
    static uint32_t seed = 0x5EED;
    return ++seed;
}

}  // namespace

namespace Tween {

TweenHandle MoveTo(Transform& t, const Vector3& to, float d) { return Vec(t, Prop::Position, kXYZ, to, d); }
TweenHandle MoveX(Transform& t, float x, float d) { return Vec(t, Prop::Position, kX, {x, 0, 0}, d); }
TweenHandle MoveY(Transform& t, float y, float d) { return Vec(t, Prop::Position, kY, {0, y, 0}, d); }
TweenHandle MoveZ(Transform& t, float z, float d) { return Vec(t, Prop::Position, kZ, {0, 0, z}, d); }
TweenHandle LocalMoveTo(Transform& t, const Vector3& to, float d) { return Vec(t, Prop::LocalPosition, kXYZ, to, d); }
TweenHandle LocalMoveX(Transform& t, float x, float d) { return Vec(t, Prop::LocalPosition, kX, {x, 0, 0}, d); }
TweenHandle LocalMoveY(Transform& t, float y, float d) { return Vec(t, Prop::LocalPosition, kY, {0, y, 0}, d); }
TweenHandle LocalMoveZ(Transform& t, float z, float d) { return Vec(t, Prop::LocalPosition, kZ, {0, 0, z}, d); }

TweenHandle ScaleTo(Transform& t, float s, float d) { return Vec(t, Prop::LocalScale, kXYZ, {s, s, s}, d); }
TweenHandle ScaleTo(Transform& t, const Vector3& to, float d) { return Vec(t, Prop::LocalScale, kXYZ, to, d); }
TweenHandle ScaleX(Transform& t, float x, float d) { return Vec(t, Prop::LocalScale, kX, {x, 0, 0}, d); }
TweenHandle ScaleY(Transform& t, float y, float d) { return Vec(t, Prop::LocalScale, kY, {0, y, 0}, d); }
TweenHandle ScaleZ(Transform& t, float z, float d) { return Vec(t, Prop::LocalScale, kZ, {0, 0, z}, d); }

TweenHandle RotateTo(Transform& t, const Vector3& euler, float d, RotateMode mode) {
    return Custom<RotateDriver>(d, t, false, euler, mode).SetTarget(&t);
}
TweenHandle LocalRotateTo(Transform& t, const Vector3& euler, float d, RotateMode mode) {
    return Custom<RotateDriver>(d, t, true, euler, mode).SetTarget(&t);
}

TweenHandle JumpTo(Transform& t, const Vector3& to, float power, int numJumps, float d) {
    return Custom<JumpDriver>(d, t, false, to, power, numJumps).SetTarget(&t);
}
TweenHandle LocalJumpTo(Transform& t, const Vector3& to, float power, int numJumps, float d) {
    return Custom<JumpDriver>(d, t, true, to, power, numJumps).SetTarget(&t);
}

TweenHandle ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool snapping,
                          bool fadeOut) {
    // Shakes act in x and y only. Randomness stops at 180 because the turn then already spans a
    // full circle, from 0 to 360 degrees.
    return Offsets(t, Prop::Position, OffsetPathDriver::Kind::Shake, Vector3(strength, strength, 0), d, vibrato,
                   std::clamp(randomness, 0.0f, 180.0f), fadeOut, snapping, NextShakeSeed());
}

TweenHandle PunchPosition(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity) {
    // Punches always fade and never snap; the seed is 0 because the punch branch draws no hashed
    // numbers.
    return Offsets(t, Prop::LocalPosition, OffsetPathDriver::Kind::Punch, punch, d, vibrato,
                   std::clamp(elasticity, 0.0f, 1.0f), true, false, 0);
}

TweenHandle PunchScale(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return Offsets(t, Prop::LocalScale, OffsetPathDriver::Kind::Punch, punch, d, vibrato,
                   std::clamp(elasticity, 0.0f, 1.0f), true, false, 0);
}

// The path type is ignored, as straight segments are the only kind there is.
TweenHandle PathTo(Transform& t, std::vector<Vector3> waypoints, float d, PathType) {
    return Custom<PathDriver>(d, t, false, std::move(waypoints)).SetTarget(&t);
}
TweenHandle LocalPathTo(Transform& t, std::vector<Vector3> waypoints, float d, PathType) {
    return Custom<PathDriver>(d, t, true, std::move(waypoints)).SetTarget(&t);
}

}  // namespace Tween
}  // namespace eng
