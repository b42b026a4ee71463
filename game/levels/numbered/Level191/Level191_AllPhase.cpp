/*
 * Moves the level on through one state variable, pushed by reports from the pieces: trash binned,
 * door pressed, spray or towel finished, thing placed. Trash and door reports are checked against
 * the state and the door pictures, and one that comes too early leaves the state alone, so the
 * last condition met makes the step. Door touches are off while a surface is worked or the first
 * screen is sorted, and finishing that work turns them on again. Each foam sheet is set up for the
 * spray by a delayed call, then switched over for the towel.
 */
#include "Level191_AllPhase.h"

#include "Level191_Tools.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/LevelScript.h"

namespace {
void HintStep() {
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}
// Brings things in as well as out: x 0 is the working place, kAway (14.5) the place off to the
// side.
void MoveAway(const eng::Ref<eng::Transform>& t, float x) { LevelScript::SlideX(t.get(), {.to = x}); }
void HideParent(eng::Component* c) {
    if (c && c->transform()->parent()) c->transform()->parent()->gameObject()->SetActive(false);
}
}  // namespace

void Level191_AllPhase::Start() {
    eng::Tween::DelayedCall(kSetUp, [this] {
        Prepare(rubsheetFoamInside.get(), eraseProgressFoamInside.get());
        Prepare(rubsheetFoamOutside.get(), eraseProgressFoamOutside.get());
    }).SetLink(*this);
}

void Level191_AllPhase::Prepare(Rubsheet* sheet, Meter* meter) {
    if (!sheet) return;
    // The parent is moved here and later switched off by HideParent, so a parent shared by both
    // sheets would take the outside foam away with the inside one.
    if (eng::Transform* layer = sheet->transform()->parent()) layer->SetPosition(kFoamAt);
    sheet->BrushScale = kFoamBrush;
    // Spray settings: the brush works 0.9 left of and 1.04 above the tool. OnActionDoneSpray
    // resets the offset and the mode for the towel.
    sheet->offset = kNozzle;
    sheet->SetMode(Rubsheet::ScratchMode::Restore);
    sheet->IsAction = false;
    sheet->FillInstantly();
    ScratchSteps::Measure(meter);
}

bool Level191_AllPhase::BothOpen() const {
    // A missing door counts as open here but as not closed in BothClosed, so an unset reference
    // lets the opening steps pass and blocks the closing ones.
    const auto open = [](const eng::Ref<TouchSpriteRenderer>& door) { return !door || !door->gameObject()->activeSelf(); };
    return open(trfDoorClose1) && open(trfDoorClose2);
}

bool Level191_AllPhase::BothClosed() const {
    const auto closed = [](const eng::Ref<TouchSpriteRenderer>& door) { return door && door->gameObject()->activeSelf(); };
    return closed(trfDoorClose1) && closed(trfDoorClose2);
}

// Returns the current z, then lowers it by 0.01: -0.5, -0.51, -0.52 at first, and from -1 again
// after NextScreen.
float Level191_AllPhase::NextLooseZ() {
    const float z = currentZ;
    currentZ -= 0.01f;
    return z;
}

void Level191_AllPhase::DoorTouches(bool on) const {
    // Both pictures of a door are covered, since either may be the one showing.
    for (const auto* door : {&trfDoorClose1, &trfDoorClose2, &trfDoorOpen1, &trfDoorOpen2}) {
        if (!*door) continue;
        if (on)
            (*door)->ActiveTrue();
        else
            (*door)->ActiveFalse();
    }
}

void Level191_AllPhase::RemoveRac(Level191_Rac* rac) {
    std::erase_if(racs, [rac](const eng::Ref<Level191_Rac>& r) { return r.get() == rac; });
    // Tried here and again when a door opens, because the trash and the doors can be finished in
    // either order.
    NextPhaseCleanInsideCabinet();
}

void Level191_AllPhase::OnActionOpenDoor() {
    if (state == Level191_State::Clean_Rac)
        NextPhaseCleanInsideCabinet();
    else if (state == Level191_State::Clean_Outside_Cabinet)
        NextPhaseSortOrder();
}

// The state test belongs here: NextPhaseCleanOutsideCabinet and NextPhaseOrder2 do not look at the
// state themselves, so calling them from elsewhere could jump the level.
void Level191_AllPhase::OnActionCloseDoor() {
    if (state == Level191_State::Clean_Inside_Cabinet)
        NextPhaseCleanOutsideCabinet();
    else if (state == Level191_State::Sort_Order_1)
        NextPhaseOrder2();
}

void Level191_AllPhase::NextPhaseCleanInsideCabinet() {
    if (state != Level191_State::Clean_Rac || !racs.empty() || !BothOpen()) return;
    state = Level191_State::Clean_Inside_Cabinet;
    MoveAway(trfTrash, kAway);
    MoveAway(trfCleanAsset, 0);
    DoorTouches(false);
    if (spray) spray->SetData(rubsheetFoamInside.get(), eraseProgressFoamInside.get());
}

void Level191_AllPhase::NextPhaseCleanOutsideCabinet() {
    if (!BothClosed()) return;
    state = Level191_State::Clean_Outside_Cabinet;
    DoorTouches(false);
    if (spray) spray->SetData(rubsheetFoamOutside.get(), eraseProgressFoamOutside.get());
}

