#pragma once
// Placement of a game object: parent, ordered children, local position
// (z is the depth order), rotation, scale (negative allowed). World values are
// derived from the parent chain and cached; reading them in per-frame code is
// cheap. Euler angles are degrees and read back in [0, 360); a rotation set
// from Euler angles reads back exactly those angles (normalised).
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

enum class Space { Self, World };

namespace detail {
// What Transform::worldChangeCount() returns; a plain global, so a move
// reaches it inline.
extern uint64_t gWorldChanges;
}  // namespace detail

// Cache-line aligned, with what a move writes and marks (its position, the
// flags, the world translation and version, the children to mark) in the two
// lines after the component's own fields, and what a reader of the world
// placement needs in the second of them alone.
class alignas(64) Transform final : public Component {
public:
    // ---- local values ----
    Vector3 localPosition() const { return localPosition_; }
    // Inline: tweens and scripts move many objects a frame.
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        if (!dirty_ && !parent_ && children_.empty()) {
            // A root's world translation is its local position, and a move
            // keeps its rotation and scale: with nothing below to mark, the
            // cache is brought up to date in place instead of being rebuilt
            // when read.
            world_.m[0][3] = p.x;
            world_.m[1][3] = p.y;
            world_.m[2][3] = p.z;
            ++version_;
            ++detail::gWorldChanges;
            return;
        }
        MarkDirty();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& deg);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    // ---- world values ----
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& deg);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    // World scale as the product of the scales up the chain (exact without
    // rotated, non-uniformly scaled parents).
    Vector3 lossyScale() const;

    // ---- axes ----
    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    // Turns the object so its axis points along v (shortest turn from the
    // unrotated axis, as the runtime does).
    void SetRight(const Vector3& v);
    void SetUp(const Vector3& v);
    void SetForward(const Vector3& v);

    // ---- motion ----
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    // Rotate(z): degrees about the local z axis.
    void Rotate(float zDeg) { Rotate(Vector3(0, 0, zDeg), Space::Self); }
    void Rotate(const Vector3& eulerDeg, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float deg, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float deg);
    // Points forward at the target.
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // ---- conversions ----
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;  // rotation only
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;  // rotation and scale
    Vector3 InverseTransformVector(const Vector3& world) const;

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    // Keeps the world placement by default; with false keeps the local values.
    // A parent inside this object's own subtree is refused with a console line.
    // Moving under a parent in another scene moves the subtree there.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr when i is out of range.
    Transform* GetChild(int i) const;
    // Place among its siblings (the scene's roots for a root object).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    // A descendant by name or by path of names ("a/b/c"), active or not.
    Transform* Find(std::string_view path) const;
    void DetachChildren();
    const std::vector<Transform*>& children() const { return children_; }
    // Bumped whenever any transform changes its parent or its place among
    // its siblings (creation and destruction keep the order of the others),
    // for caches of hierarchy order.
    static uint64_t hierarchyVersion();

    // Bumped on every change of this transform's world placement; for caches
    // of other systems (renderers, colliders).
    uint64_t worldVersion() const {
        if (dirty_) UpdateWorld();
        return version_;
    }
    // Grows whenever any transform's world placement may have changed since
    // it was last read: while it holds, every worldVersion() holds too, so a
    // cache of many placements can skip reading them.
    static uint64_t worldChangeCount() { return detail::gWorldChanges; }
    // The world placement as the rows of a 3x4 matrix (world = M * (x, y, z, 1)),
    // read straight from the cache: for systems that read many placements a
    // frame.
    const float (&worldMatrix() const)[3][4] {
        if (dirty_) UpdateWorld();
        return world_.m;
    }

    Transform();
    Transform(const Transform& other);

private:
    friend class GameObject;
    friend struct detail::ComponentAccess;

    struct Affine {
        // Rows of a 3x4 matrix: world = M * (x, y, z, 1).
        float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
        Vector3 Apply(const Vector3& p) const;
        Vector3 ApplyVector(const Vector3& v) const;
        Affine operator*(const Affine& o) const;
        Affine Inverse() const;
    };

    void MarkDirty();
    void UpdateWorld() const;
    // World rotation and lossy scale: derived on demand, as most frames read
    // only the matrix.
    void UpdateRotation() const;
    void MarkLocalDirty() { localDirty_ = true; }
    void SetLocalRotationKeepHint(const Quaternion& q, const Vector3* eulerHint);
    void RemoveFromParentList();

    // What a move reads and writes besides the world cache: its second
    // cache line (the component's own fields take the first).
    Transform* parent_ = nullptr;
    Vector3 localPosition_;
    bool eulerHintValid_ = true;
    std::vector<Transform*> children_;
    // The world cache, its version and its flags: the third line, all that
    // a reader of placements (the render list, every frame) needs.
    mutable uint64_t version_ = 0;
    mutable Affine world_;
    mutable bool dirty_ = true;
    mutable bool rotationDirty_ = true;
    // The local rotation and scale as a 3x3 matrix, rebuilt only when one of
    // them changes (a move keeps it).
    mutable bool localDirty_ = true;

    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    Vector3 localEulerHint_;  // the angles last set, valid while eulerHintValid_
    mutable float localLinear_[3][3] = {};
    mutable Quaternion worldRotation_;
    mutable Vector3 lossyScale_{1, 1, 1};
};

}  // namespace eng
