/*
 * Carries a ball from pull to cup. Update aims while the ball rests and fires on release;
 * FixedUpdate clears IsActive while the ball rolls, which shuts aiming off until it stops. Aim
 * leaves its result in the stick's position and the line's drawn size, and Shoot reads both back
 * to set the velocity. Trigger contacts lead to CheckHole, whose shrinking tween ends in Dropped,
 * where play passes to the next ball or the task is reported.
 */
#include "game/levels/numbered/Level120/Level120_Golf.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/core/GameControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr float kDropSeconds = 0.5f;
constexpr float kNoLength = 0.00001f;

void SetShown(eng::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
eng::Vector2 Flat(const eng::Vector3& v) { return {v.x, v.y}; }
}  // namespace

bool Level120_Golf::InputOpen() { return GameControl::IsGamePlay() && !TouchSpriteRenderer::IsInputBlocked(); }

void Level120_Golf::FixedUpdate() {
    if (!IsPhase || IsDone || !rid) return;
    if (rid->speed() > limitVelocity) {
        IsActive = false;
        return;
    }
    // The flag makes the block below run once per stop instead of on every physics step.
    if (IsActive) return;
    // Just came to rest: stop it dead and put the aim back on the ball.
    if (anim) anim->SetTrigger("OnShow");
    rid->SetVelocity({0, 0});
    rid->SetAngularVelocity(0);
    // With the stick's turn cleared, a next press on the ball's exact centre aims along the ball's
    // own up axis, not the last shot's.
    if (trfStick) {
        trfStick->SetLocalEulerAngles({0, 0, 0});
        trfStick->SetLocalPosition({0, kStickRest, 0});
    }
    if (trfStick2) {
        trfStick2->transform()->SetLocalEulerAngles({0, 0, 0});
        trfStick2->transform()->SetLocalPosition({0, kLineStart, 0});
    }
    IsActive = true;
}

void Level120_Golf::ShowAim(bool shown) const {
    SetShown(trfStick.get(), shown);
    SetShown(trfStick2 ? trfStick2->transform() : nullptr, shown);
    SetShown(trfStick3.get(), shown);
}

void Level120_Golf::Update() {
    if (!IsPhase || IsDone) return;
    // A gesture that began under a closed gate, or was cut by one (a popup
    // opened mid-pull), stays dead until the finger lifts.
    const bool down = eng::Input::PrimaryDown(), held = eng::Input::PrimaryHeld(), up = eng::Input::PrimaryUp();
    if (down) {
        gestureBlocked_ = !InputOpen();
    } else if (!gestureBlocked_ && (held || up) && !InputOpen()) {
        gestureBlocked_ = true;
        ShowAim(false);
    }
    if (gestureBlocked_) {
        // The flag clears on the lift, but the return still follows, so that lift fires no shot.
        if (up) gestureBlocked_ = false;
        return;
    }
    if (!IsActive) return;
    if (down) {
        SetShown(trfTut.get(), false);
        ShowAim(true);
    }
    if (held) Aim();
    if (up) Shoot();
}

void Level120_Golf::Aim() {
    if (!cam || !trfStick || !trfStick2) return;
    const eng::Vector3 screen = eng::Input::PointerScreenPos();
    const eng::Vector3 f3 = cam->ScreenToWorldPoint(screen);
    const eng::Vector3 finger{f3.x, f3.y, 0};
    const eng::Vector3 ball = transform()->position();
    const eng::Vector3 pull{ball.x - finger.x, ball.y - finger.y, 0};
    // A finger on the ball's centre gives no direction: the axis stays.
    if (pull.magnitude() > kNoLength) trfStick->SetUp(pull);
    const eng::Vector3 up = trfStick->up().normalized();
    if (eng::Vector3::Distance(finger, ball) > maxDistance)
        trfStick->SetPosition(ball + up * maxDistance);
    else
        trfStick->SetPosition(ball + pull);

    eng::Transform& line = *trfStick2->transform();
    line.SetUp(up);
    line.SetPosition(ball + up * kLineStart);
    // Measured from the line's foot, not the ball: a pull of 2 gives 2 - 0.35 = 1.65, and the cap
    // of 3 gives 2.65.
    currentForce = eng::Vector3::Distance(trfStick->position(), line.position());

    const eng::Vector2 from = Flat(line.position());
    const eng::Vector2 dir = Flat(up);
    eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, dir, currentForce, layerHit);
    if (hit) {
        // A wall shortens the line and so weakens the shot, since Shoot takes its strength from
        // this size and not from currentForce.
        trfStick2->SetSize({kLineWidth, eng::Vector2::Distance(from, hit.point)});
        if (trfStick3) {
            trfStick3->SetPosition({hit.point.x, hit.point.y, 0});
            // The marker copies the line's state, so it can't appear while the aim is hidden.
            SetShown(trfStick3.get(), line.gameObject()->activeSelf());
            // Mirrors the direction about the wall's normal: (0.6, 0.8) against normal (0, -1) has
            // dot -0.8 and gives (0.6, -0.8).
            const eng::Vector2 bounce = dir - hit.normal * (2 * eng::Vector2::Dot(dir, hit.normal));
            trfStick3->SetUp({bounce.x, bounce.y, 0});
        }
    } else {
        trfStick2->SetSize({kLineWidth, currentForce});
        SetShown(trfStick3.get(), false);
    }
}

void Level120_Golf::Shoot() {
    LevelScript::Effect(clipHit);
    if (anim && anim->CurrentClipName(0) == "idleShow") anim->SetTrigger("OnHide");
    if (rid && trfStick && trfStick2) {
        const eng::Vector3 ball = transform()->position();
        const eng::Vector2 toStick = Flat(trfStick->position() - ball);
        const float length = toStick.magnitude();
        // A stick on the ball's centre has no direction; the zero vector avoids a division by zero
        // and leaves the ball still.
        const eng::Vector2 unit = length <= kNoLength ? eng::Vector2{0, 0} : toStick / length;
        rid->SetVelocity(unit * (force * trfStick2->size().y));
    }
    ShowAim(false);
}

void Level120_Golf::OnCollisionEnter2D(const eng::Collision2D&) { LevelScript::Effect(clipWall); }

void Level120_Golf::CheckHole(eng::Collider2D& other) {
    if (IsDone || !rid || other.gameObject()->tag != "Hold") return;
    // A ball that enters too fast is tested again by the stay callback, so it can still drop once
    // it has slowed down inside the cup.
    if (rid->speed() > limitVelocityInHold) return;
    // Set before the tweens start, so repeated trigger calls can't begin a second drop.
    IsDone = true;
    rid->SetVelocity({0, 0});
    rid->SetAngularVelocity(0);
    // Kinematic and without its collider, the ball is left to the tweens, and walls no longer push
    // it.
    rid->SetBodyType(eng::RigidbodyType2D::Kinematic);
    if (auto* circle = GetComponent<eng::CircleCollider2D>()) circle->SetEnabled(false);
    ShowAim(false);
    eng::Tween::MoveTo(*transform(), other.transform()->position(), kDropSeconds);
    LevelScript::Effect(clipHole);
    eng::Tween::ScaleTo(*transform(), 0.0f, kDropSeconds).OnComplete([this] { Dropped(); });
}

void Level120_Golf::Dropped() {
    // The next root, not `golf`, decides whether this is the last hole.
    if (!trfNewphase) {
        Done();
        return;
    }
    if (txt) txt->SetText(t);
    IsPhase = false;
    if (golf) golf->IsPhase = true;
    LevelScript::Slide(trfHole.get(), trfNewphase.get(), LevelScript::kSlideRightLocal);
}