void Level191_AllPhase::OnActionDoneSpray() {
    const bool inside = state == Level191_State::Clean_Inside_Cabinet;
    if (!inside && state != Level191_State::Clean_Outside_Cabinet) return;
    Rubsheet* sheet = inside ? rubsheetFoamInside.get() : rubsheetFoamOutside.get();
    Meter* meter = inside ? eraseProgressFoamInside.get() : eraseProgressFoamOutside.get();
    // The towel takes the meter before Measure runs below, so it is already subscribed by then.
    if (towel) towel->SetData(sheet, meter);
    if (sheet) {
        sheet->BrushScale = kFoamBrush;
        sheet->offset = {0, 0, 0};
        sheet->SetMode(Rubsheet::ScratchMode::Erase);
        sheet->IsAction = false;
        sheet->ClearInstantly();
    }
    ScratchSteps::Measure(meter);
    if (inside) {
        // The dirt is switched off while the foam covers it, so wiping the foam does not bring it
        // back into view.
        if (trfDirtyInside) trfDirtyInside->gameObject()->SetActive(false);
    } else {
        for (const auto& dirt : trfDirtyOutsides)
            if (dirt) dirt->gameObject()->SetActive(false);
    }
}

// The state stays as it is here. With the doors touchable again, shutting both after the inside,
// or opening both after the front, starts the next step.
void Level191_AllPhase::OnActionDoneTowel() {
    if (state == Level191_State::Clean_Inside_Cabinet) {
        CleanInsideCabinetDone();
        HideParent(rubsheetFoamInside.get());
    } else if (state == Level191_State::Clean_Outside_Cabinet) {
        CleanOutsideCabinetDone();
    }
}

void Level191_AllPhase::CleanOutsideCabinetDone() {
    DoorTouches(true);
    HideParent(rubsheetFoamOutside.get());
    if (towel && towel->GetTouch()) towel->GetTouch()->ActiveFalse();
    if (spray && spray->GetTouch()) spray->GetTouch()->ActiveFalse();
    MoveAway(trfCleanAsset, kAway);
}

void Level191_AllPhase::NextPhaseSortOrder() {
    if (!BothOpen()) return;
    state = Level191_State::Sort_Order_1;
    DoorTouches(false);
    HintStep();
    if (trfShadow) trfShadow->gameObject()->SetActive(true);
    MoveAway(trfBasket, 0);
}

void Level191_AllPhase::NextPhaseOrder2() {
    if (!BothClosed() || !order1s.empty()) return;
    DoorTouches(false);
    NextScreen(Level191_State::Sort_Order_2, trfPhase1.get(), trfPhase2.get());
}

// State, hint and z change at once, but the screens wait one second and then slide for another, so
// the next one stands at x 0 after about two.
void Level191_AllPhase::NextScreen(Level191_State to, eng::Transform* from, eng::Transform* next) {
    currentZ = -1;
    state = to;
    HintStep();
    // Refs are captured in place of the raw pointers, as a transform may be gone when the delayed
    // call runs; each is tested again there.
    eng::Ref<eng::Transform> out(from), in(next);
    eng::Tween::DelayedCall(kScreenWait, [this, out, in] {
        if (out)
            eng::Tween::MoveX(*out, kAway, kMoveTime).SetLink(*this).OnComplete([out] {
                if (out) out->gameObject()->SetActive(false);
            });
        if (in) {
            in->gameObject()->SetActive(true);
            eng::Tween::MoveX(*in, 0, kMoveTime).SetLink(*this);
        }
    }).SetLink(*this);
}

void Level191_AllPhase::RemoveOrder1(Level191_Order1* item) {
    // Finished stands first in the test, so it runs whatever the state. The second screen still
    // waits for both doors to be shut, which leads to NextPhaseOrder2.
    if (LevelScript::Finished(order1s, item) && state == Level191_State::Sort_Order_1) DoorTouches(true);
}

void Level191_AllPhase::RemoveOrder2(Level191_Order2* item) {
    if (LevelScript::Finished(order2s, item)) NextScreen(Level191_State::Sort_Order_3, trfPhase2.get(), trfPhase3.get());
}

void Level191_AllPhase::RemoveOrder3(Level191_Order3* item) {
    if (LevelScript::Finished(order3s, item)) NextScreen(Level191_State::Sort_Order_4, trfPhase3.get(), trfPhase4.get());
}

void Level191_AllPhase::RemoveOrder4(Level191_Order4* item) {
    if (LevelScript::Finished(order4s, item)) NextScreen(Level191_State::Sort_Order_5, trfPhase4.get(), trfPhase5.get());
}

void Level191_AllPhase::RemoveOrder5(Level191_Order5* item) {
    if (!LevelScript::Finished(order5s, item)) return;
    eng::Tween::DelayedCall(kDoneWait, [this] { Done(); }).SetLink(*this);
}

// Slots go by order of placement: from A, B, C the first call returns A and leaves B, C. Each call
// uses a slot up, so call it once per placed thing. An ID outside the list gives zero too.
eng::Vector3 Level191_AllPhase::GetPosEndOrder4(int ID) {
    if (ID < 0 || ID >= static_cast<int>(posOrder4s.size()) || posOrder4s[ID].positions.empty()) return {0, 0, 0};
    const eng::Vector3 at = posOrder4s[ID].positions.front();
    posOrder4s[ID].positions.erase(posOrder4s[ID].positions.begin());
    return at;
}
