/*
 * Takes a dish from its plate to the finger, the mouth and back to the pool. OnUp decides its
 * fate; eating is then a loop with the controller, in which OnEat hands over two callbacks and the
 * chew one calls OnEat again until the sprites run out. CallStart raises serving_ for each new
 * use, and delayed callbacks compare the number they captured with it, so one left from an earlier
 * serving does nothing.
 */
#include "game/levels/special/SPCLV9/SPCLV9_Food.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV9/SPCLV9_AllPhase.h"
#include "game/levels/special/SPCLV9/SPCLV9_Plate.h"
#include "game/toolkit/LevelScript.h"

void SPCLV9_Food::Start() {
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLV9_Food::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLV9_Food::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLV9_Food::OnUp);
}

bool SPCLV9_Food::Free() const { return !gameObject()->activeSelf(); }

void SPCLV9_Food::CallStart() {
    ++serving_;
    shrunk_ = lastBiteOver_ = false;
    // The last serving may have left a throw or shrink tween behind, and an eaten dish was scaled
    // down to 0.
    eng::Tween::KillTarget(transform());
    transform()->SetLocalScale({1, 1, 1});
    if (touch) touch->ActiveTrue();
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    if (render && !spr.empty()) render->SetSprite(spr[0]);
    Index = 0;
}

void SPCLV9_Food::OnDown() {
    if (SPCLV9_Plate* p = plate.get()) {
        // `plate` is not cleared when the dish leaves, so the plate may hold another dish by now.
        // Clearing `food` keeps the plate from pulling this dish out of the player's hand at its
        // wrap.
        if (p->food.get() == this) {
            p->food.Reset();
            p->order = SPCLV9_OrderType::None;
        }
    }
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(kLayerHeld);
    // Under the level the dish no longer rides with the plate, and the local targets used in OnUp
    // apply.
    if (SPCLV9_AllPhase* level = SPCLV9_AllPhase::Instance.get()) transform()->SetParent(level->transform(), true);
}

void SPCLV9_Food::OnDrag() { LevelScript::Follow(*transform()); }

void SPCLV9_Food::OnUp() {
    LevelScript::PutSound();
    if (render) render->SetSortingOrder(kLayerDropped);
    // It is done with the player either way.
    if (touch) touch->ActiveFalse();
    SPCLV9_AllPhase* level = SPCLV9_AllPhase::Instance.get();
    const eng::Vector3 at = transform()->position();
    // With no mouth set, the far-off point makes the reach test fail and the dish is thrown off.
    const eng::Vector3 mouth = trfMouth ? trfMouth->position() : eng::Vector3{1e9f, 1e9f, 0};
    const bool atMouth =
        level && LevelScript::ToleranceHit({at.x, at.y}, {mouth.x, mouth.y}, {kMouthReach, kMouthReach});
    if (!atMouth) {
        ThrowOff();
        return;
    }
    // Ask once per drop: a yes already marks the customer busy and sends the card away.
    if (!level->CheckEating(order)) {
        level->OnAngry();
        ThrowOff();
        return;
    }
    const int serving = serving_;
    eng::Ref<SPCLV9_Food> self(this);
    if (eating == SPCLV9_EatingType::Suck) {
        const eng::Vector2 to = SPCLV9_Menu::kSuckTarget;
        eng::Tween::LocalMoveTo(*transform(), {to.x, to.y, 0}, LevelScript::kStepTime);
        level->OnSuck([self, serving] {
            if (self && self->serving_ == serving) self->ThrowOff();
        });
        return;
    }
    const eng::Vector2 to = SPCLV9_Menu::MouthTarget(order);
    eng::Tween::LocalMoveTo(*transform(), {to.x, to.y, 0}, LevelScript::kStepTime);
    eng::Tween::DelayedCall(kBiteDelay, [self, serving] {
        if (self && self->serving_ == serving) self->OnEat();
    }).SetLink(*this);
}

void SPCLV9_Food::ThrowOff() {
    if (touch) touch->ActiveFalse();
    const int serving = serving_;
    eng::Ref<SPCLV9_Food> self(this);
    eng::Tween::LocalMoveX(*transform(), kThrowX, kThrowTime).OnComplete([self, serving] {
        if (self) self->Release(serving);
    });
}

void SPCLV9_Food::Release(int serving) {
    if (serving_ == serving) gameObject()->SetActive(false);
}

// Index counts bites. With three sprites the first bite shows spr[1], the second spr[2], and the
// third makes Index 3, which starts the shrink and leads to OnEatingDone.
void SPCLV9_Food::OnEat() {
    SPCLV9_AllPhase* level = SPCLV9_AllPhase::Instance.get();
    if (!level) return;
    ++Index;
    const int n = static_cast<int>(spr.size());
    const int serving = serving_;
    eng::Ref<SPCLV9_Food> self(this);
    if (Index >= n) {
        eng::Tween::ScaleTo(*transform(), 0.0f, kShrinkTime).OnComplete([self, serving] {
            if (!self || self->serving_ != serving) return;
            self->shrunk_ = true;
            if (self->lastBiteOver_) self->Release(serving);
        });
    }
    auto eventEat = [self, serving] {
        if (!self || self->serving_ != serving) return;
        if (self->Index < static_cast<int>(self->spr.size()) && self->render)
            self->render->SetSprite(self->spr[static_cast<size_t>(self->Index)]);
    };
    auto eventChew = [self, serving] {
        if (!self || self->serving_ != serving) return;
        if (self->Index < static_cast<int>(self->spr.size())) {
            self->OnEat();
            return;
        }
        // The callback waits for the happy animation, which a new dish may cut short, so
        // LastBiteOver also frees the dish by itself. A second Release of the same serving changes
        // nothing.
        if (SPCLV9_AllPhase* l = SPCLV9_AllPhase::Instance.get())
            l->OnEatingDone([self, serving] {
                if (self) self->Release(serving);
            });
        self->LastBiteOver(serving);
    };
    if (Index == 1)
        level->OnEating(eventEat, eventChew);
    else
        level->OnEating2(eventEat, eventChew);
}

// The shrink starts along with the last bite, and either may finish first; the later one releases
// the dish.
void SPCLV9_Food::LastBiteOver(int serving) {
    lastBiteOver_ = true;
    if (shrunk_) Release(serving);
}
