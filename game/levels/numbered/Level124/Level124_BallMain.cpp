/*
 * Turns a drag on the cue ball into a shot. FixedUpdate readies the cue when the ball has slowed
 * enough, dragging places the stick, aim line and contact marker, and release plays the stroke
 * before the ball gets its velocity. The stick's position carries the shot: its offset from the
 * ball gives both direction and strength. IsActive marks a ball at rest, IsAttacking a stroke
 * under way.
 */
#include "game/levels/numbered/Level124/Level124_BallMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameControl.h"
#include "game/core/LevelManager.h"
#include "game/levels/numbered/Level124/Level124_Ball.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr float kCameraReadDelay = 0.5f;
constexpr float kZoomBack = 0.1f;
constexpr float kDrawBack = 1.0f;
constexpr float kStrokeSeconds = 0.1f;
constexpr float kCastDistance = 100;

eng::Vector3 Flat(const eng::Vector3& v) { return {v.x, v.y, 0}; }
}  // namespace

bool Level124_BallMain::IsPlaying() {
    // A missing level manager does not block play; a pending game does.
    return GameControl::IsGamePlay() && !(LevelManager::Instance && LevelManager::Instance->PendingGame);
}

void Level124_BallMain::Start() {
    if (trfStick2) stickRender = trfStick2->GetComponent<eng::SpriteRenderer>();
    eng::Tween::DelayedCall(kCameraReadDelay, [this] {
        if (cam) defaultSizeCamera = cam->orthographicSize;
    }).SetLink(*this);
}

void Level124_BallMain::FixedUpdate() {
    if (!rid) return;
    // Above the limit the ball counts as rolling, and a press will not bring out the cue.
    if (rid->speed() > limitVelocity) {
        IsActive = false;
        return;
    }
    // The reset below runs once per stop. Repeated on each physics step, it would pull the stick
    // back to its rest place while the finger is dragging it.
    if (IsActive) return;
    rid->SetVelocity({0, 0});
    rid->SetAngularVelocity(0);
    if (trfStick) {
        trfStick->SetLocalEulerAngles({0, 0, 0});
        trfStick->SetLocalPosition({0, kStickRest, 0});
    }
    if (trfStick2) {
        trfStick2->SetLocalEulerAngles({0, 0, 0});
        trfStick2->SetLocalPosition({0, kLineStart, 0});
    }
    IsActive = true;
}

void Level124_BallMain::SetShown(bool shown) const {
    for (const eng::Ref<eng::Transform>* t : {&trfStick, &trfStick2, &trfStick3})
        if (*t) (*t)->gameObject()->SetActive(shown);
}

void Level124_BallMain::OnMouseDown() {
    if (!IsPlaying()) return;
    // The hint goes at the first press during play, even if the ball is still rolling and no cue
    // appears.
    if (trfTut) trfTut->gameObject()->SetActive(false);
    if (IsActive && !IsAttacking) SetShown(true);
}

void Level124_BallMain::OnMouseDrag() {
    if (!CanAim() || !cam || !trfStick) return;
    const eng::Vector3 finger = Flat(cam->ScreenToWorldPoint(eng::Input::PointerScreenPos()));
    const eng::Vector3 ball = transform()->position();
    // Points from the finger to the ball, which is the way the ball will go.
    const eng::Vector3 pull{ball.x - finger.x, ball.y - finger.y, 0};
    // A finger on the ball's centre gives no direction, so the stick keeps its last one.
    if (pull.magnitude() > 0.00001f) trfStick->SetUp(pull);
    const eng::Vector3 up = trfStick->up().normalized();
    const float distance = eng::Vector3::Distance(finger, ball);
    if (distance > maxDistance) {
        // Limits the strength: with a maximum of 3, a finger 5 units away leaves the stick 3
        // behind the ball, and the view keeps the size it had.
        trfStick->SetPosition(ball - up * maxDistance);
    } else {
        trfStick->SetPosition(finger);
        // The view's resting size is read a moment after the start; a pull
        // before that leaves the view alone rather than zoom from nothing.
        if (defaultSizeCamera > 0) cam->orthographicSize = defaultSizeCamera + deltaScaleCamera * distance;
    }
    if (!trfStick2) return;
    trfStick2->SetUp(up);
    trfStick2->SetPosition(ball + up * kLineStart);
    // The mask holds the cushions and object balls, so the cast does not stop at the cue ball it
    // starts from.
    eng::RaycastHit2D hit =
        eng::Physics2D::CircleCast({ball.x, ball.y}, kCastRadius, {up.x, up.y}, kCastDistance, layer);
    if (hit && trfStick3) trfStick3->SetPosition({hit.point.x, hit.point.y, 0});
    // The line is stretched from its start to the marker; after a cast that hits nothing, the
    // marker is still at its previous place.
    if (stickRender && trfStick3)
        stickRender->SetSize({kLineWidth, eng::Vector3::Distance(trfStick3->position(), trfStick2->position())});
}

void Level124_BallMain::OnMouseUp() {
    if (!CanAim() || !trfStick) return;
    // Stays set through both halves of the stroke, until Strike clears it, so a new press
    // meanwhile does not show the cue again.
    IsAttacking = true;
    const eng::Vector3 ball = transform()->position();
    // Mirrors the stick through the ball, and must be taken before the tweens move the stick. With
    // the ball at (0, -4) and the stick at (0, -6) the target is (0, -2); a force of 5 then gives
    // an upward velocity of 10.
    const eng::Vector3 target = ball + (ball - trfStick->position());
    if (cam && defaultSizeCamera > 0) eng::Tween::OrthoSizeTo(*cam, defaultSizeCamera, kZoomBack);
    const eng::Vector3 up = trfStick->up().normalized();
    eng::Transform& stick = *trfStick;
    eng::Tween::MoveTo(stick, stick.position() - up * kDrawBack, kStrokeSeconds).OnComplete([this, up, target] {
        if (!trfStick) return;
        // The ball's position is read again, as the callback runs after the draw back and the
        // stick must come home to where the ball is now.
        const eng::Vector3 b = transform()->position();
        eng::Tween::MoveTo(*trfStick, b + up * kStickRest, kStrokeSeconds).OnComplete([this, target] {
            Strike(target);
        });
    });
}

void Level124_BallMain::Strike(eng::Vector3 target) {
    const eng::Vector3 ball = transform()->position();
    // The velocity is replaced, not added to, so the pull alone sets the speed.
    if (rid) rid->SetVelocity(eng::Vector2{target.x - ball.x, target.y - ball.y} * force);
    IsAttacking = false;
    SetShown(false);
    LevelScript::Effect(clipHit);
}

void Level124_BallMain::OnCollisionEnter2D(const eng::Collision2D& collision) {
    Level124_Ball::PlayHit(collision, clipHitBall, clipHitTable);
}
