/*
 * Plays the bear's reactions and counts down to the win. OnWin strikes the finished part from
 * touchWin before it looks at the animation, so a part that comes while the bear is busy still
 * counts. The win is reached through the end of a happy animation, either the last part's own or,
 * by way of AfterHappy, an earlier one's.
 */
#include "Level33_Bear.h"

#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

bool Level33_Bear::IsIdle() const {
    return anim && (anim->NameAnimation.empty() || anim->NameAnimation == animIdle);
}

void Level33_Bear::OnSad() {
    if (!IsIdle()) return;
    anim->Play(animSad, true, 1, [this] { anim->Play(animIdle, true, 1, [] {}); });
}

void Level33_Bear::OnWin(TouchSpriteRenderer* touch) {
    LevelScript::Love();
    LevelScript::Finished(touchWin, touch);
    if (!anim) return;
    if (touchWin.empty()) {
        LevelScript::Effect(clipHappy);
        // Refused while an earlier part's happy animation plays: its end
        // (AfterHappy) starts the win.
        anim->Play(animHappy, true, 1, [this] { StartWin(); });
        return;
    }
    // The part is already struck off, so a busy bear skips just the sound and the animation.
    if (!IsIdle()) return;
    LevelScript::Effect(clipHappy);
    anim->Play(animHappy, true, 1, [this] { AfterHappy(); });
}

void Level33_Bear::AfterHappy() {
    if (touchWin.empty()) {
        StartWin();
        return;
    }
    anim->Play(animIdle, true, 1, [] {});
}

void Level33_Bear::StartWin() {
    eng::Tween::DelayedCall(kWinDelay, [this] { Done(); }).SetLink(*gameObject());
    LevelScript::Effect(clipWin);
    anim->Play(animWin, true, 1, [] {});
}
