/*
 * Turns presses and drags into the movement of a bee, a spoon and a syringe, then plays out what
 * follows as chains of tweens, where one step starts the next from its completion callback. The
 * bee joins a press flag from its touch events with the button state polled in Update, and acts on
 * both in FixedUpdate until the hive's trigger takes over. The spoon and the syringe decide on
 * release, by a rectangular reach test, whether to work or go back. While working they keep their
 * box off, and each run uses up the entries of their lists. Callbacks hold eng::Ref handles and
 * test them, because an object may be gone by then.
 */
#include "game/levels/numbered/Level8/Level8_Phases.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/GameControl.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragDropActiveDrop.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/DropItemCount.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/ReachArea.h"

namespace {
void SetShown(eng::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
// A null component or an object without a box is passed over, so callers need no checks of their
// own.
void SetBox(const eng::Component* c, bool on) {
    if (auto* box = c ? c->GetComponent<eng::BoxCollider2D>() : nullptr) box->SetEnabled(on);
}
}  // namespace

// ---- bee

void Level8_Bee_Phase2::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    rid = GetComponent<eng::Rigidbody2D>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, [this] { IsTouch = true; });
        touch->eventOnMouseUp.Subscribe(*this, [this] { IsTouch = false; });
    }
    if (source && !GameConfig::Data.VolumeSound) source->volume = 0;
}

void Level8_Bee_Phase2::Update() {
    // The button state stands still under a popup; the lead itself ends
    // there too, as the touch bridge ends a press a popup cuts off.
    if (!GameControl::IsGamePlay() || (LevelManager::Instance && LevelManager::Instance->PendingGame)) return;
    IsMouse = eng::Input::PrimaryHeld();
}

void Level8_Bee_Phase2::FixedUpdate() {
    // Both flags are needed: IsTouch says the press began on this bee, IsMouse that the button is
    // still down at the last frame that was polled.
    if (!IsMouse || !IsTouch || !rid || !touch) return;
    const eng::Vector3 p = touch->transform()->position();
    const eng::Vector2 finger = ReachArea::Clamp(DragFollow::PointerWorld());
    // Each physics step covers 90% of the remaining gap, so the bee trails the finger slightly
    // instead of jumping. With the bee at x 0 and the finger at 2 it goes to 1.8, then to 1.98.
    rid->MovePosition({p.x + 0.9f * (finger.x - p.x), p.y + 0.9f * (finger.y - p.y)});
}

void Level8_Bee_Phase2::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.gameObject()->tag != "Hive" || !touch || !touch->enabled()) return;
    if (source) source->Stop();
    touch->ActiveFalse();
    // Cleared by hand because the finger may still be down: FixedUpdate would otherwise go on
    // pulling the body against the flight tweens.
    IsTouch = false;
    eng::Ref<Level8_Bee_Phase2> self(this);
    eng::Tween::DelayedCall(kWait, [self] {
        if (!self) return;
        eng::Transform& t = *self->transform();
        eng::Tween::ScaleTo(t, eng::Vector3{0, 0, 0}, kFlight).SetEase(eng::Ease::InBack);
        // Shrinking and moving both last kFlight, so the bee reaches zero size just as it arrives.
        // Only the move carries the callback, which comes 1.5 s after the trigger: 0.5 s of
        // waiting and 1 s of flight.
        eng::Tween::LocalMoveTo(t, kInHive, kFlight).SetEase(eng::Ease::InBack).OnComplete([self] {
            if (!self) return;
            self->Done();
            self->gameObject()->SetActive(false);
        });
    });
}

// ---- spoon

void Level8_Spoon_Phase2::Start() {
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level8_Spoon_Phase2::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level8_Spoon_Phase2::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level8_Spoon_Phase2::OnUp);
    }
    // Kept in local space, as both ways back to rest, after a miss and after a scoop, use
    // LocalMoveTo.
    posBegin = transform()->localPosition();
}

void Level8_Spoon_Phase2::OnDown() {
    if (touch) eng::Tween::ScaleTo(*touch->transform(), 1.1f, 0.2f);
}

void Level8_Spoon_Phase2::OnDrag() { LevelScript::Follow(*transform()); }

