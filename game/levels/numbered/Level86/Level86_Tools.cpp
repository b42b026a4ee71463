/*
 * Turns presses, drags and releases into grooming work. The touch tools share one path: a drag
 * passes the tool's working point to the subclass's TreatFirst, and a release sends the tool home
 * and tests whether its list is empty. The mask and the glasses wire their own handlers, while the
 * scratch tools wrap HeldScratchTool with hooks and pass a spread layer on through the rubsheet.
 * Tools are put in order by touchRequirment: a finished tool calls ActiveFalse on its touch part,
 * and Met lets the waiting tool work. Face changes go through Level86_AllPhase::Instance and are
 * skipped when it is null.
 */
#include "Level86_Tools.h"

#include <cmath>

#include "Level86_AllPhase.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/toolkit/DragFollow.h"

namespace {
void ShowPart(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
eng::Vector2 Flat(eng::Vector3 v) { return {v.x, v.y}; }
// The box holds half sizes and its edges count as inside: with a box of 2.14 by 2.16, a point 2 to
// the side is within and one 2.2 to the side is not.
bool Within(eng::Vector2 a, eng::Vector2 b, eng::Vector2 box) {
    return std::fabs(a.x - b.x) <= box.x && std::fabs(a.y - b.y) <= box.y;
}
}  // namespace

namespace Level86 {

bool Met(const TouchSpriteRenderer* req) { return !req || !req->enabled(); }

void Wrong() {
    LevelScript::Angry();
    if (Level86_AllPhase::Instance) Level86_AllPhase::Instance->OnSad();
}

void CloseEyes(bool on) {
    if (Level86_AllPhase::Instance) Level86_AllPhase::Instance->OnCloseEyes(on);
}

}  // namespace Level86

// ---- touch tools ----

void Level86_TouchTool::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, [this] { OnDown(); });
        touch->eventOnMouseDrag.Subscribe(*this, &Level86_TouchTool::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, [this] { OnUp(); });
    }
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
}

eng::Vector2 Level86_TouchTool::Centre() const {
    // A world position, as the targets are compared in world space; without trfCenter the tool's
    // own pivot is the working point.
    return Flat((trfCenter ? trfCenter.get() : transform())->position());
}

void Level86_TouchTool::OnDrag() {
    // The tool moves first, so the centre measured below belongs to this drag and not the one
    // before.
    LevelScript::Follow(*transform());
    if (Level86::Met(touchRequirment.get())) TreatFirst(Centre());
}

void Level86_TouchTool::OnUp() {
    LevelScript::Return(*transform(), posBegin);
    // Runs before the requirement test, so the held look is undone on a wrong release too.
    Releasing();
    if (!Level86::Met(touchRequirment.get())) {
        Level86::Wrong();
        return;
    }
    if (Empty()) Finished();
}

void Level86_TouchTool::Turn(float degrees) {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, degrees}, LevelScript::kStepTime).SetLink(*this);
}

void Level86_Keo::OnDown() {
    ShowPart(trfAnim, true);
    ShowPart(trfNonAnim, false);
    Level86::CloseEyes(true);
}

bool Level86_Keo::TreatFirst(eng::Vector2 centre) {
    // Drags during a cut leave before the list is touched, so a hair passed over meanwhile stays
    // there to be cut later.
    if (IsCutting) return false;
    return TreatFirstOf(sprHairs, centre, kBox, [this](const eng::Ref<eng::SpriteRenderer>& hair) {
        IsCutting = true;
        LevelScript::Effect(clipCut);
        if (hair) {
            eng::Tween::ColorTo(*hair, eng::Color(0, 0, 0, 0), kFallTime).SetLink(*hair);
            eng::Transform& t = *hair->transform();
            // The fall is relative to where the hair hangs: one at local y 1 ends at -2.
            eng::Tween::LocalMoveY(t, t.localPosition().y - kFall, kFallTime).SetLink(*hair);
        }
        // Only this call reopens the scissors; letting go does not. Without a clip the wait is 0.
        eng::Tween::DelayedCall(clipCut ? clipCut->length() : 0, [this] { IsCutting = false; }).SetLink(*this);
    });
}

// The base version is not called: the scissors swap two objects instead of changing the sorting
// order.
void Level86_Keo::Releasing() {
    ShowPart(trfAnim, false);
    ShowPart(trfNonAnim, true);
    Level86::CloseEyes(false);
}

void Level86_Keo::Finished() {
    Level86_TouchTool::Finished();
    if (Level86_AllPhase::Instance) Level86_AllPhase::Instance->NextPhase2();
}

void Level86_Ktm::OnDown() {
    if (render) render->SetSortingOrder(Level86::kHeldOrder);
    Turn(Level86::kTurn);
}

