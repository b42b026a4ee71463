/*
 * Runs the pizza from the first cut to the plate as a chain in which the end of one tween or
 * animation starts the next step. The knife takes spots and cut animations from the front of two
 * lists, then triggers the slicing, whose end event calls the oven. The dropped pizza switches the
 * bake on, and OnReset gives the same drag code a new target. The aim line's colour doubles as
 * state: Arrive and OnDrag write it, and OnUp reads it to decide whether to cut.
 */
#include "Level21_KnifeCutPizza.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/Module.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr float kDegrees = 57.29577951308232f;
const eng::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

// Turns the up axis along `direction`; a zero direction keeps the turn
// (there is nothing to point along).
void PointUp(eng::Transform& t, eng::Vector3 direction) {
    direction.z = 0;
    if (direction.magnitude() <= Level21_KnifeCutPizza::kNoDirection) return;
    t.SetUp(direction);
}

}  // namespace

// ---- the knife ----

void Level21_KnifeCutPizza::CallStart() {
    if (trfTowel) eng::Tween::MoveX(*trfTowel, 10, 0.5f);
    if (posSlices.empty()) return;
    eng::Tween::MoveTo(*transform(), posSlices.front(), kTravel).OnComplete([this] {
        if (trf1) trf1->SetActive(false);
        if (trf2) trf2->SetActive(true);
        Arrive();
        // Without the flag, a repeated CallStart would add the handlers twice, and one release
        // would then use up two cuts.
        if (!subscribed_ && touch) {
            subscribed_ = true;
            touch->eventOnMouseDrag.Subscribe(*this, &Level21_KnifeCutPizza::OnDrag);
            touch->eventOnMouseUp.Subscribe(*this, &Level21_KnifeCutPizza::OnUp);
        }
    });
}

// Drops the spot just reached, so posSlices holds those still ahead. With two spots, one is left
// after the first arrival and AfterCut travels on; after the second none is left and it finishes.
void Level21_KnifeCutPizza::Arrive() {
    if (!posSlices.empty()) posSlices.erase(posSlices.begin());
    if (touch) touch->ActiveTrue();
    if (sprLine) sprLine->SetColor(kWhite);
    Aim();
}

// The first turn points exactly at the centre, which makes right() square to the line of sight;
// the second aims up to 2 units to either side. From 3.6 away, an offset of 2 is about 29 degrees
// off.
void Level21_KnifeCutPizza::Aim() {
    if (!trfCenterPizza) return;
    const eng::Vector3 centre = trfCenterPizza->position();
    PointUp(*transform(), centre - transform()->position());
    const float r = Module::EasyRandom(-2.0f, 2.0f);
    PointUp(*transform(), centre - transform()->right() * r - transform()->position());
}

void Level21_KnifeCutPizza::OnDrag() {
    const eng::Vector2 pointer = DragFollow::PointerWorld();
    const eng::Vector3 at = transform()->position();
    PointUp(*transform(), eng::Vector3{pointer.x, pointer.y, 0} - at);
    if (!trfCenterPizza || !sprLine) return;
    eng::Vector3 toCentre = trfCenterPizza->position() - at;
    toCentre.z = 0;
    const eng::Vector3 up = transform()->up();
    const float lengths = up.magnitude() * toCentre.magnitude();
    float angle = 0;
    // Two zero-length vectors have no angle, so it stays 0 and counts as on target. The clamp
    // matters because rounding can push the quotient past 1, where acos gives NaN and a perfect
    // aim would turn red.
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp(eng::Vector3::Dot(up, toCentre) / lengths, -1.0f, 1.0f)) * kDegrees;
    // From 3.6 away, pointing 0.15 beside the centre is about 2.4 degrees off and green; 0.2
    // beside it is about 3.2 and red.
    sprLine->SetColor(angle <= kOnTarget ? kGreen : kRed);
}

// Compares by squared distance, so tiny rounding in a stored colour still matches. With no line it
// answers false, and OnUp then cuts.
bool Level21_KnifeCutPizza::LineIs(eng::Color c) const {
    if (!sprLine) return false;
    const eng::Color l = sprLine->color();
    const float d = (l.r - c.r) * (l.r - c.r) + (l.g - c.g) * (l.g - c.g) + (l.b - c.b) * (l.b - c.b) +
                    (l.a - c.a) * (l.a - c.a);
    return d < 1e-10f;
}

void Level21_KnifeCutPizza::OnUp() {
    if (LineIs(kRed)) {
        OnReduceLive();
        return;
    }
    // Input stays off until the next Arrive; a second release during the blade's run would
    // otherwise use up the next spot's cut.
    if (touch) touch->ActiveFalse();
    if (!trfCuts.empty()) {
        if (trfCuts.front()) trfCuts.front()->SetEnabled(true);
        trfCuts.erase(trfCuts.begin());
    }
    LevelScript::Effect(clip);
    if (!trfKnife) return;
    eng::Tween::LocalMoveY(*trfKnife, kBladeRun, kBladeTime).OnComplete([this] { AfterCut(); });
}

