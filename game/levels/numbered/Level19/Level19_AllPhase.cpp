/*
 * Runs the garden as a chain of releases, each tested by distance to a target. The base class
 * turns touch events into press, follow and release, and each tool's OnRelease decides whether its
 * step is due. Progress lives in IsCheck and Index for the shovel, IsAction for the bag, and the
 * sprite being shown for the can and the cloud. Tween callbacks finish a step before calling
 * Phase2, Phase3 or Done.
 */
#include "Level19_AllPhase.h"

#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

// ---- the screens ----

void Level19_AllPhase::Phase2() {
    for (auto* root : {trfHatGiong.get(), trfXeng.get()})
        if (root) eng::Tween::MoveX(*root, kAway, kSlideTime);
    // Stops at 0, the same x the can's Start works out as its home.
    if (trfBinhNuoc) eng::Tween::MoveX(*trfBinhNuoc, 0, kSlideTime);
}

void Level19_AllPhase::Phase3() {
    if (trfBinhNuoc) eng::Tween::MoveX(*trfBinhNuoc, kAway, kSlideTime);
    if (trfMay) eng::Tween::MoveX(*trfMay, 0, kSlideTime);
}

// ---- the tools' common handling ----

void Level19_Tool::Start() {
    // Without a touch the tool gets no events and posBegin keeps its default.
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level19_Tool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level19_Tool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level19_Tool::OnUp);
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
}

void Level19_Tool::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    LevelScript::PickSound();
    OnPress();
}

void Level19_Tool::OnDrag() { LevelScript::Follow(*transform()); }

void Level19_Tool::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
    LevelScript::PutSound();
    OnRelease();
}

// Compares x and y only, so a tool at depth 0.5 can meet a target at depth 2.
bool Level19_Tool::Near(const eng::Transform* target, eng::Vector2 half) const {
    if (!target) return false;
    const eng::Vector3 a = transform()->position(), b = target->position();
    return LevelScript::Reach{.half = half}.Holds({a.x, a.y}, {b.x, b.y});
}

// ---- the shovel ----

void Level19_Xeng::OnPress() {
    if (xeng) xeng->SetSortingOrder(4);
}

void Level19_Xeng::OnRelease() {
    if (xeng) xeng->SetSortingOrder(0);
    // The reach tests below need the place where the shovel was let go, so Return must not move it
    // at once. The bag and the can rely on this too.
    LevelScript::Return(*transform(), posBegin);
    if (!IsCheck) {
        if (Near(trfDrop.get(), kReach)) Scoop(trfDat1, trfDat2);
        return;
    }
    if (!hatGiong || !hatGiong->GetActionDone()) return;
    if (Near(trfDrop2.get(), kReach)) Scoop(trfDat2, trfDat1);
}

void Level19_Xeng::Scoop(std::vector<eng::Ref<eng::Transform>>& source,
                         std::vector<eng::Ref<eng::Transform>>& target) {
    const size_t i = static_cast<size_t>(Index);
    // Index stays at the piece count after the filling, so with three pieces 3 >= 3 also refuses
    // any further scoop.
    if (i >= source.size() || i >= target.size() || !source[i] || !target[i]) return;
    // Keeps a new press from disturbing the scripted move; Arrive turns the box on again.
    if (touch && touch->box) touch->box->SetEnabled(false);
    eng::Transform* piece = source[i].get();
    eng::Transform* to = target[i].get();
    const eng::Vector3 at = piece->position();
    const eng::Vector3 lift{-0.75f, 0.75f, 0};
    // Cancels the piece's depth so the shovel keeps its own: for 0.5 against 1.99, z is -1.49.
    const eng::Vector3 z{0, 0, transform()->position().z - at.z};
    // For the first piece at (-0.3, 0.05) the shovel jumps to (-2.3, 2.05) and dips to (-1.05,
    // 0.8). Ending at the target plus the same lift sets the carried piece on the target.
    transform()->SetPosition(at + eng::Vector3{-2, 2, 0} + z);
    eng::Tween::MoveTo(*transform(), at + lift + z, kScoopTime).SetEase(eng::Ease::InBack).OnComplete(
        [this, piece, to, at, lift, z] {
            piece->SetParent(transform(), true);
            eng::Tween::MoveTo(*transform(), to->position() + lift + z, kScoopTime).OnComplete([this, at] {
                Arrive(at);
            });
        });
}

