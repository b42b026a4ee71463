/*
 * Cleans the box and then its lid with three tools, each rubbing a sheet whose meter reports
 * progress. Level95_BoxTool supplies the shared drag cycle, and the tools fill in its steps. Foam
 * is painted on, the shower rinses it while laying water, and the wiper takes the water off; the
 * first two re-arm a sheet in Check for the tool that follows. The wiper then calls OnNextPhase2,
 * and OnReset points the tools at the lid's sheets. The first screen's brush and the gel work
 * outside that cycle.
 */
#include "Level95_Tools.h"

#include <cmath>

#include "Level95_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/toolkit/LevelScript.h"

using Level95::Meter;
using Level95::Rubsheet;
using Mode = Rubsheet::ScratchMode;

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void Gate(const eng::Ref<Rubsheet>& sheet, bool on) {
    if (sheet) sheet->IsAction = on;
}
bool ToolWithin(eng::Vector3 a, eng::Vector3 b, eng::Vector2 box) {
    return std::fabs(a.x - b.x) <= box.x && std::fabs(a.y - b.y) <= box.y;
}
void ToolOrder(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}
// Mode, filled or cleared, measured afresh, then the brush and its tip.
void Turn(Rubsheet* sheet, Meter* meter, Mode mode, bool filled, ScratchSteps::Brush brush) {
    ScratchSteps::Arm(sheet, meter, mode, filled);
    ScratchSteps::SetBrush(sheet, brush);
}
// The layer keeps its height and comes to the middle of its parent.
void Centre(Rubsheet* sheet) {
    if (!sheet || !sheet->transform()->parent()) return;
    eng::Transform& layer = *sheet->transform()->parent();
    layer.SetLocalPosition({0, layer.localPosition().y, 0});
}
constexpr ScratchSteps::Brush kFoamBrush{{2.05f, 3.2f}, {0, 1.1f, 0}};
// Used on both the water and the foam sheet, so water is laid over the same patch the foam is
// rinsed from.
constexpr ScratchSteps::Brush kShower{{1.3f, 1.3f}, {-0.933f, 1.229f, 0}};
constexpr ScratchSteps::Brush kWipe{{3.3f, 3.3f}, {0, 0, 0}};
}  // namespace

namespace Level95 {

void Listening::Listen(eng::Component& owner, Meter* meter, float* into) {
    // Dropping first keeps at most one subscription per Listening. The target of into is written
    // for as long as that lasts, so it must live as long, as the owner's own fields do.
    Drop();
    meter_ = meter;
    if (meter) token_ = meter->OnProgress.Subscribe(owner, [into](float v) { *into = v; });
}

void Listening::Drop() {
    // The subscribed meter is remembered here, so the right one is released even if the tool has
    // already swapped its own reference.
    if (token_ && meter_) meter_->OnProgress.Unsubscribe(token_);
    token_ = 0;
    meter_.Reset();
}

}  // namespace Level95

// ---- the first screen's brush ----

bool Level95_Brush::MayPress() const { return !touchRequirment || !touchRequirment->enabled(); }

void Level95_Brush::OnDown() {
    HeldScratchTool::OnDown();
    if (!Held()) return;
    if (anim) anim->SetEnabled(true);
    // Heard at full volume while it brushes.
    if (source) source->volume = 1;
}

void Level95_Brush::OnUp() {
    if (anim) anim->SetEnabled(false);
    HeldScratchTool::OnUp();
}

void Level95_Brush::Refused() {
    GoHome();
    LevelScript::Angry();
}

void Level95_Brush::Finish() {
    GoHome();
    HideSurface();
    if (touch) touch->ActiveFalse();
    EventDone.Invoke();
    LevelScript::Love();
}

// ---- the gel ----

void Level95_CleaningGel::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, [this] {
            LevelScript::PickSound();
            ToolOrder(render, Level95::kHeldOrder);
        });
        touch->eventOnMouseDrag.Subscribe(*this, [this] {
            LevelScript::Follow(*transform());
            // The gel goes on once per showing; a second pass works only after trfGel has been
            // hidden again.
            if (!trfGel || !trfCenter || trfGel->gameObject()->activeSelf()) return;
            if (!ToolWithin(trfCenter->position(), trfGel->position(), kReach)) return;
            LevelScript::PutSound();
            Show(trfGel, true);
        });
        touch->eventOnMouseUp.Subscribe(*this, &Level95_CleaningGel::OnUp);
    }
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
}

