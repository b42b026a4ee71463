#pragma once
// The sweetheart room, the level's one task. Phase 1's items are placed;
// the last one brings the paint container in (local x 0, 1 s). When the
// spray has painted the sign, the container leaves to local x 14.5 while
// phase 2 comes to local x 0 (1 s each, together). Phase 2's items and
// hearts are placed; hearts take the first free slot of their size within
// 0.5 on each axis, and a taken slot leaves its list. The last phase-2
// piece reports the task at once, before the outro: the chair goes, the
// outro character plays "Action" once, then loops "Idle_sit".
//
// DoneGate, wired to the outro's "Hit" event, scales the lights in: light
// i reaches scale 1 after (i + 1) x 0.2 s, all starting together.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/TouchList.h"

class SpineAnim;

class SPCLV1_AllPhase : public LevelInstance<SPCLV1_AllPhase> {
public:
    TouchList::Touches touchPhase1;
    eng::Ref<eng::Transform> trfPaint;
    eng::Ref<eng::Transform> trfPhase2;
    std::vector<eng::Vector3> posHeartSmall;  // free slots, local to the hearts' parent
    std::vector<eng::Vector3> posHeartBig;
    TouchList::Touches touchPhase2;
    eng::Ref<SpineAnim> animOutro;
    eng::Ref<eng::Transform> trfChair;
    std::vector<eng::Ref<eng::Transform>> trfLights;

    static constexpr float kSlot = 0.5f;     // a heart's reach to a slot, each axis
    static constexpr float kLightStep = 0.2f;

    void EndPhase1(TouchSpriteRenderer* touch);
    void ShowPhase2();
    // The first free slot within reach of `localPosition`, taken off its list.
    bool GetPosSmall(eng::Vector3 localPosition, eng::Vector3& posHeart) {
        return TakeSlot(posHeartSmall, localPosition, posHeart);
    }
    bool GetPosBig(eng::Vector3 localPosition, eng::Vector3& posHeart) {
        return TakeSlot(posHeartBig, localPosition, posHeart);
    }
    void EndPhase2(TouchSpriteRenderer* touch);
    void DoneGate();

private:
    static bool TakeSlot(std::vector<eng::Vector3>& slots, eng::Vector3 at, eng::Vector3& slot);
    void Outro();
};
