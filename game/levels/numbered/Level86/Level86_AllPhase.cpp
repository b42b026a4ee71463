/*
 * Switches the character's face between paired objects and carries the level through its three
 * screens with tweens. The scissors in Level86_Tools.cpp call NextPhase2 when they finish, and
 * both screen changes also step the hint. CheckDone ends the level by calling Done after the
 * character's last slide.
 */
#include "Level86_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void HintStep() {
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}
}  // namespace

void Level86_AllPhase::OnCloseEyes(bool on) {
    Show(trfEyesClose, on);
    Show(trfEyesOpen, !on);
}

void Level86_AllPhase::OnSad() {
    if (IsSadding) return;
    IsSadding = true;
    Show(trfSad, true);
    Show(trfHappy, false);
    // IsSadding stays set until this call fires 1.167 seconds later, which is what makes OnSad
    // ignore repeats meanwhile.
    eng::Tween::DelayedCall(kSadSeconds, [this] {
        IsSadding = false;
        Show(trfSad, false);
        Show(trfHappy, true);
    }).SetLink(*this);
}

void Level86_AllPhase::NextPhase2() {
    LevelScript::Slide(trfPhase1.get(), trfPhase2.get(), LevelScript::kSlideLeft);
    HintStep();
}

void Level86_AllPhase::NextPhase3() {
    LevelScript::SlideX(trfPhase2.get(), {.to = -kAway});
    LevelScript::SlideX(trfTable.get(), {.to = -kAway});
    if (trfFlower) eng::Tween::LocalMoveY(*trfFlower, kFlowerY, kMoveTime).SetLink(*this);
    if (trfCharacter) {
        eng::Tween::LocalMoveTo(*trfCharacter, kCharacterSmall, kMoveTime).SetLink(*this);
        // The third screen waits for the shrink to finish, so it comes in only when trfCharacter
        // is set.
        eng::Tween::ScaleTo(*trfCharacter, kCharacterScale, kMoveTime).SetLink(*this).OnComplete([this] {
            LevelScript::SlideX(trfPhase3.get(), {.to = 0});
        });
    }
    HintStep();
}

void Level86_AllPhase::CheckDone(TouchSpriteRenderer* part) {
    if (!LevelScript::Finished(touchPhase3, part) || !trfCharacter) return;
    // Done waits for the one-second slide to x 0.
    eng::Tween::LocalMoveX(*trfCharacter, 0, kMoveTime).SetLink(*this).OnComplete([this] { Done(); });
}
