/*
 * Ties a collider's settings to its Box2D fixtures through binding_, which is null until the
 * collider is registered. Awake registers it, OnEnable builds the fixtures, OnDisable removes them
 * and OnDestroy unregisters. Setters store the new value first and then pass it on: geometry goes
 * through ShapeChanged, which rebuilds, and material values through UpdateMaterial. The queries
 * synchronise the world before they read fixtures, so they are not free of side effects.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ConvexPieces.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {
namespace {
uint32_t gCreated = 0;
}

using detail::PhysicsAccess;

Collider2D::Collider2D() : creationIndex_(++gCreated) {}

// binding_ is left out of the list and so starts null: a copy must register for itself and not
// share the original's fixtures. It also takes a new creation index.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      offset_(o.offset_),
      isTrigger_(o.isTrigger_),
      friction_(o.friction_),
      bounciness_(o.bounciness_),
      density_(o.density_),
      creationIndex_(++gCreated) {}

Collider2D::~Collider2D() {
    // A collider that was never registered has no binding and skips this.
    if (binding_) detail::UnregisterCollider(*this);
}

void Collider2D::Awake() { detail::RegisterCollider(*this); }

void Collider2D::OnEnable() {
    if (binding_) detail::BuildCollider(*binding_);
}

void Collider2D::OnDisable() {
    // The collider stays registered, so OnEnable can build from the same binding again.
    if (binding_) detail::RemoveFixtures(*binding_);
}

void Collider2D::OnDestroy() { detail::UnregisterCollider(*this); }

void Collider2D::ShapeChanged() {
    // Outside the world nothing is built; the new geometry waits in the members until OnEnable.
    if (binding_ && binding_->inWorld) detail::BuildCollider(*binding_);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    // With 0 as the first argument, std::max turns NaN into 0 as well as negative values.
    friction_ = std::max(0.0f, friction);
    if (binding_) detail::UpdateMaterial(*binding_);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = std::max(0.0f, bounciness);
    if (binding_) detail::UpdateMaterial(*binding_);
}

void Collider2D::SetDensity(float density) {
    density_ = std::max(0.0f, density);
    if (binding_) detail::UpdateMaterial(*binding_);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return binding_ && binding_->attached ? binding_->attached->owner : nullptr;
}

bool Collider2D::IsInWorld() const { return binding_ && binding_->inWorld; }

Bounds Collider2D::bounds() const {
    Vector3 at = transform()->position();
    if (!IsInWorld() || binding_->fixtures.empty()) return Bounds(at, Vector3::zero());
    detail::SyncWorld();
    // Starting inside out makes the first point added set both corners.
    float inf = std::numeric_limits<float>::infinity();
    Vector2 lo{inf, inf}, hi{-inf, -inf};
    auto add = [&](b2Vec2 p) {
        lo = Vector2::Min(lo, detail::V2(p));
        hi = Vector2::Max(hi, detail::V2(p));
    };
    for (b2Fixture* f : binding_->fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* s = f->GetShape();
        if (auto* circle = dynamic_cast<const b2CircleShape*>(s)) {
            // Rotation does not alter a circle's extent, so two opposite corners suffice: centre
            // (3, 1) with radius 0.5 adds (2.5, 0.5) and (3.5, 1.5).
            b2Vec2 c = b2Mul(xf, circle->m_p);
            add(c - b2Vec2(circle->m_radius, circle->m_radius));
            add(c + b2Vec2(circle->m_radius, circle->m_radius));
        } else if (auto* poly = dynamic_cast<const b2PolygonShape*>(s)) {
            // A convex polygon reaches its extremes at its vertices, so the transformed vertices
            // are enough.
            for (int i = 0; i < poly->m_count; ++i) add(b2Mul(xf, poly->m_vertices[i]));
        } else if (auto* edge = dynamic_cast<const b2EdgeShape*>(s)) {
            add(b2Mul(xf, edge->m_vertex1));
            add(b2Mul(xf, edge->m_vertex2));
        }
    }
    Bounds b;
    b.SetMinMax(Vector3(lo.x, lo.y, at.z), Vector3(hi.x, hi.y, at.z));
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!IsInWorld()) return false;
    detail::SyncWorld();
    // Box2D's TestPoint is false for edge shapes, which have no interior.
    for (b2Fixture* f : binding_->fixtures)
        if (f->GetBody()->IsEnabled() && f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

// ---- shapes ----

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

PolygonCollider2D::PolygonCollider2D() : PolygonCollider2D({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}

PolygonCollider2D::PolygonCollider2D(std::vector<Vector2> outline) {
    paths_.push_back(std::move(outline));
    // No ShapeChanged is needed, as a collider under construction has no binding.
    Split();
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(0, count)));
    // Split must come before ShapeChanged, because BuildShapes reads pieces_ and not paths_.
    Split();
    ShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Setting index 3 when one path exists grows the list to four, leaving paths 1 and 2 empty.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    Split();
    ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    paths_.assign(1, std::move(points));
    Split();
    ShapeChanged();
}

void PolygonCollider2D::Split() {
    // pieces_ is derived from paths_ and rebuilt whole. Each path is split on its own, so a path
    // drawn inside another does not cut a hole in it.
    pieces_.clear();
    for (const auto& path : paths_)
        for (auto& piece : detail::ConvexPieces(path, b2_maxPolygonVertices)) pieces_.push_back(std::move(piece));
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    for (const auto& piece : pieces_) sink.Polygon(piece);
}

}  // namespace eng
