#pragma once
// The object stuck in the ear: it only comes out upward. It rises by as
// much as the finger climbs above its highest point since the press; moving
// down or sideways does nothing. Released high enough it is out; lower, it
// stays where it is.
#include "engine/audio/AudioSource.h"
#include "game/levels/numbered/Level119/Level119_Tool.h"

class Level119_Tam : public Level119_Tool {
public:
    eng::Ref<eng::Transform> trf;  // hidden when it is out
    eng::Ref<eng::AudioSource> source;
    float oldY = 0;  // the finger's highest world y since the press

    static constexpr float kOutY = 3.8f;  // local

    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};
