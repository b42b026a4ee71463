/*
 * Keeps a ring and dot on the point where a held item acts. Add builds the mark once, hidden;
 * Update turns held_ on at a press over the grip, and LateUpdate turns it off at the lift and
 * calls Place, which shows, moves, sizes and sorts the mark. Hold is the other way to turn held_
 * on.
 */
#include "game/toolkit/ActingPointMark.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/DragFollow.h"

namespace {
constexpr float kRing = 0.34f, kDot = 0.16f;  // world units across
}  // namespace

ActingPointMark* ActingPointMark::Add(eng::GameObject& item, eng::Vector2 offset, Offset space) {
    ActingPointMark* m = item.GetComponent<ActingPointMark>();
    // An item that already has the component keeps its ring and dot; only the offset and its space
    // are rewritten below.
    if (!m) {
        m = item.AddComponent<ActingPointMark>();
        eng::GameObject* ring = eng::GameObject::Create("ActingPoint");
        ring->transform()->SetParent(item.transform(), false);
        eng::Placeholder::Attach(*ring, "", {kRing, kRing}, eng::PlaceholderShape::Circle, eng::Color::white());
        eng::GameObject* dot = eng::GameObject::Create("ActingPointDot");
        dot->transform()->SetParent(ring->transform(), false);
        eng::Placeholder::Attach(*dot, "", {kDot, kDot}, eng::PlaceholderShape::Circle,
                                 eng::Color::FromBytes(200, 30, 60));
        ring->SetActive(false);
        m->mark = ring;
    }
    m->offset = offset;
    m->space = space;
    return m;
}

void ActingPointMark::Start() {
    // A grip or picture assigned before Start is kept, so the press area may be a collider on
    // another object.
    if (!grip) grip = GetComponent<eng::Collider2D>();
    if (!itemLook) itemLook = GetComponent<eng::SpriteRenderer>();
    Place();
}

void ActingPointMark::Update() {
    // The overlap is tested only in the frame of the press, so a finger that slides onto the item
    // later doesn't hold it.
    if (eng::Input::PrimaryDown() && grip && grip->enabled() && grip->OverlapPoint(DragFollow::PointerWorld()))
        held_ = true;
}

void ActingPointMark::LateUpdate() {
    // The lift is checked before placing, so the mark goes in the same frame as the finger.
    if (held_ && !eng::Input::PrimaryHeld()) held_ = false;
    Place();
}

void ActingPointMark::Hold() {
    held_ = eng::Input::PrimaryHeld();
    Place();
}

eng::Vector2 ActingPointMark::ActingPoint() const {
    const eng::Transform* t = transform();
    // World ignores the item's turn and scale: an item at (2, 1) with offset (0.5, 1) acts at
    // (2.5, 2).
    if (space == Offset::World) return eng::Vector2(t->position()) + offset;
    if (space == Offset::FromFinger) return DragFollow::PointerWorld() + offset;
    return eng::Vector2(t->TransformPoint(eng::Vector3(offset.x, offset.y, 0)));
}

void ActingPointMark::Place() {
    if (!mark) return;
    if (mark->activeSelf() != held_) mark->SetActive(held_);
    if (!held_) return;
    const eng::Vector2 at = ActingPoint();
    const float z = transform()->position().z;
    mark->transform()->SetPosition({at.x, at.y, z});
    // The same size however the item is scaled.
    const eng::Vector3 s = transform()->lossyScale();
    // The ring is the item's child and would inherit its scale, so it takes the inverse: under an
    // item scaled by 2 it gets 0.5, which comes out at 1. A zero scale is skipped to avoid
    // dividing by it.
    if (s.x != 0 && s.y != 0) mark->transform()->SetLocalScale({1 / std::fabs(s.x), 1 / std::fabs(s.y), 1});
    // In front of the item whatever order it takes while held.
    if (itemLook)
        for (eng::SpriteRenderer* r : mark->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
            r->SetSortingLayerID(itemLook->sortingLayerID());
            // With the item at order 10, the ring gets 11 and the dot 12.
            r->SetSortingOrder(itemLook->sortingOrder() + 1 + (r->gameObject() == mark.get() ? 0 : 1));
        }
}