void Level8_Spoon_Phase2::OnUp() {
    if (!touch) return;
    DragDropActiveDrop* taken = nullptr;
    if (trfCenter) {
        const eng::Vector3 c = trfCenter->position();
        // The loop goes on after a match, so with two pieces in reach the later one in the list is
        // taken, not the nearer. With the centre at (1, 1), a piece at (1.9, 1.4) is in reach,
        // while one at (2, 1) is 1.0 away in x and is not.
        for (auto& h : honeys) {
            if (!h) continue;
            const eng::Vector3 p = h->transform()->position();
            if (std::fabs(p.x - c.x) <= kReachX && std::fabs(p.y - c.y) <= kReachY) taken = h.get();
        }
    }
    if (taken)
        Scoop(taken);
    else
        eng::Tween::LocalMoveTo(*touch->transform(), posBegin, 0.2f);
    eng::Tween::ScaleTo(*touch->transform(), eng::Vector3{1, 1, 1}, 0.2f);
}

void Level8_Spoon_Phase2::Scoop(DragDropActiveDrop* honey) {
    // The box stays off through the whole chain and comes back in its last callback, so one scoop
    // ends before the next begins.
    SetBox(this, false);
    eng::Transform& t = *transform();
    // Both dips are offsets from this one point and do not add up. Released at (1, 2), the spoon
    // goes to (0.65, 2.35) and then to (0.59, 1.34).
    const eng::Vector3 released = t.localPosition();
    eng::Ref<Level8_Spoon_Phase2> self(this);
    eng::Ref<DragDropActiveDrop> piece(honey);
    eng::Tween::LocalRotateTo(t, {0, 0, -10}, 0.2f);
    eng::Tween::LocalMoveTo(t, released + eng::Vector3{-0.35f, 0.35f, 0}, 0.2f).OnComplete([self, piece, released] {
        if (!self) return;
        LevelScript::Effect(self->clip);
        eng::Transform& t = *self->transform();
        eng::Tween::LocalRotateTo(t, {0, 0, 27.55f}, 0.3f);
        eng::Tween::LocalMoveTo(t, released + eng::Vector3{-0.41f, -0.66f, 0}, 0.3f).OnComplete([self, piece] {
            if (!self || !piece) return;
            if (piece->render) piece->render->SetSortingOrder(2);
            eng::Transform& p = *piece->transform();
            p.SetLocalScale({0.75f, 0.75f, 0.75f});
            if (self->trfCenter) p.SetParent(self->trfCenter.get(), false);
            // Set after the change of parent, so that zero means the spoon's centre and the piece
            // rides along from here on.
            p.SetLocalPosition({0, 0, 0});
            // A world position, unlike the local offsets of the two moves before it.
            eng::Tween::MoveTo(*self->transform(), kOverJar, 0.3f).OnComplete([self, piece] {
                if (!self || !piece) return;
                if (self->count) self->count->OnActive(piece.get());
                if (piece->touch) piece->touch->ActiveFalse();
                piece->gameObject()->SetActive(false);
                auto& list = self->honeys;
                // Taking the piece off the list keeps OnUp from finding it again. The loop must
                // stop after the erase, which invalidates the iterator.
                for (auto it = list.begin(); it != list.end(); ++it)
                    if (it->get() == piece.get()) {
                        list.erase(it);
                        break;
                    }
                SetBox(self.get(), true);
                if (self->touch) eng::Tween::LocalMoveTo(*self->touch->transform(), self->posBegin, 0.2f);
                eng::Tween::LocalRotateTo(*self->transform(), {0, 0, 0}, 0.2f);
            });
        });
    });
}

// ---- syringe

void Level8_Pitton_Phase3::Start() {
    StartConcrete();
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
}

void Level8_Pitton_Phase3::OnUp() {
    if (touch) eng::Tween::ScaleTo(*touch->transform(), 1.0f, 0.2f);
    if (!trfDrop) return;
    const eng::Vector3 p = transform()->position(), d = trfDrop->position();
    // The reach is measured to either side of the drop point. With the drop at (0, 0), a release
    // at (3, -1.5) counts and one at (3, 2.5) does not.
    if (std::fabs(p.x - d.x) <= kReachX && std::fabs(p.y - d.y) <= kReachY)
        OnUpTrue();
    else
        OnUpFalse();
    LevelScript::PutSound(clipPut);
}

void Level8_Pitton_Phase3::OnUpFalse() {
    if (render) render->SetSortingOrder(7);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, rotateBegin}, 0.2f);
}

void Level8_Pitton_Phase3::OnUpTrue() {
    if (render) render->SetSortingOrder(LayerDrop);
    // Back switches the box on again once the syringe is home, provided honey sprites are left for
    // another run.
    SetBox(touch.get(), false);
    if (trfBeeHoneys.empty()) return;
    Fill();
}

