#pragma once
// The desk level's controller: the free slots of each category, as in the
// fridge level, and the closing scene the scene binds to the win: the paper
// goes, the picture behind it shows, with its sound.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/SceneInstance.h"
#include "game/levels/numbered/Level138/Level138_Position.h"

class Level148_AllPhase : public SceneInstance<Level148_AllPhase> {
public:
    std::vector<Level138_Position> pos;  // by category
    eng::AudioClipPtr clip;              // the closing scene's sound
    eng::Ref<eng::Transform> trfPaper;   // hidden by the closing scene
    eng::Ref<eng::Transform> trfAnim;    // shown by the closing scene

    bool CheckTouch(int Index, eng::Vector3 position, eng::Vector2 size, eng::Vector3& result) {
        return Level138_Slots::Take(pos, Index, position, size, result);
    }
    void Outro();

};
