/*
 * Turns physics contacts into sounds and into the end of a task. A pocket trigger takes the ball
 * out of the simulation and starts two chained moves, half a second into the pocket and one second
 * under the table; Done waits for the second.
 */
#include "game/levels/numbered/Level124/Level124_Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr float kSinkSeconds = 0.5f;
constexpr float kUnderSeconds = 1.0f;

}  // namespace

void Level124_Ball::PlayHit(const eng::Collision2D& collision, const eng::AudioClipPtr& ball,
                            const eng::AudioClipPtr& table) {
    // A contact without a game object counts as the table.
    const bool isBall = collision.gameObject && collision.gameObject->tag == "Ball";
    LevelScript::Effect(isBall ? ball : table);
}

void Level124_Ball::Start() {
    collider = GetComponent<eng::CircleCollider2D>();
    rid = GetComponent<eng::Rigidbody2D>();
    render.clear();
    // Child sprites are gathered as well, so the shadow goes under the table with its ball.
    for (eng::SpriteRenderer* r : GetComponentsInChildren<eng::SpriteRenderer>(true)) render.emplace_back(r);
}

void Level124_Ball::OnCollisionEnter2D(const eng::Collision2D& collision) {
    PlayHit(collision, clipHitBall, clipHitTable);
}

void Level124_Ball::OnTriggerEnter2D(eng::Collider2D& other) {
    // A disabled collider marks a ball already pocketed, so a second trigger cannot start the
    // sinking again.
    if (other.gameObject()->tag != "Hold" || !collider || !collider->enabled()) return;
    collider->SetEnabled(false);
    if (rid) {
        rid->SetVelocity({0, 0});
        rid->SetAngularVelocity(0);
        // A kinematic body ignores forces, leaving the tweens below in sole charge of the
        // position.
        rid->SetBodyType(eng::RigidbodyType2D::Kinematic);
    }
    LevelScript::Effect(clipHitHole);
    eng::Tween::MoveTo(*transform(), other.transform()->position(), kSinkSeconds).OnComplete([this] {
        for (const eng::Ref<eng::SpriteRenderer>& r : render)
            if (r) r->SetSortingOrder(kUnderTable);
        // The world origin lies beneath the felt, whose order 0 covers sprites at -2.
        eng::Tween::MoveTo(*transform(), {0, 0, 0}, kUnderSeconds).OnComplete([this] { Done(); });
    });
}
