#pragma once
// The sort-and-sweep level's controller. Two seconds in, the face frowns
// and the two containers come in; every loose item goes into its own one.
// When the last is in, both containers leave with what they hold and the
// broom comes in; a clean floor ends the level with its one task.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class TouchSpriteRenderer;

class Level131_AllPhase : public LevelInstance<Level131_AllPhase> {
public:
    eng::Ref<eng::Transform> trfClean;                  // the clean look, hidden until the end
    std::vector<eng::Ref<TouchSpriteRenderer>> touchs;  // the loose items still to sort
    eng::AudioClipPtr clipAngry, clipHappy;
    eng::Ref<eng::Transform> trfTrash;    // the bin, off screen until the intro
    eng::Ref<eng::Transform> trfClothes;  // the clothes pile, off screen until the intro
    eng::Ref<eng::Transform> trfBroom;    // off screen until every item is sorted

    static constexpr float kIntroDelay = 2.0f;
    static constexpr float kTrashX = 1.66f;
    static constexpr float kClothesX = -1.672f;
    static constexpr float kAwayX = 14.5f;

    void Start() override;

    // An item is in its container.
    void EndPhase1(TouchSpriteRenderer* touch);
    // The floor is clean.
    void OnEnd();

private:
    void Intro();
};