void Level95_CleaningGel::OnUp() {
    ToolOrder(render, Level95::kRestOrder);
    LevelScript::Return(*transform(), posBegin);
    if (!trfGel || !trfGel->gameObject()->activeSelf()) return;
    LevelScript::Love();
    if (touch) touch->ActiveFalse();
}

// ---- the box tools ----

void Level95_BoxTool::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level95_BoxTool::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level95_BoxTool::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level95_BoxTool::OnUp);
    }
    Listen();
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
    // Subscribing comes before Ready arms the sheets, so readings taken then already reach the
    // progress fields.
    eng::Tween::DelayedCall(Level95::kArm, [this] { Ready(); }).SetLink(*this);
}

void Level95_BoxTool::Volume(bool loud, bool always) const {
    if (!source) return;
    // Silence is unconditional; full volume needs the sound setting unless always is passed.
    if (!loud)
        source->volume = 0;
    else if (always || GameConfig::Data.VolumeSound)
        source->volume = 1;
}

void Level95_BoxTool::OnDown() {
    ToolOrder(render, Level95::kHeldOrder);
    Pressed();
    if (!Met()) return;
    Begin();
    LevelScript::PlayLoop(source.get(), true);
}

void Level95_BoxTool::OnDrag() {
    LevelScript::Follow(*transform());
    if (Met()) Dragged();
}

void Level95_BoxTool::OnUp() {
    ToolOrder(render, Level95::kRestOrder);
    // Runs before the Met test so gates and effects are shut on every release, and before Check,
    // which may re-arm the sheet.
    Released();
    LevelScript::Return(*transform(), posBegin);
    if (!Met()) {
        LevelScript::Angry();
        return;
    }
    LevelScript::PlayLoop(source.get(), false);
    // Progress is judged only here, so a surface finished mid-stroke counts once the tool is let
    // go.
    Check();
}

// The foam brush.

void Level95_Brush2::Ready() {
    progress = 1;
    // Box and lid are armed together at the start, which is why OnReset can swap references
    // without arming again.
    for (Rubsheet* sheet : {rubsheetFoamBox.get(), rubsheetFoamLid.get()}) {
        Meter* meter = sheet == rubsheetFoamBox.get() ? eraseProgressFoamBox.get() : eraseProgressFoamLid.get();
        Turn(sheet, meter, Mode::Restore, true, kFoamBrush);
        Centre(sheet);
    }
}

void Level95_Brush2::Pressed() {
    if (render && !sprOnOff.empty()) render->SetSprite(sprOnOff[0]);
}

void Level95_Brush2::Begin() { Gate(rubsheetFoamBox, true); }

void Level95_Brush2::Dragged() {
    if (!source || !trfEffect || !rubsheetFoamBox) return;
    // This decides only the sound and the effect; the painting itself is governed by the gate.
    const bool over = ToolWithin(trfEffect->position(), rubsheetFoamBox->transform()->position(), size);
    Volume(over);
    Show(trfEffect, over);
}

void Level95_Brush2::Released() {
    if (render && sprOnOff.size() > 1) render->SetSprite(sprOnOff[1]);
    Gate(rubsheetFoamBox, false);
    Show(trfEffect, false);
}

void Level95_Brush2::Check() {
    // Progress starts at 1 and falls as foam is laid: 0.04 is enough, while 0.06 leaves the brush
    // active to carry on.
    if (progress > 0.05f) return;
    progress = 0;
    Show(trfDirtyBox, false);
    Show(trfGel, false);
    // The foam sheet is turned round for the shower: rubbing now removes foam, with the shower's
    // brush.
    Turn(rubsheetFoamBox.get(), eraseProgressFoamBox.get(), Mode::Erase, false, kShower);
    if (touch) touch->ActiveFalse();
    LevelScript::Love();
}

