/*
 * Computes rectangles from anchors, pivot and size delta relative to the direct parent's
 * rectangle, and stores the resulting position in the Transform. The anchored position is not a
 * field: it is the local position minus a reference point found from the parent. So a change of
 * anchors, pivot or size goes through KeepAnchored, which rewrites the local positions of the
 * rectangle and those below it. Sizes are computed on demand and cached against two global
 * counters, one for layout and one for the hierarchy, so layout code must bump gLayoutVersion
 * after a change.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/detail/ComponentKind.h"

namespace eng {
namespace {

// Bumped by every change a rectangle's size depends on besides the
// hierarchy: a size delta, anchors, a RectTransform added or gone.
// Version 0 is never current, so a new rectangle computes its size.
uint64_t gLayoutVersion = 1;

Vector2 LerpV(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// Lists a parent before its children. The walk stops at a child without a RectTransform, just as
// parentRect looks no further than the direct parent.
void CollectBelow(RectTransform& rt, std::vector<std::pair<RectTransform*, Vector3>>& out) {
    out.emplace_back(&rt, rt.anchoredPosition3D());
    for (Transform* child : rt.transform()->children())
        if (auto* c = child->gameObject()->GetComponent<RectTransform>()) CollectBelow(*c, out);
}

}  // namespace

RectTransform::RectTransform() { ++gLayoutVersion; }

RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_) {
    ++gLayoutVersion;
}

// Children that took their size from this rectangle must drop their cached sizes.
RectTransform::~RectTransform() { ++gLayoutVersion; }

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    RectTransform* rt = go->AddComponent<RectTransform>();
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalRotation(Quaternion::identity());
    // A local position of zero would lie on the parent's pivot; this puts the new pivot on its
    // anchor reference instead.
    rt->SetAnchoredPosition3D({0, 0, 0});
    return rt;
}

RectTransform* RectTransform::Of(GameObject& object) {
    if (auto* rt = detail::FirstRectTransform(object)) return rt;
    return object.AddComponent<RectTransform>();
}

template <class F>
void RectTransform::KeepAnchored(F&& change) {
    std::vector<std::pair<RectTransform*, Vector3>> kept;
    CollectBelow(*this, kept);
    change();
    // Must come before the restore, or size() would hand out sizes cached before the change.
    ++gLayoutVersion;
    // Parents first: each child's reference uses its parent's new rectangle.
    for (auto& [rt, pos] : kept) rt->SetAnchoredPosition3D(pos);
}

namespace {
// Exact comparison: layout values are set, not computed, and a change of
// any size must be applied.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Returning early spares the walk over everything below, which matters for callers that set
    // the same values each frame.
    if (Same(min, anchorMin_) && Same(max, anchorMax_)) return;
    KeepAnchored([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    if (Same(v, pivot_)) return;
    KeepAnchored([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (Same(v, sizeDelta_)) return;
    KeepAnchored([&] { sizeDelta_ = v; });
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? detail::FirstRectTransform(*p->gameObject()) : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->size() : Vector2{0, 0};
}

// The point, in the parent's local space, from which the anchored position is measured. For a
// parent 200 wide with pivot 0.5, anchors 0.25 to 0.75 and own pivot 0, it lies at -100 + 200 *
// 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {0, 0};
    Rect pr = p->rect();
    Vector2 at = LerpV(anchorMin_, anchorMax_, pivot_);
    return {pr.x + pr.width * at.x, pr.y + pr.height * at.y};
}

Vector2 RectTransform::size() const {
    const uint64_t hierarchy = Transform::hierarchyVersion();
    // Both counters must match: reparenting changes a size without touching any layout value.
    if (cachedLayout_ == gLayoutVersion && cachedHierarchy_ == hierarchy) return cachedSize_;
    Vector2 s = sizeDelta_;
    if (RectTransform* p = parentRect()) {
        Vector2 ps = p->size();
        // The anchors' share of the parent plus the size delta: parent 400, anchors 0.25 to 0.75
        // and delta 20 give 220. Equal anchors leave just the delta.
        s = {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    cachedSize_ = s;
    cachedLayout_ = gLayoutVersion;
    cachedHierarchy_ = hierarchy;
    return s;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    // The pivot is the local origin, so a 100x40 rectangle with pivot (0.5, 0) starts at (-50, 0).
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform()->localPosition();
    Vector2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector3 lp = transform()->localPosition();
    SetAnchoredPosition3D({p.x, p.y, lp.z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& p) {
    Vector2 ref = AnchorReference();
    transform()->SetLocalPosition({ref.x + p.x, ref.y + p.y, p.z});
}

// Distance of the lower left corner from the lower left anchor. Anchors and own size cancel out,
// so the size delta and pivot are enough.
Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower left corner and leaves the upper right one in place. With size delta 100, pivot
// 0.5 and position 0, the offsets are -50 and 50. Setting -30 gives a delta of 20, a size delta of
// 80 and position 10, so the offsets become -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 delta = v - offsetMin();
    Vector2 a = anchoredPosition();
    SetSizeDelta(sizeDelta_ - delta);
    SetAnchoredPosition({a.x + delta.x * (1 - pivot_.x), a.y + delta.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 delta = v - offsetMax();
    Vector2 a = anchoredPosition();
    SetSizeDelta(sizeDelta_ + delta);
    // The mirror case: the pivot moves by its own share of the growth, which keeps offsetMin
    // unchanged.
    SetAnchoredPosition({a.x + delta.x * pivot_.x, a.y + delta.y * pivot_.y});
}

// Solves size() for the size delta: for 220 units with an anchor span of 200, the delta is 20. The
// other axis keeps its delta.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    int i = static_cast<int>(axis);
    Vector2 ps = ParentSize();
    Vector2 d = sizeDelta_;
    if (i == 0)
        d.x = s - (parentRect() ? ps.x * (anchorMax_.x - anchorMin_.x) : 0);
    else
        d.y = s - (parentRect() ? ps.y * (anchorMax_.y - anchorMin_.y) : 0);
    SetSizeDelta(d);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    // Clockwise from the lower left corner.
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    for (int i = 0; i < 4; ++i) out[i] = transform()->TransformPoint(out[i]);
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Bounds all four corners, because rotation or a negative scale can make any of them the
    // extreme. For a rotated rectangle the result is larger than the rectangle itself.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    Transform* target = parent ? parent->transform() : nullptr;
    if (worldPositionStays) {
        // The world position is kept, so the anchored position comes out different under a new
        // reference.
        transform()->SetParent(target, true);
        return;
    }
    // Read before the move, while the old parent still gives the reference.
    Vector3 kept = anchoredPosition3D();
    transform()->SetParent(target, false);
    // If the Transform did not take the new parent, the position is left alone.
    if (transform()->parent() == target) SetAnchoredPosition3D(kept);
}

Vector2 RectTransform::WorldToLocal(const Vector3& world) const {
    Vector3 l = transform()->InverseTransformPoint(world);
    return {l.x, l.y};
}

// Takes a point in the space WorldToLocal returns, with the pivot at the origin.
bool RectTransform::ContainsLocal(Vector2 p) const {
    // Edges count as inside on every side, so a point on the shared edge of
    // two touching rectangles hits both and the upper one wins.
    Rect r = rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace eng
