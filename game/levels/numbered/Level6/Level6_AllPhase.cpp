/*
 * Runs the whole wash from one counter of finished tools: its remainder by 4 picks the tool to
 * bring in, and its quotient picks the stain to hide. Twelve reports make three cycles, and the
 * twelfth ends the level instead of starting a fourth. The tools call OnChangeScratch, and it
 * calls back into them only to reset them between cycles.
 */
#include "Level6_AllPhase.h"

#include "Level6_Tools.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

void Level6_AllPhase::Start() {
    Index = 0;
    eng::Tween::DelayedCall(kRinseOn, [this] {
        if (CleanWater) CleanWater->OnReset();
    }).SetLink(*this);
}

void Level6_AllPhase::OnChangeScratch() {
    // read is the count before this report. Reads 2, 6 and 10 are the brushes and hide stains 2, 1
    // and 0; reads 3 and 7 start a new cycle, and read 11 is the last rinse.
    const int read = Index++;
    if (read >= 11) {
        eng::Tween::DelayedCall(kWinDelay, [this] { Done(); }).SetLink(*this);
        return;
    }
    switch (read % 4) {
    case 0:
        ShowObject(Level6ObjectShowType::Bot);
        break;
    case 1:
        ShowObject(Level6ObjectShowType::Dat);
        break;
    case 2: {
        ShowObject(Level6ObjectShowType::Tay);
        const size_t stain = static_cast<size_t>(2 - read / 4);
        if (stain < trfTham.size() && trfTham[stain]) trfTham[stain]->gameObject()->SetActive(false);
        break;
    }
    default:
        // The rinse left the renderers almost transparent; without full opacity here, the next
        // cycle's paint would be nearly invisible.
        if (CleanWater) CleanWater->ResetRender();
        for (Level6_Scratch* tool : {Water.get(), Bot.get(), Dat.get()})
            if (tool) tool->OnReset();
        if (CleanWater) CleanWater->OnReset();
        ShowObject(Level6ObjectShowType::VoiNuoc);
        break;
    }
}

// 0 water, 1 soap, 2 brush, 3 rinse.
eng::Transform* Level6_AllPhase::Of(int tool) const {
    eng::Component* c = nullptr;
    switch (tool) {
    case 0: c = Water.get(); break;
    case 1: c = Bot.get(); break;
    case 2: c = Dat.get(); break;
    default: c = CleanWater.get(); break;
    }
    return c ? c->transform() : nullptr;
}

void Level6_AllPhase::ShowObject(Level6ObjectShowType type) {
    // The tool leaving is the one before in the cycle: Dat gives in 2 and out 1, while VoiNuoc
    // wraps round to in 0 and out 3.
    const int in = type == Level6ObjectShowType::VoiNuoc ? 0 : static_cast<int>(type);
    const int out = type == Level6ObjectShowType::VoiNuoc ? 3 : in - 1;
    if (eng::Transform* t = Of(out))
        eng::Tween::LocalMoveX(*t, kOutX, kShift).SetLink(*t).OnComplete([t = eng::Ref<eng::Transform>(t)] {
            // Once out on the left, the tool jumps to the right-hand waiting place, so it enters
            // from the right again next cycle.
            if (t) t->SetLocalPosition({kWaitX, kToolY, 0});
        });
    if (eng::Transform* t = Of(in)) eng::Tween::LocalMoveX(*t, 0, kShift).SetLink(*t);
}
