#pragma once
// A one-off level outro: once every touch of its list has been switched off
// (each reported through CheckDone, bound in the scene) it hides the level's
// objects, shows itself, plays its clip and rolls away to x = -14.5 over the
// clip's length, then reports its task done.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ItemGame.h"

class TouchSpriteRenderer;

class OutroXedap : public ItemGame {
public:
    static constexpr float kExitX = -14.5f;

    std::vector<eng::Ref<TouchSpriteRenderer>> touchs;  // still to be switched off
    std::vector<eng::Ref<eng::GameObject>> trfObjects;  // hidden when the outro starts
    eng::AudioClipPtr clip;

    void CheckDone(TouchSpriteRenderer* touch);

private:
    bool started_ = false;
};
