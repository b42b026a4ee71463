/*
 * Runs the throw cycle of a ball whose state is held in its body's gravity scale: 0 at rest,
 * GravityScale in flight. Update reads the swipe, shrinks the flying ball and turns its collider
 * on above the rim; from there the physics callbacks score and end the throw. Endings go through
 * EndThrow to ResetBall, which restores what the next throw relies on. A score also sends the
 * basket to a new place, and the rope's end follows.
 */
#include "game/levels/numbered/Level97/Level97_Ball.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace {
void SetShown(eng::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
}  // namespace

// The basket may be gone when the delay runs out, so both references are checked then and not at
// the call.
void Level97_Basket::OnMove() {
    eng::Ref<Level97_Basket> self(this);
    eng::Tween::DelayedCall(kWait, [self] {
        if (!self || !self->trfBasket) return;
        const float x = eng::Random::Range(kMinX, kMaxX);
        const float y = eng::Random::Range(kMinY, kMaxY);
        eng::Tween::LocalMoveTo(*self->trfBasket, {x, y, 0}, kMove);
    });
}

void Level97_Rope::Update() {
    if (line && trfEnd && line->positionCount() > 1) line->SetPosition(1, trfEnd->position());
}

void Level97_Ball::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    rid = GetComponent<eng::Rigidbody2D>();
    col = GetComponent<eng::Collider2D>();
    IsWin = false;
    IsCollect = false;
    if (txtCount) {
        txtCount->SetSortingOrder(0);
        txtCount->SetSortingLayerName("Item");
    }
    // The count's text is not written here, so the scene's text must already read 5.
    Count = 5;
}

// GravityScale must not be 0, or Resting and InFlight would both hold at once.
bool Level97_Ball::Resting() const { return rid && rid->gravityScale() == 0; }
bool Level97_Ball::InFlight() const { return rid && rid->gravityScale() == GravityScale; }

void Level97_Ball::Update() {
    if (!GameControl::IsGamePlay() || TouchSpriteRenderer::IsInputBlocked() || IsWin || !rid) return;
    if (Resting() && cam) {
        const eng::Vector3 w = cam->ScreenToWorldPoint(eng::Input::PointerScreenPos());
        if (eng::Input::PrimaryDown()) oldPos = {w.x, w.y};
        if (eng::Input::PrimaryUp()) Throw({w.x, w.y});
    }
    eng::Transform& t = *transform();
    // From scale 1 at the scene's 0.45 a second, the ball reaches 0.7 after about 0.67 s and then
    // keeps its size.
    if (InFlight() && t.localScale().x > kMinScale) {
        const float shrink = SpeedScale * eng::Time::deltaTime();
        const eng::Vector3 s = t.localScale();
        t.SetLocalScale({s.x - shrink, s.y - shrink, s.z - shrink});
    }
    // At 5 the rising ball draws over the rim (3) and the net's front (4); at 1 it falls behind
    // both.
    if (render) render->SetSortingOrder(rid->velocity().y > 0 ? 5 : 1);
    // 6.32 lies above the basket's highest place, 6, so a rising ball passes the basket without
    // touching it. Once on, the collider stays on until ResetBall, so this block is skipped for
    // the rest of the throw.
    if (col && !col->enabled()) {
        if (t.position().y >= kRimHeight) {
            SetShown(trfBack.get(), true);
            col->SetEnabled(true);
        } else if (InFlight() && t.position().y < kRestY && rid->velocity().y < 0) {
            // A throw that never reached the rim (a tap, a flat or downward
            // swipe) has no collider to meet "Back" with: it would fall for
            // ever and the level could not be won. It ends as "Back" ends it.
            EndThrow();
        }
    }
}

// Only the swipe's direction counts: (3, 4) has length 5 and gives (9.6, 12.8) at Power 16. A
// swipe of almost no length has no direction to divide out, so the ball gets no speed and just
// drops.
void Level97_Ball::Throw(eng::Vector2 release) {
    LevelScript::Effect(clipThrow);
    rid->SetGravityScale(GravityScale);
    const eng::Vector2 swipe = release - oldPos;
    const float length = swipe.magnitude();
    rid->SetVelocity(length <= kNoLength ? eng::Vector2{0, 0} : swipe / length * Power);
}

void Level97_Ball::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject) return;
    const std::string& name = collision.gameObject->name;
    if (name == "Collision") {
        LevelScript::Effect(clipCollsion);
        if (trfBasket) eng::Tween::ShakePosition(*trfBasket, 0.2f, 0.1f, 10, 90, false, true);
    } else if (name == "Back") {
        EndThrow();
    }
}

// The gravity scale is left alone during the fade, so Resting stays false and no new throw can
// start before ResetBall.
void Level97_Ball::EndThrow() {
    // One fade a throw: a bounce on "Back" during the fade does not start it
    // again and put the reset off.
    if (ending_) return;
    ending_ = true;
    if (!render) {
        ResetBall();
        return;
    }
    eng::Ref<Level97_Ball> self(this);
    eng::Tween::ColorTo(*render, colClear, kFade).OnComplete([self] {
        if (self) self->ResetBall();
    });
}

void Level97_Ball::OnTriggerEnter2D(eng::Collider2D&) {
    if (IsCollect) return;
    IsCollect = true;
    if (trfEffect) {
        SetShown(trfEffect.get(), true);
        eng::Ref<eng::Transform> shown = trfEffect;
        eng::Tween::DelayedCall(kEffectShown, [shown] { SetShown(shown.get(), false); });
    }
    LevelScript::Effect(clipCollect);
    Count -= 1;
    if (basket) basket->OnMove();
    if (effect) {
        effect->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
        effect->Play();
    }
    if (txtCount) {
        eng::Transform& t = *txtCount->transform();
        t.SetLocalScale({kPulse, kPulse, kPulse});
        txtCount->SetText(std::to_string(Count));
        eng::Tween::ScaleTo(t, 1.0f, kPulseBack);
    }
    if (Count == 0 && !IsWin) {
        IsWin = true;
        Done();
    }
}

// Gravity 0 makes the ball throwable again; the speeds are cleared too, since a body without
// gravity would keep drifting.
void Level97_Ball::ResetBall() {
    ending_ = false;
    if (rid) {
        rid->SetGravityScale(0);
        rid->SetVelocity({0, 0});
        rid->SetAngularVelocity(0);
    }
    transform()->SetPosition({0, kRestY, 0});
    if (rid) rid->SetPosition({0, kRestY});
    transform()->SetLocalScale({1, 1, 1});
    if (col) col->SetEnabled(false);
    IsCollect = false;
    SetShown(trfBack.get(), false);
    if (render) render->SetColor(eng::Color::white());
}
