/*
 * Turns taps on tubes into moves and judges the board after them. The first tap marks a source
 * tube and the second either returns its nut or lets the target pull the run over. The target tube
 * calls back into CheckDone when it completes and into CheckOutOfMove when its animation is over.
 * Taps are dropped while a move or a reset is under way, so the stacks change for one move at a
 * time.
 */
#include "Level142_AllPhase.h"

#include "Level142_Coc.h"
#include "Level142_Nuts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelManager.h"

namespace {
// An empty tube matches nothing, so callers handle that case themselves.
bool SameTop(const Level142_Coc& a, const Level142_Coc& b) {
    const Level142_Nuts* x = a.GetNutTop();
    const Level142_Nuts* y = b.GetNutTop();
    return x && y && x->TypeNut == y->TypeNut;
}
}  // namespace

void Level142_AllPhase::OnCoc(Level142_Coc* coc) {
    if (IsAdding || Reseting || !coc) return;
    if (coc->IsChoose) {
        coc->IsChoose = false;
        coc->OnDownNut();
        return;
    }
    Level142_Coc* source = nullptr;
    for (const auto& c : cocs)
        if (c && c->IsChoose) {
            source = c.get();
            break;
        }
    if (!source) {
        if (coc->GetNutTop()) {
            coc->IsChoose = true;
            coc->OnChooseNut();
        }
        return;
    }
    source->IsChoose = false;
    // An empty target skips the colour test. The source cannot be the target here, because a tap
    // on the lifted tube has already returned above.
    const bool refused = coc->IsDone || (coc->GetNutTop() && !SameTop(*coc, *source)) ||
                         coc->CountNuts() >= Level142_Coc::kCapacity;
    if (refused)
        source->OnDownNut();
    else
        coc->OnAddNut(source);
}

void Level142_AllPhase::CheckOutOfMove() {
    bool anyNut = false;
    for (const auto& i : cocs) {
        // Completed tubes take no more moves, so they are left out of the test.
        if (!i || i->IsDone) continue;
        if (i->CountNuts() == 0) return;  // an empty tube always takes a nut
        anyNut = true;
        for (const auto& j : cocs) {
            if (!j || j.get() == i.get() || j->IsDone) continue;
            // Matching tops give a move if either tube has room, since the full one can give to
            // the other; with four nuts in both, neither can receive.
            const bool bothFull = i->CountNuts() == Level142_Coc::kCapacity && j->CountNuts() == Level142_Coc::kCapacity;
            if (SameTop(*i, *j) && !bothFull) return;
        }
    }
    // Every nut is in a done tube: the board is won, so it must not reset.
    if (!anyNut) return;
    // Raised before the delay so that OnCoc ignores taps until the stacks are restored.
    Reseting = true;
    if (effect) {
        effect->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
        effect->Play();
    }
    eng::Tween::DelayedCall(kResetDelay, [this] {
        Reseting = false;
        for (const auto& c : cocs)
            if (c) c->OnReset();
    }).SetLink(*this);
}

void Level142_AllPhase::CheckDone() {
    int done = 0;
    for (const auto& c : cocs)
        if (c && c->IsDone) ++done;
    if (done >= kTubesToWin) Done();
    // OnAddNut comes here only when a tube completes, so ordinary moves do not reach this call.
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}
