/*
 * Turns pointer events on the pots and the brush into calls on a shared Level34 controller. A pot
 * released at the bowl runs a timed chain of moves and waits that ends with it back home, and adds
 * its colour halfway through. The brush reads the mixed colour from the controller, switches the
 * two rub sheets on or off by it, and keeps the latest progress each meter sends. Those values are
 * judged only on release, and only once Prepare has run.
 */
#include "Level34_Tools.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

using C = Level34ColorType;

// Compares world positions, so the two transforms may have different parents, and ignores z. A
// missing reference counts as a miss, which sends a pot home.
bool Level34_OverBowl(const eng::Transform* point, const eng::Transform* bowl) {
    if (!point || !bowl) return false;
    const eng::Vector3 a = point->position(), b = bowl->position();
    return LevelScript::ToleranceHit({a.x, a.y}, {b.x, b.y}, {3.5f, 2.75f});
}

void Level34_Color::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level34_Color::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level34_Color::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level34_Color::OnUp);
    }
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
    // std::fmod keeps the sign of its input, so negative angles are lifted by a full turn: -30
    // becomes 330, and 725 becomes 5. GoBack tilts the pot back to this angle.
    const float z = std::fmod(transform()->localEulerAngles().z, 360.0f);
    rotate = z < 0 ? z + 360 : z;
    if (render && spr1) render->SetSprite(spr1);
}

void Level34_Color::OnDown() {
    eng::Transform& t = *transform();
    eng::Tween::ScaleTo(t, 1.1f, LevelScript::kStepTime).SetLink(*this);
    eng::Tween::LocalRotateTo(t, {0, 0, 0}, LevelScript::kStepTime).SetLink(*this);
}

void Level34_Color::OnDrag() { LevelScript::Follow(*transform()); }

// Shared by a missed drop and the end of a pour, so both undo the upright turn made in OnDown.
void Level34_Color::GoBack() {
    LevelScript::Return(*transform(), posBegin);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, rotate}, LevelScript::kStepTime).SetLink(*this);
}

void Level34_Color::OnUp() {
    eng::Transform& t = *transform();
    eng::Tween::ScaleTo(t, 1, LevelScript::kStepTime).SetLink(*this);
    if (!Level34_OverBowl(trfCenter.get(), trfDrop.get())) {
        GoBack();
        return;
    }
    // The box stays off through the move and both waits. Pour switches it on again, so every path
    // from here must reach Pour or the pot stays dead.
    if (touch && touch->box) touch->box->SetEnabled(false);
    // Compares the squared distance, so 1e-10 means closer than 0.00001 units. A pot already in
    // place pours at once instead of running a tween of no length.
    const eng::Vector3 d = t.localPosition() - kPour;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
        Pour();
        return;
    }
    // The callback captures this, so the tween is linked to the component.
    eng::Tween::LocalMoveTo(t, kPour, LevelScript::kStepTime).SetLink(*this).OnComplete([this] { Pour(); });
}

// With wait at 0.1, spr1 shows at 0 s, spr2 and the added colour come at 0.1 s, and at 0.2 s spr1
// returns, the box comes on and the pot leaves.
void Level34_Color::Pour() {
    if (render && spr1) render->SetSprite(spr1);
    // Game time: the pour follows the time scale.
    eng::Tween::DelayedCall(wait, [this] {
        if (render && spr2) render->SetSprite(spr2);
        if (Level34) Level34->AddColor(Color);
        eng::Tween::DelayedCall(wait, [this] {
            if (render && spr1) render->SetSprite(spr1);
            if (touch && touch->box) touch->box->SetEnabled(true);
            GoBack();
        }, false).SetLink(*this);
    }, false).SetLink(*this);
}