void Level19_Xeng::Arrive(eng::Vector3 pieceAt) {
    const size_t i = static_cast<size_t>(Index);
    const int count = static_cast<int>(trfDat1.size());
    if (!IsCheck) {
        if (trfDat2[i]) trfDat2[i]->gameObject()->SetActive(true);
        if (eng::Transform* piece = trfDat1[i].get()) {
            piece->gameObject()->SetActive(false);
            // Put back where it was dug, while hidden, because the filling shows this same piece
            // again.
            piece->SetPosition(pieceAt);
            piece->SetParent(trfDrop.get(), true);
        }
        // The third of three pieces restarts Index for the way back, unlocks the bag and switches
        // to filling.
        if (++Index >= count) {
            Index = 0;
            if (hatGiong) hatGiong->IsAction = true;
            IsCheck = true;
        }
    } else {
        if (trfDat2[i]) trfDat2[i]->gameObject()->SetActive(false);
        if (trfDat1[i]) trfDat1[i]->gameObject()->SetActive(true);
        if (++Index >= count) {
            // The filled sprite replaces the loose pieces and the seed, so both are hidden as it
            // appears.
            for (const auto& piece : trfDat1)
                if (piece) piece->gameObject()->SetActive(false);
            if (render && spr) render->SetSprite(spr);
            if (hatGiong) hatGiong->DeactiveHatGiong();
            if (level19) level19->Phase2();
        }
    }
    if (touch && touch->box) touch->box->SetEnabled(true);
    LevelScript::Return(*transform(), posBegin);
}

// ---- the seed bag ----

void Level19_HatGiong::Start() {
    Level19_Tool::Start();
    IsAction = false;
}

void Level19_HatGiong::OnRelease() {
    LevelScript::Return(*transform(), posBegin);
    if (!IsAction || !Near(trfDrop.get(), kReach)) return;
    if (touch) touch->ActiveFalse();
    if (trfHatGiong) trfHatGiong->SetActive(true);
    gameObject()->SetActive(false);
}

// ---- the watering can ----

void Level19_BinhNuoc::Start() {
    Level19_Tool::Start();
    // The base Start recorded the waiting place at x 20; without the shift, Return would send the
    // can back there.
    posBegin.x -= kHomeShift;
}

void Level19_BinhNuoc::OnRelease() {
    LevelScript::Return(*transform(), posBegin);
    if (!render) return;
    // The shown sprite is the state. Filling returns here, so pouring takes another release.
    if (render->sprite() != spr) {
        if (Near(trfDrop2.get(), kFillReach)) render->SetSprite(spr);
        return;
    }
    if (!Near(trfDrop1.get(), kSpotReach)) return;
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveTo(*transform(), kPour, LevelScript::kStepTime);
    // Move and turn last equally long, so one callback is enough to start the water.
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kPourTurn}, LevelScript::kStepTime).OnComplete([this] {
        if (trfAnim) trfAnim->SetActive(true);
        eng::Tween::DelayedCall(kWater, [this] {
            if (trfCay) trfCay->SetActive(true);
            if (trfAnim) trfAnim->SetActive(false);
            if (level19) level19->Phase3();
        }).SetLink(*gameObject());
    });
}

// ---- the cloud ----

void Level19_Cloud::OnRelease() {
    if (!render) return;
    if (render->sprite() != spr) {
        if (Near(trfDrop2.get(), kChargeReach)) render->SetSprite(spr);
        return;
    }
    if (!Near(trfDrop1.get(), kSproutReach)) return;
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveTo(*transform(), {0, kRainY, 0}, LevelScript::kStepTime).OnComplete([this] {
        if (trfAnim) trfAnim->SetActive(true);
        eng::Tween::DelayedCall(kRain, [this] {
            if (trfCay) trfCay->SetEnabled(true);
            if (trfAnim) trfAnim->SetActive(false);
            eng::Tween::LocalMoveX(*transform(), -20, kDrift);
            // Done waits for the whole drift, which outlasts the plant's 1.2 "grow" state started
            // just before it.
            eng::Tween::DelayedCall(kDrift, [this] { Done(); }).SetLink(*gameObject());
        }).SetLink(*gameObject());
    });
}
