#include "game/core/EmojiControl.h"

#include "engine/tween/Tween.h"

void EmojiControl::InitAwake() {
    IsLove = false;
    IsAngry = false;
}

void EmojiControl::ReleaseDestroy() {
    // Killed without running, so nothing of this scene's face outlives it.
    tweLove.Kill();
    tweAngry.Kill();
    IsLove = false;
    IsAngry = false;
}

void EmojiControl::OnLove() { React(IsLove, tweLove, "Love"); }

void EmojiControl::OnAngry() { React(IsAngry, tweAngry, "Angry"); }

void EmojiControl::React(bool& flag, eng::TweenHandle& guard, const char* trigger) {
    if (flag) return;
    flag = true;
    bool* target = &flag;
    // Real time: the guard holds whatever the time scale; linked so it dies
    // with the face.
    guard = eng::Tween::DelayedCall(kGuardSeconds, [target] { *target = false; }).SetLink(*this);
    if (anim) anim->SetTrigger(trigger);
}
