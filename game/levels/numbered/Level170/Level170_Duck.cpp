/*
 * Turns a held press into a jump, and trigger contacts into landings, checkpoints, the win or a
 * death. Update charges only while CanJump is true, a flag that the two trigger methods set from
 * contact with the ground layer. Die sets IsDie, which stops input and the progress bar, until the
 * delayed Respawn puts the duck at savePoint and restores what Die switched off.
 */
#include "Level170_Duck.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Play(const eng::Ref<SpineAnim>& anim, const char* name) {
    if (anim) anim->Play(name, true, 1);
}
void SetShown(eng::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
}  // namespace

void Level170_Duck::Start() {
    if (view) view->Target = transform();
    IsDie = false;
    Play(anim, "Idle");
}

void Level170_Duck::Update() {
    // Read ahead of the return below, so the pointer is polled on paused and dead frames too.
    const RawPress press = pointer_.Read(!LevelScript::Paused());
    if (LevelScript::Paused() || IsDie) return;
    if (CanJump) {
        if (press.down) {
            SetShown(trfPowerJump.get(), true);
            if (renderPowerJump) renderPowerJump->SetSize({0, kBarHeight});
            timePower = 0;
            if (go && go->activeSelf()) go->SetActive(false);
        }
        if (press.held) {
            // At most one frame's growth past a full charge.
            if (timePower < timeMax)
                timePower += eng::Time::deltaTime();
            else if (timePower > timeMax)
                timePower = timeMax;
            if (renderPowerJump) renderPowerJump->SetSize({timePower * kBarWidth / timeMax, kBarHeight});
        }
        if (press.up) {
            SetShown(trfPowerJump.get(), false);
            // One ratio scales both speeds, so a half charge gives half of each and the jump keeps
            // its angle. Below minPercent the bar just disappears.
            const float r = timePower / timeMax;
            if (r >= minPercent) {
                if (rid) rid->SetVelocity({r * powerJumpX, r * powerJumpY});
                Play(anim, "Fly");
                LevelScript::Effect(clipJump);
            }
        }
    }
    const float p = (transform()->position().x - kStart) / kLength;
    RunBar::Show(renderProgress.get(), trfIcon.get(), p);
}

void Level170_Duck::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject* o = other.gameObject();
    if (o->layer == kGround) {
        CanJump = true;
        if (!IsDie) Play(anim, "Idle");
        LevelScript::Effect(clipHitLand);
    } else if (o->CompareTag("CheckPoint")) {
        // The height is fixed, not taken from the flag. Hiding the flag makes it count once.
        savePoint = {o->transform()->position().x, 1.5f};
        o->SetActive(false);
    } else if (o->CompareTag("Hold")) {
        Done();
    }
    // The IsDie test keeps a second hazard from starting another death and another respawn.
    if (!IsDie && (o->CompareTag("Spike") || o->CompareTag("Boom"))) Die();
}

void Level170_Duck::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.gameObject()->layer == kGround) CanJump = false;
}

void Level170_Duck::Die() {
    IsDie = true;
    if (view) view->IsFollow = false;
    if (rid) rid->SetVelocity(kDeathKick);
    // With the solid collider off, the kicked duck can fall through the islands.
    if (trfCollision) trfCollision->SetEnabled(false);
    Play(anim, "Die");
    eng::Ref<Level170_Duck> self(this);
    eng::Tween::DelayedCall(kRespawn, [self] {
        if (self) self->Respawn();
    }).SetLink(*this);
    LevelScript::Effect(clipDie);
}

void Level170_Duck::Respawn() {
    // Moved before the collider is solid again, so it does not come back inside an island.
    transform()->SetPosition({savePoint.x, savePoint.y, 0});
    if (trfCollision) trfCollision->SetEnabled(true);
    if (rid) {
        // Clears the speed gathered in the fall, which would otherwise carry on at the checkpoint.
        rid->SetAngularVelocity(0);
        rid->SetVelocity({0, 0});
    }
    IsDie = false;
    CanJump = true;
    if (view) view->IsFollow = true;
    Play(anim, "Idle");
}
