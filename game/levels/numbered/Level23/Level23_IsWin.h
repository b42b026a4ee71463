#pragma once
// The level's one task: once every cat is fed, the win sound, every cat's
// celebration in list order, and the report 2.75 s later (real time).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/core/ItemGame.h"

class Level23_Cat;

class Level23_IsWin : public ItemGame {
public:
    std::vector<eng::Ref<Level23_Cat>> cats;
    eng::AudioClipPtr clipWin;

    static constexpr float kWinDelay = 2.75f;

    void OnWin();
};