void Level21_KnifeCutPizza::AfterCut() {
    OnLove();
    if (!posSlices.empty()) {
        if (sprLine) sprLine->SetEnabled(false);
        if (trfKnife) trfKnife->SetLocalPosition({0, 0, 0});
        eng::Tween::MoveTo(*transform(), posSlices.front(), kTravel).OnComplete([this] {
            if (sprLine) sprLine->SetEnabled(true);
            Arrive();
        });
        return;
    }
    transform()->SetPosition({100, 100, 100});
    if (trfPizza) trfPizza->SetActive(false);
    if (animSlice) animSlice->SetTrigger("Slice");
}

// ---- the oven ----

void Level21_Phase2_Griller::CallStart(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchs, touch)) return;
    // The hood is down 2.5 + 0.5 + 0.5 = 3.5 s after the call, each move waiting for the one
    // before.
    eng::Tween::DelayedCall(kWait, [this] {
        eng::Tween::LocalMoveTo(*transform(), kOvenAt, kMove).OnComplete([this] {
            if (trfGriller) eng::Tween::LocalMoveY(*trfGriller, kDownY, kMove);
        });
    }).SetLink(*gameObject());
}

void Level21_Phase2_Griller::PlayPizzaBake() { LevelScript::Effect(clipPizzaBake); }
void Level21_Phase2_Griller::PlaySteam() { LevelScript::Effect(clipSteam); }
void Level21_Phase2_Griller::PlayTing() { LevelScript::Effect(clipTing); }
void Level21_Phase2_Griller::PlayClose() { LevelScript::Effect(clipClose); }
void Level21_Phase2_Griller::PlayOpen() { LevelScript::Effect(clipOpen); }

void Level21_Phase2_Griller::RegisterMethods(eng::MethodTable& m) {
    m.Add("PlayPizzaBake", &Level21_Phase2_Griller::PlayPizzaBake);
    m.Add("PlaySteam", &Level21_Phase2_Griller::PlaySteam);
    m.Add("PlayTing", &Level21_Phase2_Griller::PlayTing);
    m.Add("PlayClose", &Level21_Phase2_Griller::PlayClose);
    m.Add("PlayOpen", &Level21_Phase2_Griller::PlayOpen);
}

// ---- the pizza ----

void Level21_Phase2_Pizza::Start() {
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level21_Phase2_Pizza::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level21_Phase2_Pizza::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level21_Phase2_Pizza::OnUp);
    }
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
    trfDrop = kOven;
}

void Level21_Phase2_Pizza::OnDown() {
    LevelScript::PickSound();
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
}

void Level21_Phase2_Pizza::OnDrag() { LevelScript::Follow(*transform()); }

void Level21_Phase2_Pizza::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
    LevelScript::PutSound();
    const eng::Vector3 p = transform()->localPosition();
    // The test is in the parent's space, like posBegin and trfDrop. Resting at y 1.0, the raw
    // pizza is 4.39 below the oven target, beyond the 2.5 reach, so a plain tap sends it back.
    if (!LevelScript::Reach{.half = kReach}.Holds({p.x, p.y}, {trfDrop.x, trfDrop.y})) {
        LevelScript::Return(*transform(), posBegin);
        return;
    }
    SetBox(false);
    if (trfDone && trfDone->activeSelf()) {
        if (touch) touch->ActiveFalse();
        eng::Tween::LocalMoveTo(*transform(), trfDrop, LevelScript::kStepTime);
        return;
    }
    // The parent changes after the move, not before: trfDrop is measured in the kitchen's space
    // and would mean another place under the hood.
    eng::Tween::LocalMoveTo(*transform(), trfDrop, kIntoOven).OnComplete([this] {
        if (trfGriller) transform()->SetParent(trfGriller.get(), true);
        if (anim) anim->SetEnabled(true);
    });
}

void Level21_Phase2_Pizza::OnReset() {
    if (trfNonDone) trfNonDone->SetActive(false);
    if (trfDone) trfDone->SetActive(true);
    eng::Tween::DelayedCall(kCool, [this] {
        // Back under the kitchen before the position is read, since posBegin and kServe are both
        // in its space. A missed serving then returns the pizza to where it was baked.
        if (trfPhase2) transform()->SetParent(trfPhase2.get(), true);
        SetBox(true);
        trfDrop = kServe;
        const eng::Vector3 p = transform()->localPosition();
        posBegin = {p.x, p.y};
    }).SetLink(*gameObject());
}

void Level21_Phase2_Pizza::SetBox(bool on) {
    if (touch && touch->box) touch->box->SetEnabled(on);
}
