#pragma once
// The gold jewellery workshop, the level's one task. Phase 1: the cooker
// lit brings the tray and the tongs; the last piece in the pan melts it,
// the pliers come and the pan is poured into the mould, which moves the
// hint on and brings phase 2: the torch and the hammer, then the grinder
// and the engraver, whose finish moves the hint on and brings phase 3: the
// hammer breaks the bottle and the gem is ground, which moves the hint on
// and brings phase 4, where the part that waits for the others ends the
// level: the task reports a second later as the outro slides in.
//
// The cooker brings the tray itself; ShowGoldPhase1 is there for a scene
// that wires it, and this one does not.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"

class SPCLV7_AllPhase : public LevelInstance<SPCLV7_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase2_1, trfPhase2_2, trfPhase3, trfPhase4, trfOutro;
    eng::Ref<eng::Transform> trfGoldPhase1, trfPlierPhase1, trfPlier, trfPan, trfGoldMelt, trfCenterPan, trfCooker;
    eng::Ref<eng::SpriteRenderer> trfFire, renderGoldMelt;
    eng::Ref<eng::Transform> trfWaterGold, trfGoldInMold;
    eng::AudioClipPtr clip, clip2;
    eng::Ref<eng::Transform> trfAnim;

    void ShowGoldPhase1();
    void ShowCookingGold();
    void ShowPhasePlier();
    void ShowGoldInMold();
    void ShowPhase2_2();
    void ShowPhase3();
    void ShowPhase4();
    void ShowOutro();
};