void Level95_Brush2::OnReset() {
    listening_.Drop();
    if (touch) touch->ActiveTrue();
    // The Box fields refer to the lid from here on, so the other methods serve both passes
    // unchanged.
    rubsheetFoamBox = rubsheetFoamLid;
    eraseProgressFoamBox = eraseProgressFoamLid;
    Listen();
    trfDirtyBox = trfDirtyLid;
    progress = 1;
    size = kLidArea;
}

// The shower.

void Level95_Wash::Listen() {
    water_.Listen(*this, eraseProgressWaterBox.get(), &progressWater);
    foam_.Listen(*this, eraseProgressFoamBox.get(), &progressFoam);
    Gate(rubsheetWaterBox, false);
    Gate(rubsheetFoamBox, false);
}

void Level95_Wash::Forget() {
    water_.Drop();
    foam_.Drop();
}

void Level95_Wash::Ready() {
    progressWater = 1;
    for (Rubsheet* sheet : {rubsheetWaterBox.get(), rubsheetWaterLid.get()}) {
        Meter* meter = sheet == rubsheetWaterBox.get() ? eraseProgressWaterBox.get() : eraseProgressWaterLid.get();
        Turn(sheet, meter, Mode::Restore, true, kShower);
        Centre(sheet);
    }
}

void Level95_Wash::Begin() {
    Gate(rubsheetFoamBox, true);
    Gate(rubsheetWaterBox, true);
    Show(trfEffect, true);
}

void Level95_Wash::Released() {
    Gate(rubsheetFoamBox, false);
    Gate(rubsheetWaterBox, false);
    Show(trfEffect, false);
}

void Level95_Wash::Check() {
    if (progressWater > 0.05f) return;
    progressWater = 0;
    // The freshly laid water becomes the wiper's work, to be erased with the wider brush.
    Turn(rubsheetWaterBox.get(), eraseProgressWaterBox.get(), Mode::Erase, false, kWipe);
    // Water coverage alone ends the step, so foam the player missed is finished off here and its
    // meter measured again.
    if (rubsheetFoamBox) rubsheetFoamBox->FillInstantly();
    ScratchSteps::Measure(eraseProgressFoamBox.get());
    if (touch) touch->ActiveFalse();
    LevelScript::Love();
}

void Level95_Wash::OnReset() {
    if (touch) touch->ActiveTrue();
    progressWater = 1;
    Forget();
    rubsheetWaterBox = rubsheetWaterLid;
    eraseProgressWaterBox = eraseProgressWaterLid;
    rubsheetFoamBox = rubsheetFoamLid;
    eraseProgressFoamBox = eraseProgressFoamLid;
    // Must follow the swap, since it subscribes to the meters the fields hold now; it also closes
    // the gates of the lid's sheets.
    Listen();
}

// The wiper.

void Level95_Wiper::Begin() { Gate(rubsheetWaterBox, true); }

void Level95_Wiper::Dragged() {
    if (!source || !rubsheetWaterBox) return;
    Volume(ToolWithin(transform()->position(), rubsheetWaterBox->transform()->position(), size));
}

void Level95_Wiper::Released() { Gate(rubsheetWaterBox, false); }

void Level95_Wiper::Check() {
    // Here progress climbs, as the shower left the sheet in Erase mode: 0.95 is enough and
    // FillInstantly takes the rest.
    if (progress < 0.95f) return;
    progress = 0;
    if (rubsheetWaterBox) rubsheetWaterBox->FillInstantly();
    ScratchSteps::Measure(eraseProgressWaterBox.get());
    // Closed before moving on; after the box's pass OnReset opens it again once the mirror has
    // folded.
    if (touch) touch->ActiveFalse();
    if (Level95_AllPhase::Instance) Level95_AllPhase::Instance->OnNextPhase2();
    LevelScript::Love();
}

void Level95_Wiper::OnReset() {
    listening_.Drop();
    if (touch) touch->ActiveTrue();
    rubsheetWaterBox = rubsheetWaterLid;
    eraseProgressWaterBox = eraseProgressWaterLid;
    Listen();
    size = Level95_Brush2::kLidArea;
}
