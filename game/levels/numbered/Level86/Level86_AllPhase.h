#pragma once
// The grooming level's controller: the character's face (eyes open or
// closed, a sad or a happy mouth), the slides between the three screens and
// the level's one report. The tools chain themselves through their
// requirements; the controller only reacts.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"
#include "game/core/TouchSpriteRenderer.h"

class Level86_AllPhase : public LevelInstance<Level86_AllPhase> {
public:
    eng::Ref<eng::Transform> trfEyesClose, trfEyesOpen;
    bool IsSadding = false;
    eng::Ref<eng::Transform> trfSad, trfHappy;
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3;
    eng::Ref<eng::Transform> trfTable, trfFlower, trfCharacter;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchPhase3;  // the third screen's parts still open

    static constexpr float kSadSeconds = 1.167f;  // real time
    static constexpr float kAway = 14.5f;
    static constexpr float kMoveTime = 1;
    static constexpr eng::Vector3 kCharacterSmall{-2.14f, -0.82f, 0};
    static constexpr float kCharacterScale = 0.53f;
    static constexpr float kFlowerY = -3.18f;

    void OnCloseEyes(bool on);
    // The sad mouth for a while after a wrong release; repeats meanwhile
    // neither restart nor extend it.
    void OnSad();
    void OnHappy() {}
    void NextPhase2();
    // Bound in the scene: the end of the second screen, and each part of
    // the third.
    void NextPhase3();
    void CheckDone(TouchSpriteRenderer* part);
};
