/*
 * Runs the packing level from the falling items to the closed box. Intro drops each listed item,
 * which becomes touchable on landing. Each packed item then calls CheckEnd, which shortens that
 * same list, and the emptied list starts Outro, whose second lid move ends in Done.
 */
#include "game/levels/numbered/Level3/Level107New_AllPhase.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Module.h"
#include "game/toolkit/LevelScript.h"

void Level107New_AllPhase::Start() {
    eng::Tween::DelayedCall(kIntroDelay, [this] { Intro(); }).SetLink(*this);
}

void Level107New_AllPhase::OnDestroy() {
    // Clears the shared reference only if it still points here, so a newer controller that has
    // already registered itself is kept.
    if (Instance.get() == this) Instance.Reset();
}

void Level107New_AllPhase::Intro() {
    for (size_t i = 0; i < touchCheckes.size(); ++i) {
        TouchSpriteRenderer* touch = touchCheckes[i].get();
        if (!touch) continue;
        eng::Transform& t = *touch->transform();
        const float x = Module::EasyRandom(-1.5f, 1.5f);
        // The step of 0.01 in z gives overlapping items distinct depths; the third lies at -0.02.
        t.SetLocalPosition({x, kDropHeight, -0.01f * static_cast<float>(i)});
        const float y = Module::EasyRandom(-0.5f, 1.0f);
        eng::Tween::LocalMoveY(t, y, i % 2 == 0 ? 0.5f : 1.0f).OnComplete([ref = touchCheckes[i]] {
            if (TouchSpriteRenderer* landed = ref.get()) landed->ActiveTrue();
        });
    }
}

// Call it once per item: another call on an empty list would start Outro again.
void Level107New_AllPhase::CheckEnd(TouchSpriteRenderer* touch) {
    std::erase_if(touchCheckes, [touch](const eng::Ref<TouchSpriteRenderer>& r) { return r.get() == touch; });
    if (touchCheckes.empty()) Outro();
}

void Level107New_AllPhase::Outro() {
    if (!trfBoxCover) return;
    LevelScript::Effect(clipThrow2);
    eng::Transform& lid = *trfBoxCover;
    eng::Tween::LocalMoveX(lid, 0, 1.0f).SetEase(eng::Ease::Linear).OnComplete([this, ref = trfBoxCover] {
        LevelScript::Effect(clipWood);
        if (eng::Transform* l = ref.get())
            eng::Tween::LocalMoveY(*l, kLidDownY, 0.2f).SetEase(eng::Ease::Linear).OnComplete([this] {
                LevelScript::Effect(8);
                Done();
            }).SetLink(*this);
    }).SetLink(*this);
}
