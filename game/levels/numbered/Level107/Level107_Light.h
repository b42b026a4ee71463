#pragma once
// The new bulb in the socket. Screwed all the way in it is ready; the
// switch then lights it (its glow animation plays), and the scene's call
// of OnNextStep, at the glow's end, lights the room and brings in the
// second screen.
#include <vector>

#include "Level107_Screwing.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"

class Level107_Light : public Level107_Screwing {
public:
    eng::Ref<eng::Animator> anim;  // the glow, enabled to play
    std::vector<eng::Ref<eng::Transform>> trfActives;  // shown when the lamp is lit
    eng::AudioClipPtr clip;

    // Lights the bulb when it is screwed in and finished with; false, with
    // no effect, otherwise.
    bool OnAction();
    // Bound in the scene.
    void OnNextStep();

protected:
    void Released() override;
};