// One run takes about 2.3 s: 0.3 to the comb, 0.5 drawing, 0.6 to the pouring place, 0.5 pouring
// and 0.4 home.
void Level8_Pitton_Phase3::Fill() {
    if (trfPitton) trfPitton->SetLocalPosition({0, kPlungerOut, 0});
    // The handle is copied because the list entry is erased in the callback, while the comb's
    // sprite is still to be changed after that.
    eng::Ref<eng::Transform> comb = trfBeeHoneys.front();
    eng::Ref<Level8_Pitton_Phase3> self(this);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 103}, 0.3f);
    // Without a comb the target is the syringe's own position, so the move still completes and the
    // chain goes on.
    eng::Tween::MoveTo(*transform(), comb ? comb->position() : transform()->position(), 0.3f).OnComplete([self, comb] {
        if (!self) return;
        if (self->trfPittonIn) self->trfPittonIn->gameObject()->SetActive(true);
        if (!self->trfBeeHoneys.empty()) self->trfBeeHoneys.erase(self->trfBeeHoneys.begin());
        // The plunger's 0.5 s matches the two delays of 0.25 s below: the sprites change halfway
        // through the stroke and again at its end, when the comb is left without one.
        if (self->trfPitton) eng::Tween::LocalMoveY(*self->trfPitton, kPlungerIn, 0.5f);
        LevelScript::Effect(self->clipSucking);
        auto* combLook = comb ? comb->GetComponent<eng::SpriteRenderer>() : nullptr;
        eng::Ref<eng::SpriteRenderer> look(combLook);
        eng::Tween::DelayedCall(0.25f, [self, look] {
            if (!self) return;
            if (look) look->SetSprite(self->sprBeeHoneys);
            if (self->trfPittonIn && !self->sprInPiton.empty()) self->trfPittonIn->SetSprite(self->sprInPiton[0]);
            eng::Tween::DelayedCall(0.25f, [self, look] {
                if (!self) return;
                if (look) look->SetSprite(nullptr);
                if (self->trfPittonIn && self->sprInPiton.size() > 1) self->trfPittonIn->SetSprite(self->sprInPiton[1]);
                eng::Tween::MoveTo(*self->transform(), kPour, 0.6f).OnComplete([self] {
                    if (self) self->Pour();
                });
            });
        });
    });
}

void Level8_Pitton_Phase3::Pour() {
    if (trfPitton) eng::Tween::LocalMoveY(*trfPitton, kPlungerOut, 0.5f);
    // Pouring runs the fill sprites backwards: the halfway one first, then none after 0.25 s.
    if (trfPittonIn && !sprInPiton.empty()) trfPittonIn->SetSprite(sprInPiton[0]);
    SetShown(trfHoney.get(), true);
    LevelScript::Effect(clipPourking);
    eng::Ref<Level8_Pitton_Phase3> self(this);
    eng::Tween::DelayedCall(0.25f, [self] {
        if (self && self->trfPittonIn) self->trfPittonIn->SetSprite(nullptr);
    });
    // Waits out the plunger's 0.5 s stroke before the syringe leaves.
    eng::Tween::DelayedCall(0.5f, [self] {
        if (self) self->Back();
    });
}

void Level8_Pitton_Phase3::Back() {
    SetShown(trfHoney.get(), false);
    if (renderHoneys && !sprHoneys.empty()) {
        renderHoneys->SetSprite(sprHoneys.front());
        renderHoneys->gameObject()->SetActive(true);
    }
    if (renderHoney2s && !sprHoney2s.empty()) renderHoney2s->SetSprite(sprHoney2s.front());
    // The length of sprHoneys sets the number of runs: with three sprites, the third run empties
    // the list, which starts the animator here and leads to Done below.
    if (!sprHoneys.empty()) sprHoneys.erase(sprHoneys.begin());
    if (!sprHoney2s.empty()) sprHoney2s.erase(sprHoney2s.begin());
    if (render) render->SetSortingOrder(7);
    if (sprHoneys.empty() && anim) anim->SetEnabled(true);
    eng::Ref<Level8_Pitton_Phase3> self(this);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, rotateBegin}, 0.2f);
    eng::Tween::MoveTo(*transform(), {posBegin.x, posBegin.y, 0}, 0.4f).OnComplete([self] {
        if (!self) return;
        // Tested only once the syringe is home, so it cannot be taken up again on the way.
        if (!self->sprHoneys.empty()) {
            SetBox(self->touch.get(), true);
            return;
        }
        if (self->touch) self->touch->ActiveFalse();
        self->Done();
    });
}
