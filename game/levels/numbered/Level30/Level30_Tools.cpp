/*
 * Ties the scratch tools to the manicure's running order on top of HeldScratchTool, with
 * Level30_AllPhase's index as the shared state. MayPress asks it whether the tool's step is due,
 * and a finished tool moves it on by one. The index moves before ClickEvent fires, so listeners
 * run with the next step already set. The last tool then chains tweens into the closing show.
 */
#include "Level30_Tools.h"

#include <cmath>

#include "Level30_AllPhase.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/numbered/common/LevelMechanics.h"
#include "game/toolkit/LevelScript.h"

void Level30_ScratchTool::Start() {
    // The threshold is scene data, set after construction.
    choices.threshold = progressClean;
    HeldScratchTool::Start();
    // fmod keeps the sign of the angle, so negatives are lifted into range: -30 gives 330, 390
    // gives 30.
    float z = std::fmod(transform()->localEulerAngles().z, 360.0f);
    rotateBegin = z < 0 ? z + 360 : z;
}

bool Level30_ScratchTool::MayPress() const { return Level30_AllPhase::Turn(step_); }

void Level30_ScratchTool::OnDown() {
    if (turns_) eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).SetLink(*this);
    HeldScratchTool::OnDown();
}

void Level30_ScratchTool::OnUp() {
    if (turns_) eng::Tween::LocalRotateTo(*transform(), {0, 0, rotateBegin}, LevelScript::kStepTime).SetLink(*this);
    // Sent home before the base handles the release, which is why Missed has nothing left to do.
    GoHome();
    HeldScratchTool::OnUp();
}

void Level30_ScratchTool::Refused() { LevelMechanics::ReduceLive(); }

void Level30_ScratchTool::EndStep(bool clear) {
    Level30_AllPhase::Next(step_ + 1);
    ClickEvent.Invoke();
    if (touch) touch->ActiveFalse();
    if (clear && rubsheet) rubsheet->ClearInstantly();
}

// Does its own ending instead of EndStep: the dirt and the tool's whole object go too, and the
// sheet is not cleared. The 1 is its step 0 plus one.
void Level30_Wipe::Finish() {
    Level30_AllPhase::Next(1);
    if (trfScrath) trfScrath->SetActive(false);
    if (touch) touch->ActiveFalse();
    ClickEvent.Invoke();
    gameObject()->SetActive(false);
}

void Level30_Buff::Finish() {
    EndStep(true);
    if (trfNextPhase) eng::Tween::LocalMoveX(*trfNextPhase, 0, 1).SetLink(*trfNextPhase);
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(false);
}

void Level30_Glossy::Finish() {
    Level30_AllPhase::Next(7);
    if (touch) touch->ActiveFalse();
    if (rubsheet) rubsheet->ClearInstantly();
    ClickEvent.Invoke();
    if (task) task->Done();
    Show();
}

void Level30_Glossy::Show() {
    if (trfPhase2) eng::Tween::MoveX(*trfPhase2, kHandOutX, kShowTime).SetLink(*this);
    if (!trfPhase3) return;
    // Rise 1 s, wait 3 s, drop 0.5 s: the effects and the second ClickEvent come 4.5 s after the
    // show starts.
    eng::Tween::MoveY(*trfPhase3, kShowY, kShowTime).SetLink(*this).OnComplete([this] {
        if (anim) anim->SetEnabled(true);
        eng::Tween::DelayedCall(kShowWait, [this] {
            eng::Tween::MoveY(*trfPhase3, kAwayY, kAwayTime).SetLink(*this).OnComplete([this] {
                if (trfEffect) trfEffect->SetActive(true);
                LevelScript::Effect(8);
                LevelScript::Effect(clip);
                ClickEvent.Invoke();
            });
        }).SetLink(*this);
    });
}