bool Level86_Ktm::TreatFirst(eng::Vector2 centre) {
    return TreatFirstOf(sprKtm, centre, kBox, [this](const eng::Ref<eng::SpriteRenderer>& spot) {
        LevelScript::PutSound();
        if (!spot) return;
        // The spot must be active for its lighting up to be seen. Once lit, its parent is switched
        // off, which hides the spot along with whatever else hangs under that parent.
        spot->gameObject()->SetActive(true);
        eng::Tween::ColorTo(*spot, eng::Color(1, 1, 1, 1), kLightTime).SetLink(*this).OnComplete([spot] {
            if (spot && spot->transform()->parent()) spot->transform()->parent()->gameObject()->SetActive(false);
        });
    });
}

void Level86_Ktm::Releasing() {
    Level86_TouchTool::Releasing();
    Turn(0);
}

void Level86_Nhip::OnDown() {
    // Only the order changes here, so the inherited Releasing is enough to undo it.
    if (render) render->SetSortingOrder(Level86::kHeldOrder);
}

bool Level86_Nhip::TreatFirst(eng::Vector2 centre) {
    return TreatFirstOf(sprMuns, centre, kBox, [this](const eng::Ref<eng::SpriteRenderer>& hair) {
        LevelScript::PutSound();
        if (hair) eng::Tween::ColorTo(*hair, eng::Color(0, 0, 0, 0), kFadeTime).SetLink(*this);
    });
}

void Level86_Srm::OnDown() {
    if (render) render->SetSortingOrder(Level86::kHeldOrder);
    Turn(Level86::kTurn);
}

bool Level86_Srm::TreatFirst(eng::Vector2 centre) {
    // A dab leaves this list as it is shown, so Level86_Mrm keeps a list of its own to hide the
    // dabs later.
    return TreatFirstOf(trfSrms, centre, kBox, [](const eng::Ref<eng::Transform>& dab) {
        ShowPart(dab, true);
        LevelScript::PutSound();
    });
}

void Level86_Srm::Releasing() {
    Level86_TouchTool::Releasing();
    Turn(0);
}

void Level86_Mask::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, [this] {
            if (render) render->SetSortingOrder(Level86::kHeldOrder);
        });
        touch->eventOnMouseDrag.Subscribe(*this, [this] { LevelScript::Follow(*transform()); });
        touch->eventOnMouseUp.Subscribe(*this, &Level86_Mask::OnUp);
    }
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
}

void Level86_Mask::OnUp() {
    LevelScript::Return(*transform(), posBegin);
    if (render) render->SetSortingOrder(Level86::kRestOrder);
    if (!Level86::Met(touchRequirment.get())) {
        Level86::Wrong();
        return;
    }
    // Reads the position after Return was called, so it relies on Return not moving the mask at
    // once. Without trfDrop the mask can't be laid.
    if (!trfDrop || !Within(Flat(transform()->position()), Flat(trfDrop->position()), kBox)) return;
    // Switched off before the move, so a tool waiting for the mask may work while it is still
    // settling.
    if (touch) touch->ActiveFalse();
    // Started after the way home, so this move decides where the mask ends.
    eng::Tween::LocalMoveTo(*transform(), kLaid, kLayTime).SetLink(*this).OnComplete([this] {
        if (auto* anim = GetComponent<eng::Animator>()) anim->SetEnabled(true);
    });
}

void Level86_Glasses::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, [this] {
        if (auto* r = GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(kHeldOrder);
        LevelScript::PickSound();
    });
    touch->eventOnMouseDrag.Subscribe(*this, [this] { LevelScript::Follow(*transform()); });
    touch->eventOnMouseUp.Subscribe(*this, &Level86_Glasses::OnUp);
}

void Level86_Glasses::OnUp() {
    LevelScript::PutSound();
    if (touch) touch->ActiveFalse();
    eng::Tween::MoveX(*transform(), Level86_AllPhase::kAway, Level86_AllPhase::kMoveTime).SetLink(*this);
    // Fires as the glasses start to leave, not when they arrive, and after their touch part was
    // switched off, so listeners already find it finished.
    EventDone.Invoke();
    LevelScript::Love();
}

// ---- scratch tools ----

void Level86_ScratchTool::OnDown() {
    // Comes before the base press, so the held look appears even when MayPress turns the press
    // down.
    Pressing();
    HeldScratchTool::OnDown();
}

void Level86_ScratchTool::OnDrag() {
    HeldScratchTool::OnDrag();
    // Held is asked after the base drag; a refused press never reaches Dragging, so it changes
    // neither sound nor effect there.
    if (!Held() || !rubsheet) return;
    Dragging(DragFollow::PointerWorld(), Flat(rubsheet->transform()->position()));
}

void Level86_ScratchTool::OnUp() {
    Releasing();
    HeldScratchTool::OnUp();
}

void Level86_ScratchTool::Finish() {
    GoHome();
    // Must come before ActiveFalse: the layer is handed over or hidden before the next tool's
    // requirement counts as met.
    Treated();
    if (touch) touch->ActiveFalse();
    LevelScript::Love();
}

