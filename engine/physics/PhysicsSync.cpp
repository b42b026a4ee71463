// Keeping the world in step with transforms moved by scripts: bodies take
// their new pose, colliders moved, rescaled or reparented are rebuilt, and
// pending joints are made.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng::detail {

void SyncWorld() {
    PhysicsWorld& w = TheWorld();
    for (BodyBinding* b : w.Bodies()) {
        if (!b->body->IsEnabled()) continue;
        Transform& t = *b->owner->transform();
        uint64_t v = t.worldVersion();
        if (v == b->version) continue;
        b->version = v;
        Vector3 p = t.position();
        b->angle = ZAngle(t);
        b->body->SetTransform(b2Vec2(p.x, p.y), b->angle);
        b->body->SetAwake(true);
    }
    auto& colliders = w.Colliders();
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderBinding* c = colliders[i];
        // A body it waited for that never woke (removed first): it goes in
        // without one.
        if (c->awaitingBody) BuildCollider(*c);
        if (!c->inWorld) continue;
        Collider2D& col = *c->owner;
        Transform& t = *col.transform();
        int layer = col.gameObject()->layer;
        if (layer != c->layer) {
            c->layer = layer;
            for (b2Fixture* f : c->fixtures) f->Refilter();
        }
        uint64_t v = t.worldVersion();
        if (c->attached) {
            Transform& bt = *c->attached->owner->transform();
            if (&bt == &t) {
                if (v == c->version) continue;
                c->version = v;
                if (t.lossyScale() != c->scale) BuildCollider(*c);
                continue;
            }
            uint64_t bv = bt.worldVersion();
            if (v == c->version && bv == c->bodyVersion) continue;
            c->version = v;
            c->bodyVersion = bv;
            Vector2 pos;
            float angle;
            RelativePose(t, bt, pos, angle);
            if (FindBody(col) != c->attached || t.lossyScale() != c->scale || pos != c->relPosition ||
                std::fabs(angle - c->relAngle) > 1e-6f)
                BuildCollider(*c);
        } else {
            if (v == c->version) continue;
            c->version = v;
            // Moved under a body, rescaled, or simply moved.
            if (FindBody(col) || t.lossyScale() != c->scale) {
                BuildCollider(*c);
            } else {
                Vector3 p = t.position();
                c->ownBody->SetTransform(b2Vec2(p.x, p.y), ZAngle(t));
            }
        }
    }
    MakeJoints();
}

}  // namespace eng::detail
