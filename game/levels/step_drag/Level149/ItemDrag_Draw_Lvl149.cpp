/*
 * Lets a dragged brush paint wiped cards back in and ends the step at a release. OnActive
 * subscribes to the meters and starts Prepare, which wipes and measures the cards a frame later.
 * OnDrag moves input to the card under the tip and keeps its index in indexDraw; the meters'
 * reports reach each card's OnProgress, and OnDrop reads the shares stored there.
 */
#include "game/levels/step_drag/Level149/ItemDrag_Draw_Lvl149.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/RubsheetManager.h"
#include "game/toolkit/TouchList.h"

using RubsheetAsset::Rubsheet;

namespace {

// The card's picture is hidden while it is reset, so the player never sees
// it whole for the frame in between. Its renderer goes off rather than its
// object: the card object carries the card itself, which must keep running
// (a card switched off before its first update would wipe its mask clean
// when it comes back).
void ShowCard(const ItemDrag_Draw_Lvl149::TypeScratDraw& card, bool shown) {
    if (!card.scratManager) return;
    auto* manager = card.scratManager->GetComponent<RubsheetAsset::RubsheetManager>();
    eng::GameObject* picture = manager ? manager->SpriteCard.get() : nullptr;
    if (!picture) return;
    if (auto* render = picture->GetComponent<eng::SpriteRenderer>()) render->SetEnabled(shown);
}

}  // namespace

// The threshold itself counts as finished: at 0.2, a share of 0.21 only updates progress, while
// 0.2 marks the box done. A later rise does not undo that.
void ItemDrag_Draw_Lvl149::TypeScratDraw::OnProgress(float value) {
    progress = value;
    if (progress > clearProcess) return;
    if (itemtarget) itemtarget->isDone = true;
    if (spr) spr->SetEnabled(true);
}

// An index outside the list is ignored, so callers pass indexDraw unchecked.
void ItemDrag_Draw_Lvl149::SetInput(int card, bool on) {
    if (card < 0 || card >= static_cast<int>(typeScratDraws.size())) return;
    if (Rubsheet* sheet = typeScratDraws[card].rubsheet.get()) sheet->InputEnabled = on;
}

// Drops the old subscription first, so a repeated call does not leave a card listening twice;
// token 0 means none. The handler looks the card up by index instead of holding a reference into
// the vector.
void ItemDrag_Draw_Lvl149::Listen(size_t i, bool on) {
    TypeScratDraw& card = typeScratDraws[i];
    RubsheetAsset::EraseProgress* meter = card.eraseProgress.get();
    if (!meter) return;
    if (card.token) meter->OnProgress.Unsubscribe(card.token);
    card.token = 0;
    if (on) card.token = meter->OnProgress.Subscribe(*this, [this, i](float p) { typeScratDraws[i].OnProgress(p); });
}

void ItemDrag_Draw_Lvl149::StartPreparing() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(Prepare());
}

eng::Routine ItemDrag_Draw_Lvl149::Prepare() {
    for (const auto& card : typeScratDraws) ShowCard(card, false);
    co_await eng::NextFrame{};
    for (auto& card : typeScratDraws) {
        if (Rubsheet* sheet = card.rubsheet.get()) {
            // The mode decides what the fill does, so it is set first; the share is measured after
            // the fill to describe the wiped card.
            sheet->SetMode(Rubsheet::ScratchMode::Restore);
            sheet->FillInstantly();
        }
        if (card.eraseProgress) card.eraseProgress->UpdateProgress();
        ShowCard(card, true);
    }
}

void ItemDrag_Draw_Lvl149::OffActive() {
    ItemDrag_Vek::OffActive();
    for (size_t i = 0; i < typeScratDraws.size(); ++i) {
        TypeScratDraw& card = typeScratDraws[i];
        if (!card.scratManager || !card.scratManager->activeInHierarchy()) continue;
        SetInput(static_cast<int>(i), false);
        Listen(i, false);
        StartPreparing();
    }
}

void ItemDrag_Draw_Lvl149::OnActive() {
    ItemDrag_Vek::OnActive();
    for (size_t i = 0; i < typeScratDraws.size(); ++i) {
        TypeScratDraw& card = typeScratDraws[i];
        if (card.scratManager) card.scratManager->SetActive(true);
        SetInput(static_cast<int>(i), false);
        Listen(i, true);
        // Overwrites the card's own threshold, so OnProgress and OnDrop judge by the same value.
        card.clearProcess = clearProcess;
    }
    StartPreparing();
    if (pointTool)
        for (auto& card : typeScratDraws)
            if (card.rubsheet) card.rubsheet->offset = pointTool->transform()->localPosition();
}

void ItemDrag_Draw_Lvl149::OnDrag() {
    ShowTouch(true);
    for (size_t i = 0; i < typeScratDraws.size(); ++i) {
        ItemTargetBox* box = typeScratDraws[i].itemtarget.get();
        // The first unfinished box that holds the tip wins; with none, the previous card stays
        // chosen.
        if (!box || box->isDone || !box->IsObjectInBox(pointTool.get())) continue;
        SetInput(indexDraw, false);
        indexDraw = static_cast<int>(i);
        SetInput(indexDraw, true);
        isDraw = true;
        break;
    }
    for (size_t i = 0; i < brushs.size(); ++i)
        if (brushs[i]) brushs[i]->SetActive(static_cast<int>(i) == indexDraw);
    if (isDone) return;
    // isMove is still false on a drag's first move, so the turn starts once per drag.
    if (!isMove) {
        eng::Tween::RotateTo(*transform(), {0, 0, kHeldTurn}, LevelScript::kStepTime);
        if (InStep() && isDraw) SetInput(indexDraw, true);
    }
    // Taken in world space on each move because the brush turns: a tip 1.2 above its middle ends
    // about 0.8 below it at the full turn.
    if (pointTool)
        for (auto& card : typeScratDraws)
            if (card.rubsheet) card.rubsheet->offset = pointTool->transform()->position() - transform()->position();
    FollowPointer();
    isMove = true;
}

void ItemDrag_Draw_Lvl149::OnDrop() {
    ShowTouch(false);
    if (!isMove) return;
    SetInput(indexDraw, false);
    isMove = false;
    MoveHome();
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime);
    if (!InStep()) return;
    // One card above the threshold keeps the step open: shares of 0.1, 0.2 and 0.3 against 0.2
    // return here, with the brush already on its way home.
    for (const auto& card : typeScratDraws)
        if (card.progress > clearProcess) return;
    isDone = true;
    SetColliderEnabled(false);
    if (itemStep) itemStep->IsDoneDrag();
    TouchList::SetActive(ObjHideDones, false);
    TouchList::SetActive(ObjShowDones, true);
    OnCipDone();
}

// The handlers capture this, so they are removed before the brush goes.
void ItemDrag_Draw_Lvl149::OnDestroy() {
    for (size_t i = 0; i < typeScratDraws.size(); ++i) Listen(i, false);
}
