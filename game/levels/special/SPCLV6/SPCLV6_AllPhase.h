#pragma once
// Lipstick making, the level's one task. Stage 1 of phase 1: the rod
// carries the colour chips into the pot; its last drop brings stage 2,
// where two pads scrub the work top. The second pad brings phase 2: the
// cup is set on its stand, filled once its side tools are done, and poured
// into the mould, which brings phase 3: the last piece goes into its case.
// Each change of phase moves the hint on. The case filled reports the task
// at once; a second later the outro slides in and its character acts.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"
#include "game/core/SpineAnim.h"

class SPCLV6_AllPhase : public LevelInstance<SPCLV6_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3;
    eng::Ref<eng::Transform> trfPhase1_1, trfPhase1_2;
    eng::Ref<eng::Transform> trfOutro;
    eng::Ref<SpineAnim> anim;

    void ShowPhase1_2() { Next(trfPhase1_1, trfPhase1_2); }
    void ShowPhase2() { Next(trfPhase1, trfPhase2); }
    void ShowPhase3() { Next(trfPhase2, trfPhase3); }
    void ShowOutro();

private:
    void Next(const eng::Ref<eng::Transform>& out, const eng::Ref<eng::Transform>& in);
};