void Level86_ScratchTool::Volume(bool loud) const {
    // With the sound setting off the volume is left as it was, not set to 0.
    if (source && GameConfig::Data.VolumeSound) source->volume = loud ? 1.0f : 0.0f;
}

void Level86_ScratchTool::HandOver(eng::Vector3 tip) const {
    // The rubsheet is shared, so this arms it for the next tool, and the offset set afterwards is
    // that tool's tip, not this one's.
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
    if (rubsheet) rubsheet->offset = tip;
}

// The remover shows and hides its sprite instead of changing its order, so neither hook calls the
// base version.
void Level86_Remover::Pressing() {
    if (render) render->SetEnabled(true);
}

void Level86_Remover::Releasing() {
    if (render) render->SetEnabled(false);
}

void Level86_Remover::Effect(bool on) { Level86::CloseEyes(on); }

void Level86_Remover::Dragging(eng::Vector2 p, eng::Vector2 c) { Volume(Within(p, c, kHeard)); }

void Level86_Remover::Treated() { ShowPart(trfDirty, false); }

void Level86_ShavinCream::Arm() {
    HeldScratchTool::Arm();
    // Set after the base Arm so that this tip is the offset that stays.
    if (rubsheet) rubsheet->offset = kTip;
}

void Level86_ShavinCream::Dragging(eng::Vector2 p, eng::Vector2 c) {
    // Tests the nozzle, not the finger: with the card at y 0, pointer heights from -2.53 to -0.49
    // are heard, as adding 1.51 gives -1.02 to 1.02.
    Volume(Within({p.x, p.y + kTip.y}, c, kHeard));
}

void Level86_ShavinCream::Treated() {
    // kShaverTip has the same height, 1.35, as the shaver's kTipY; change them together, or the
    // shaver's effect shows away from where it scratches.
    HandOver(kShaverTip);
    ShowPart(trfRau, false);
}

void Level86_Shaver::OnDown() {
    Level86_ScratchTool::OnDown();
    // Its buzz is at full volume whenever it may work, whatever the setting.
    if (Held() && source) source->volume = 1;
}

void Level86_Shaver::Releasing() {
    Level86_ScratchTool::Releasing();
    ShowPart(trfEffect, false);
}

void Level86_Shaver::Dragging(eng::Vector2 p, eng::Vector2 c) {
    // The effect follows the blade's place over the card, and the volume set at the press is left
    // alone. Without a source the effect is not switched here.
    if (source) ShowPart(trfEffect, Within({p.x, p.y + kTipY}, c, kShown));
}

void Level86_Shaver::Treated() { ShowPart(trfFoam, false); }

void Level86_Mrm::OnUp() {
    // Eyes and sprite are reset before the base release, so this happens after a refused press as
    // well.
    Level86::CloseEyes(false);
    if (render && sprOnOff.size() > 1) render->SetSprite(sprOnOff[1]);
    Level86_ScratchTool::OnUp();
}

void Level86_Mrm::Pressing() {
    if (render && !sprOnOff.empty()) render->SetSprite(sprOnOff[0]);
    Level86_ScratchTool::Pressing();
}

void Level86_Mrm::Releasing() {
    Level86_ScratchTool::Releasing();
    ShowPart(trfEffect, false);
}

void Level86_Mrm::Effect(bool on) {
    // Only shutting is handled here; OnUp opens the eyes again, so they stay shut for the rest of
    // the press if the effect stops.
    if (on) Level86::CloseEyes(true);
}

void Level86_Mrm::Arm() {
    HeldScratchTool::Arm();
    if (rubsheet) rubsheet->offset = kTip;
}

void Level86_Mrm::Dragging(eng::Vector2, eng::Vector2 c) {
    if (!source || !trfEffect) return;
    // Measured from the effect object, not the pointer. Its position is read even while it is
    // hidden, so it can come back when the tool returns to the face.
    const bool worked = Within(Flat(trfEffect->position()), c, kWorked);
    // It falls silent off the face even with the sound setting off.
    if (worked)
        Volume(true);
    else
        source->volume = 0;
    ShowPart(trfEffect, worked);
}

void Level86_Mrm::Treated() {
    HandOver(kRinseTip);
    // Set after HandOver has armed the sheet, so the rinsing tool starts with the 2 by 2 brush.
    if (rubsheet) rubsheet->BrushScale = kRinseBrush;
    for (const auto& dab : trfSrms) ShowPart(dab, false);
}

void Level86_Vhs::Pressing() {
    Level86_ScratchTool::Pressing();
    // The spray and the shut eyes show even before it may rinse.
    ShowPart(trfEffect, true);
    Level86::CloseEyes(true);
}

void Level86_Vhs::Releasing() {
    // Undoes all that Pressing showed, and as it runs on a refused press's release too, the eyes
    // do not stay shut.
    Level86_ScratchTool::Releasing();
    ShowPart(trfEffect, false);
    Level86::CloseEyes(false);
}

void Level86_Vhs::Treated() { ShowPart(trfFoam, false); }