void Level34_Brush::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level34_Brush::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level34_Brush::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level34_Brush::OnUp);
    }
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
    // The token is kept so OnDestroy can end the subscription, whose callback writes into this
    // brush.
    if (eraseProgressOrange)
        orangeToken_ = eraseProgressOrange->OnProgress.Subscribe(*this, [this](float v) { progressOrange = v; });
    if (eraseProgressBlack)
        blackToken_ = eraseProgressBlack->OnProgress.Subscribe(*this, [this](float v) { progressBlack = v; });
    eng::Tween::DelayedCall(kReady, [this] { Prepare(); }, false).SetLink(*this);
}

void Level34_Brush::OnDestroy() {
    // A token still at 0 means Start made no subscription, so there is nothing to remove.
    if (orangeToken_ && eraseProgressOrange) eraseProgressOrange->OnProgress.Unsubscribe(orangeToken_);
    if (blackToken_ && eraseProgressBlack) eraseProgressBlack->OnProgress.Unsubscribe(blackToken_);
}

// Order matters for each region: the sheet is filled first, so the meter then measures the filled
// state and not the one before it. Any missing part is skipped, and ready_ is set regardless.
void Level34_Brush::Prepare() {
    const auto ready = [](Rubsheet* sheet, Meter* meter, eng::Transform* region, eng::Vector3 at) {
        if (sheet) {
            sheet->SetMode(Rubsheet::ScratchMode::Restore);
            sheet->FillInstantly();
        }
        if (meter) meter->UpdateProgress();
        if (region) region->SetLocalPosition(at);
    };
    ready(rubsheetOrange.get(), eraseProgressOrange.get(), trfOrange.get(), kOrangeAt);
    ready(rubsheetBlack.get(), eraseProgressBlack.get(), trfBlack.get(), kBlackAt);
    ready_ = true;
}

void Level34_Brush::Tip(C c, bool on) {
    eng::Transform* tip = Level34_OfColor(c, {&colorRed, &colorYellow, &colorBlue, &colorOrange, &colorGreen,
                                              &colorPurple, &colorBlack});
    if (tip) tip->gameObject()->SetActive(on);
}

// Both flags are rewritten on each press, and at most one can be true because the brush holds a
// single colour. A region already done stays off even for its own colour.
void Level34_Brush::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime).SetLink(*this);
    const bool orange = Level34 && !Level34->CheckDoneOrange && Color == C::Orange;
    const bool black = Level34 && !Level34->CheckDoneBlack && Color == C::Black;
    if (rubsheetOrange) rubsheetOrange->IsAction = orange;
    if (rubsheetBlack) rubsheetBlack->IsAction = black;
}

void Level34_Brush::OnDrag() { LevelScript::Follow(*transform()); }

void Level34_Brush::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime).SetLink(*this);
    if (Level34 && Level34_OverBowl(trfCenter.get(), trfDrop.get())) {
        // Tip finds its object by colour, so the old one must be hidden before Color is
        // overwritten.
        Tip(Color, false);
        Color = Level34->CurrentColor;
        Tip(Color, true);
        // Judged against the flags left by earlier releases, since this release's painting is
        // counted further down. Orange taken after the orange region is done therefore costs a
        // life.
        const bool needed = (Color == C::Orange && !Level34->CheckDoneOrange) ||
                            (Color == C::Black && !Level34->CheckDoneBlack);
        if (!needed) OnReduceLive();
        Level34->OnClearColor();
    }
    LevelScript::Return(*transform(), posBegin);
    if (rubsheetOrange) rubsheetOrange->IsAction = false;
    if (rubsheetBlack) rubsheetBlack->IsAction = false;
    if (!Level34 || !ready_) return;  // nothing is painted before the regions are readied
    // Progress falls from 1 towards 0 as paint goes on: 0.01 passes, 0.02 does not. The flags are
    // only ever set here, so a later rise in progress can't undo a finished region.
    if (progressOrange <= kPainted) Level34->CheckDoneOrange = true;
    if (progressBlack <= kPainted) Level34->CheckDoneBlack = true;
    if (Level34->CheckDoneOrange && Level34->CheckDoneBlack) {
        if (touch) touch->ActiveFalse();
        Done();
    }
}
