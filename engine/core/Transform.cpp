/*
 * Keeps a tree of placements in which local values are the truth and world values are caches
 * rebuilt on demand. Setters write local values and mark the subtree dirty; world setters first
 * convert their argument into the parent's space. Readers call UpdateWorld for the matrix or
 * UpdateRotation for rotation and scale, and both climb the parent chain to refresh it before
 * using it. Beside the quaternion the last Euler angles are kept as a hint, so turns about z alone
 * add up as plain angles. SetParent ties it together: it reads the world values, relinks the
 * lists, marks the subtree and then restores the placement.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace eng {

// The fields of Transform are laid out for a component of this size: its
// world cache, version and flags then fill its third cache line alone.
static_assert(sizeof(Component) == 80, "a transform's world cache shares no cache line with its other fields");

using detail::ComponentAccess;

namespace {

Vector3 NormalizedEuler(const Vector3& e) {
    return {NormalizeAngle360(e.x), NormalizeAngle360(e.y), NormalizeAngle360(e.z)};
}

// Expects a unit quaternion; the columns of r are the rotated axes. A 90 degree turn about z has z
// = w = 0.7071, so zz and wz are 0.5, r[0][0] is 0 and r[1][0] is 1: x turns onto y.
void RotationMatrix(const Quaternion& q, float r[3][3]) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r[0][0] = 1 - 2 * (yy + zz); r[0][1] = 2 * (xy - wz);     r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz);     r[1][1] = 1 - 2 * (xx + zz); r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy);     r[2][1] = 2 * (yz + wx);     r[2][2] = 1 - 2 * (xx + yy);
}

// A parent scale of 0 on an axis gives a local scale of 0 there instead of infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

// ---- affine maths ----

Vector3 Transform::Affine::Apply(const Vector3& p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation column, so offsets between points are turned and scaled but not
// moved.
Vector3 Transform::Affine::ApplyVector(const Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The product applies o first, then this. The missing fourth row counts as 0 0 0 1, which is why
// only column 3 adds this matrix's own translation.
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

// Inverts the 3x3 part by cofactors over the determinant, then derives the translation. With scale
// 2 and x translation 10 the inverse has 0.5 and -5, so 14 maps back to 14 * 0.5 - 5 = 2.
Transform::Affine Transform::Affine::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], k = m[2][2];
    const float A = e * k - f * h, B = -(d * k - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Affine r;
    // One flattened axis is enough to get here, and then the scale and rotation of the other axes
    // are dropped too.
    if (det == 0) {
        // A zero scale flattens space; map points back through the
        // translation only, rather than to infinity.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = i == j ? 1.0f : 0.0f;
    } else {
        const float inv = 1.0f / det;
        r.m[0][0] = A * inv;
        r.m[0][1] = -(b * k - c * h) * inv;
        r.m[0][2] = (b * f - c * e) * inv;
        r.m[1][0] = B * inv;
        r.m[1][1] = (a * k - c * g) * inv;
        r.m[1][2] = -(a * f - c * d) * inv;
        r.m[2][0] = C * inv;
        r.m[2][1] = -(a * h - b * g) * inv;
        r.m[2][2] = (a * e - b * d) * inv;
    }
    // Undoes the translation after the linear part: p = L * (w - t), so the new column is -(L *
    // t). It needs the finished 3x3 part of r.
    for (int i = 0; i < 3; ++i)
        r.m[i][3] = -(r.m[i][0] * m[0][3] + r.m[i][1] * m[1][3] + r.m[i][2] * m[2][3]);
    return r;
}

// ---- construction ----

Transform::Transform() = default;

// Copies the local values only. Parent, children, version and caches keep their member defaults,
// so a copy starts unlinked and dirty and builds its own world values on the first read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      eulerHintValid_(other.eulerHintValid_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      localEulerHint_(other.localEulerHint_) {}

// ---- world cache ----

uint64_t detail::gWorldChanges = 0;
using detail::gWorldChanges;

// Keeps the rule that no clean transform sits below a dirty one. UpdateWorld keeps it from the
// other side by cleaning the parent before the child, so the early return below skips no clean
// descendant.
void Transform::MarkDirty() {
    // A dirty transform's whole subtree is dirty already.
    if (dirty_) return;
    dirty_ = true;
    ++gWorldChanges;
    for (Transform* c : children_) c->MarkDirty();
}

// Rebuilds the matrix only if something changed since the last read. The recursion into the parent
// ends at the first clean ancestor, so reading many siblings costs their shared chain once.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    if (localDirty_) {
        float r[3][3];
        // Most objects of a 2D scene are not turned at all: the identity (with
        // plain positive zeros, so every product below stays the same bits)
        // needs no quaternion products.
        const Quaternion& q = localRotation_;
        if (q.w == 1 && q.x == 0 && q.y == 0 && q.z == 0 && !std::signbit(q.x) && !std::signbit(q.y) &&
            !std::signbit(q.z))
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) r[i][j] = i == j ? 1.0f : 0.0f;
        else
            RotationMatrix(localRotation_, r);
        // Scales the columns, not the rows: a point is scaled along the object's own axes first
        // and turned afterwards.
        for (int i = 0; i < 3; ++i) {
            localLinear_[i][0] = r[i][0] * localScale_.x;
            localLinear_[i][1] = r[i][1] * localScale_.y;
            localLinear_[i][2] = r[i][2] * localScale_.z;
        }
        localDirty_ = false;
    }
    auto fillLocal = [&](Affine& local) {
        for (int i = 0; i < 3; ++i) {
            local.m[i][0] = localLinear_[i][0];
            local.m[i][1] = localLinear_[i][1];
            local.m[i][2] = localLinear_[i][2];
        }
        local.m[0][3] = localPosition_.x;
        local.m[1][3] = localPosition_.y;
        local.m[2][3] = localPosition_.z;
    };
    if (parent_) {
        Affine local;
        fillLocal(local);
        // The parent's matrix must be current before it is multiplied in.
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
    } else {
        // A root's local placement is its world placement: written in place.
        fillLocal(world_);
    }
    dirty_ = false;
    // Rotation and lossy scale are not computed here, only flagged as stale for UpdateRotation.
    rotationDirty_ = true;
    // Counts rebuilds, not writes: three moves of a child between two reads raise it by one.
    ++version_;
}

// UpdateWorld has to come first, because a pending change sets rotationDirty_ only there; testing
// the flag earlier could return an old rotation.
void Transform::UpdateRotation() const {
    UpdateWorld();
    if (!rotationDirty_) return;
    if (parent_) {
        parent_->UpdateRotation();
        // Normalising at each level keeps rounding errors from growing down a deep chain.
        worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
        lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
    } else {
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    rotationDirty_ = false;
}

// ---- local values ----

void Transform::SetLocalRotationKeepHint(const Quaternion& q, const Vector3* eulerHint) {
    localRotation_ = q.normalized();
    // Set apart from MarkDirty, which returns early on a transform that is already dirty and would
    // not record that the local matrix is stale as well.
    localDirty_ = true;
    if (eulerHint) {
        localEulerHint_ = NormalizedEuler(*eulerHint);
        eulerHintValid_ = true;
    } else {
        // A rotation given as a quaternion has no angles of its own, so the old hint would no
        // longer match it.
        eulerHintValid_ = false;
    }
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) { SetLocalRotationKeepHint(q, nullptr); }

// Without a hint the angles come from the quaternion, and may be a different triple for the same
// rotation.
Vector3 Transform::localEulerAngles() const {
    return eulerHintValid_ ? localEulerHint_ : localRotation_.eulerAngles();
}

void Transform::SetLocalEulerAngles(const Vector3& deg) { SetLocalRotationKeepHint(Quaternion::Euler(deg), &deg); }

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    localDirty_ = true;
    MarkDirty();
}

// ---- world values ----

Vector3 Transform::position() const {
    UpdateWorld();
    return {world_.m[0][3], world_.m[1][3], world_.m[2][3]};
}

// The parent's inverse matrix turns the world point into a local one; a root needs no conversion.
void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    UpdateRotation();
    return worldRotation_;
}

// World rotation is parent * local, so local is inverse(parent) * q. With the parent at 30 degrees
// about z and q at 90, local becomes 60. The Euler hint is dropped.
void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const {
    if (!parent_) return localEulerAngles();
    // Turns about z only all the way up: the angles add exactly.
    const Vector3 local = localEulerAngles();
    // The parent's call makes the same test, so the sum is used only if the whole chain turns
    // about z. Parent 350 and local 20 give 370, read back as 10.
    if (local.x == 0 && local.y == 0) {
        const Vector3 up = parent_->eulerAngles();
        if (up.x == 0 && up.y == 0) return {0, 0, NormalizeAngle360(up.z + local.z)};
    }
    return rotation().eulerAngles();
}

void Transform::SetEulerAngles(const Vector3& deg) {
    if (!parent_) {
        SetLocalEulerAngles(deg);
        return;
    }
    // The reverse of the sum in eulerAngles: with the parent at 350 and 10 wanted, local gets
    // -340, stored as the hint 20. Other cases go through quaternions and lose the hint.
    if (deg.x == 0 && deg.y == 0) {
        const Vector3 up = parent_->eulerAngles();
        if (up.x == 0 && up.y == 0) {
            SetLocalEulerAngles({0, 0, deg.z - up.z});
            return;
        }
    }
    SetRotation(Quaternion::Euler(deg));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    UpdateRotation();
    return lossyScale_;
}

// ---- axes ----

Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }

void Transform::SetRight(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::right(), v)); }
void Transform::SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::up(), v)); }
void Transform::SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v)); }

// ---- motion ----

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // A Self delta is turned by the rotation but not scaled, so its length is in world units.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDeg, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDeg);
    if (relativeTo == Space::Self) {
        if (eulerHintValid_ && eulerDeg.x == 0 && eulerDeg.y == 0 && localEulerHint_.x == 0 && localEulerHint_.y == 0) {
            // A turn about z of a z-only rotation: keep the angle exact.
            const Vector3 e{0, 0, localEulerHint_.z + eulerDeg.z};
            SetLocalRotationKeepHint(Quaternion::Euler(e), &e);
            return;
        }
        // Multiplying on the right turns about the object's own axes; the World branch multiplies
        // on the left to turn about the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        if (eulerDeg.x == 0 && eulerDeg.y == 0) {
            const Vector3 e = eulerAngles();
            if (e.x == 0 && e.y == 0) {
                SetEulerAngles({0, 0, e.z + eulerDeg.z});
                return;
            }
        }
        SetRotation(q * rotation());
    }
}

// Goes through quaternions even for the z axis, so the Euler hint is dropped.
void Transform::Rotate(const Vector3& axis, float deg, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(deg, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

// Turns the offset from the point, then the object itself by the same angle. An object at (3, 0,
// 0) turned 90 degrees about z around (1, 0, 0) lands at (1, 2, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float deg) {
    const Quaternion q = Quaternion::AngleAxis(deg, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 f = worldTarget - position();
    // Closer than 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (f.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(f, worldUp));
}

// ---- conversions ----

Vector3 Transform::TransformPoint(const Vector3& local) const {
    UpdateWorld();
    return world_.Apply(local);
}
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    UpdateWorld();
    // The inverse is computed on each call and not cached, which matters when converting many
    // points.
    return world_.Inverse().Apply(world);
}
Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}
Vector3 Transform::TransformVector(const Vector3& local) const {
    UpdateWorld();
    return world_.ApplyVector(local);
}
Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    UpdateWorld();
    return world_.Inverse().ApplyVector(world);
}

// ---- hierarchy ----

namespace {

uint64_t gHierarchyVersion = 0;

// Returns null for an object without a scene; callers then skip the root list.
std::vector<GameObject*>* RootListOf(GameObject* go) {
    Scene* s = go->scene();
    return s ? &SceneAccess::Roots(*s) : nullptr;
}

// Each object stores its own scene pointer, so the whole subtree has to be visited.
void SetSceneOfTree(Transform* t, Scene* s) {
    ComponentAccess::scene(*t->gameObject()) = s;
    for (Transform* c : t->children()) SetSceneOfTree(c, s);
}

}  // namespace

uint64_t Transform::hierarchyVersion() { return gHierarchyVersion; }

// Unlinks from the list only and leaves parent_ as it was, so the caller must set it. A child must
// be present in its parent's list; a root may be missing from the scene's.
void Transform::RemoveFromParentList() {
    ++gHierarchyVersion;
    if (parent_) {
        auto& kids = parent_->children_;
        kids.erase(std::find(kids.begin(), kids.end(), this));
    } else if (auto* roots = RootListOf(gameObject())) {
        auto it = std::find(roots->begin(), roots->end(), gameObject());
        if (it != roots->end()) roots->erase(it);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* go = gameObject();
    // IsChildOf is true for the object itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot make '" + parent->name() + "' the parent of '" + name() + "': it is inside it");
        return;
    }
    if (ComponentAccess::teardown(*go) || (parent && ComponentAccess::teardown(*parent->gameObject()))) {
        Log::Error("Cannot change the parent of '" + name() + "' while it or its new parent is being destroyed");
        return;
    }
    // Taken before relinking, as these getters follow parent_ and would otherwise answer for the
    // new chain.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const Vector3 worldEuler = eulerAngles();

    RemoveFromParentList();
    ++gHierarchyVersion;
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        // Without this, objects moved under a parent in another scene would still point at their
        // old scene.
        if (parent->gameObject()->scene() != go->scene()) SetSceneOfTree(this, parent->gameObject()->scene());
    } else if (auto* roots = RootListOf(go)) {
        roots->push_back(go);
    }
    dirty_ = false;  // force the subtree dirty below
    MarkDirty();

    // When false, the local values stay and the world placement follows from the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        if (worldEuler.x == 0 && worldEuler.y == 0)
            SetEulerAngles(worldEuler);  // keeps a 2D angle exact
        else
            SetRotation(worldRot);
        // Divides out the parent's scale per axis: world scale 2 under a parent scale of 4 gives
        // local 0.5.
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        SetLocalScale({SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y), SafeDivide(worldScale.z, ps.z)});
    }
    // The active state in the hierarchy depends on the parent; a root counts as having an active
    // one.
    detail::RefreshActive(go, parent ? parent->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (auto* roots = RootListOf(gameObject())) {
        auto it = std::find(roots->begin(), roots->end(), gameObject());
        if (it != roots->end()) return static_cast<int>(it - roots->begin());
    }
    // Reached by an object without a scene or missing from its scene's roots.
    return 0;
}

namespace {
// The index counts places after the item is taken out: moving a to 2 in a, b, c, d gives b, c, a,
// d. An item that is not in the list changes nothing.
template <class V, class T>
void MoveWithin(V& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

// Sibling order does not affect placement, so nothing is marked dirty. The hierarchy version grows
// even if the place stays the same.
void Transform::SetSiblingIndex(int index) {
    ++gHierarchyVersion;
    if (parent_)
        MoveWithin(parent_->children_, this, index);
    else if (auto* roots = RootListOf(gameObject()))
        MoveWithin(*roots, gameObject(), index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }  // clamped to the last place

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Matches each part against direct children only, taking the first of that name in sibling order.
// It does not go back to try a later sibling of the same name if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b/" finds the same object as "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    // A path without any names never leaves this transform and counts as not found.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent erases each child from children_ as it goes.
    const std::vector<Transform*> kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr);
}

}  // namespace eng
