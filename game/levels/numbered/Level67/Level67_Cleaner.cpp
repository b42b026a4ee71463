/*
 * Two entry points drive the cleaner: OnShow works through the prerequisites in touchRequirment
 * and starts the slide, and Finish, called by the held tool's own Finish, swaps the scene over.
 */
#include "Level67_Cleaner.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

void Level67_Cleaner::OnShow(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchRequirment, touch)) return;
    eng::Tween::LocalMoveX(*transform(), 0, kSlideTime).SetLink(*this);
}

void Level67_Cleaner::Finish() {
    if (trfScrath) trfScrath->gameObject()->SetActive(false);
    // With the tool's touch off, the finished tool takes no new press during the 1.5 s before Done
    // reports.
    if (tool_ && tool_->touch) tool_->touch->ActiveFalse();
    if (trfEffect) {
        trfEffect->gameObject()->SetActive(true);
        LevelScript::Effect(8);
    }
    Event.Invoke();
    for (const auto& a : anims)
        if (a) a->gameObject()->SetActive(true);
    // Both calls outlive the cleaner's object, which leaves at once.
    eng::Tween::DelayedCall(kReportDelay, [this] { Done(); }).SetLink(*this);
    eng::Tween::DelayedCall(kClipDelay, [this] { LevelScript::Effect(clip); }).SetLink(*this);
    gameObject()->SetActive(false);
}
