#pragma once
// The bear, the level's task. Each part of the scene it is told about
// (OnWin) cheers it up: a love reaction and, while it is idle, its happy
// animation and back to idle. The last part plays the happy animation, then
// the win animation, and the win is reported 2 s (real time) after the win
// animation starts. Should the last part come while an earlier part's happy
// animation still plays (the skeleton will not restart it), that one's end
// starts the win instead of going back to idle. OnSad plays the sad
// animation once, only while the bear is idle.
//
// "Idle" is the last name asked of the skeleton being animIdle or empty.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/core/ItemGame.h"
#include "game/core/SpineAnim.h"
#include "game/core/TouchSpriteRenderer.h"

class Level33_Bear : public ItemGame {
public:
    eng::Ref<SpineAnim> anim;
    std::string animIdle, animHappy, animSad, animWin;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchWin;  // the parts still to finish
    eng::AudioClipPtr clipWin, clipHappy;

    static constexpr float kWinDelay = 2;

    void OnSad();
    void OnWin(TouchSpriteRenderer* touch);

private:
    bool IsIdle() const;
    void AfterHappy();
    void StartWin();
};
