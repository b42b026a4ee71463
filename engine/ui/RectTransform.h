#pragma once
// Layout of a UI element: a rectangle placed relative to its parent's
// rectangle by anchors, a pivot, a size delta and an anchored position.
//
// Design: a RectTransform is a component beside the object's Transform. It
// stores the layout (anchors, pivot, size delta); the position lives in the
// Transform. The anchored position is derived:
//
//     localPosition.xy = anchorReference + anchoredPosition
//     anchorReference  = parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot)
//
// so a tween or a script that moves the Transform (local or world) moves the
// rectangle too, and reading anchoredPosition afterwards gives the moved
// value. Changing a rectangle's size, anchors or pivot keeps the anchored
// position of itself and of every RectTransform below it (their Transforms
// are re-placed), as a layout engine must when a parent resizes.
//
// The parent rectangle is the RectTransform of the parent object; an object
// whose parent has none (a root canvas, a world-space panel) measures its
// rectangle from its size delta alone and has its anchor reference at the
// origin. A root canvas drives its own size, position and scale (Canvas.h).
//
// Local rectangles are in the object's own local units; world corners go
// through the Transform chain (for an overlay canvas, world units are screen
// pixels).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace eng {

class Transform;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // A new active object with a RectTransform, as the last child of `parent`
    // (or a root of the active scene).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    // The object's RectTransform, added when it has none.
    static RectTransform* Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // With the Transform's local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& p);

    // Offsets of the rectangle's lower-left and upper-right corners from
    // their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space: min corner at -pivot * size.
    Rect rect() const;
    Vector2 size() const;
    // Sets the size along one axis, keeping the anchors (the size delta
    // absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;
    // The axis-aligned box around the world corners (x, y only).
    Rect worldRect() const;

    // The parent object's RectTransform, or nullptr.
    RectTransform* parentRect() const;

    // Reparents keeping the anchored position (worldPositionStays false) or
    // the world position (true), as Transform::SetParent does.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);

    // The world point to this rectangle's local plane (x, y).
    Vector2 WorldToLocal(const Vector3& world) const;
    bool ContainsLocal(Vector2 local) const;

    RectTransform();
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

private:
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    // Runs `change` while keeping the anchored position of this rectangle and
    // of every rectangle below it.
    template <class F>
    void KeepAnchored(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // size() as last computed, and the layout and hierarchy versions it was
    // computed at: every rectangle's size follows from its parents' up to
    // the root, which each draw and hit test would otherwise walk.
    mutable Vector2 cachedSize_;
    mutable uint64_t cachedLayout_ = 0;
    mutable uint64_t cachedHierarchy_ = 0;
};

}  // namespace eng
