/*
 * Holds one stack and animates nuts in and out of it, while the board decides which moves are
 * allowed. In a move the target tube does the work: it pulls nuts off the source, updates both
 * stacks immediately and lets the pictures catch up through Arrive. The board stays locked by
 * IsAdding until the last nut has landed, and only then is it tested for remaining moves.
 */
#include "Level142_Coc.h"

#include "Level142_AllPhase.h"
#include "Level142_Nuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/PressOnPopup.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr float kStep = 0.2f;
}  // namespace

// Copied before any move, because OnReset rebuilds the stack from this list.
void Level142_Coc::Start() { NutsBegin = Nuts; }

void Level142_Coc::OnMouseDown() {
    if (IsDone || PressOnPopup()) return;
    if (Level142_AllPhase::Instance) Level142_AllPhase::Instance->OnCoc(this);
}

Level142_Nuts* Level142_Coc::GetNutTop() const { return Nuts.empty() ? nullptr : Nuts.back().get(); }

void Level142_Coc::RemoveNutTop() {
    if (!Nuts.empty()) Nuts.pop_back();
}

bool Level142_Coc::HoldsOneColour() const {
    if (CountNuts() < kCapacity) return false;
    for (int i = 1; i < kCapacity; ++i)
        if (!Nuts[i] || !Nuts[0] || Nuts[i]->TypeNut != Nuts[0]->TypeNut) return false;
    return true;
}

void Level142_Coc::OnChooseNut() {
    LevelScript::PutSound();
    if (Level142_Nuts* top = GetNutTop()) eng::Tween::LocalMoveY(*top->transform(), kLiftY, kStep);
}

void Level142_Coc::OnDownNut() {
    LevelScript::PutSound();
    Level142_Nuts* top = GetNutTop();
    if (!top) return;
    // The top index is the count less one and rests one lower still: with four nuts the top one
    // returns to y = 2.
    eng::Tween::LocalMoveY(*top->transform(), static_cast<float>(CountNuts() - 2), kStep);
    top->SetLayer(LayerCoc);
}

void Level142_Coc::Arrive(Level142_Nuts& nut, float restY, bool liftFirst) {
    eng::Ref<Level142_Nuts> held(&nut);
    auto enter = [this, held, restY] {
        Level142_Nuts* n = held.get();
        if (!n) return;
        // Drawn two orders above resting nuts while it travels; the resting order comes back as
        // the final drop starts.
        n->SetLayer(LayerCoc + 2);
        // The new parent is set before the tween so that its target is measured in this tube's
        // space.
        n->transform()->SetParent(transform(), true);
        eng::Tween::LocalMoveTo(*n->transform(), {0, kLiftY, 0.1f}, kStep).OnComplete([this, held, restY] {
            Level142_Nuts* m = held.get();
            if (!m) return;
            LevelScript::PutSound();
            eng::Tween::LocalMoveY(*m->transform(), restY, kStep);
            m->SetLayer(LayerCoc);
        });
    };
    if (liftFirst)
        eng::Tween::LocalMoveY(*nut.transform(), kLiftY, kStep).OnComplete(enter);
    else
        enter();
}

void Level142_Coc::OnAddNut(Level142_Coc* coc) {
    Level142_AllPhase* phase = Level142_AllPhase::Instance.get();
    if (phase) phase->IsAdding = true;
    // The first nut is already lifted above the source.
    if (Level142_Nuts* first = coc->GetNutTop()) {
        coc->RemoveNutTop();
        Nuts.emplace_back(first);
        // Counted after the nut was added, so a nut landing in an empty tube gets 1 - 2 = -1, the
        // bottom place.
        Arrive(*first, static_cast<float>(CountNuts() - 2), false);
    }
    // The rest of the run follows, 0.2 s apart; the stacks change at once.
    float d = 0;
    while (true) {
        // Room is tested before colour, so a run longer than the space leaves its remainder on the
        // source. A full tube of mixed colours stays open.
        if (CountNuts() >= kCapacity) {
            if (HoldsOneColour()) {
                IsDone = true;
                if (phase) phase->CheckDone();
            }
            break;
        }
        Level142_Nuts* next = coc->GetNutTop();
        Level142_Nuts* top = GetNutTop();
        if (!next || !top || next->TypeNut != top->TypeNut) break;
        coc->RemoveNutTop();
        Nuts.emplace_back(next);
        const float restY = static_cast<float>(CountNuts() - 2);
        // The second nut of the run sets off at once, the third after 0.2 s and the fourth after
        // 0.4 s.
        if (d == 0) {
            Arrive(*next, restY, true);
        } else {
            eng::Ref<Level142_Nuts> held(next);
            eng::Tween::DelayedCall(d, [this, held, restY] {
                if (held) Arrive(*held, restY, true);
            }).SetLink(*this);
        }
        d += kStep;
    }
    // Timed to the last landing. With two followers d is 0.4, giving 0.8 s: the last one starts at
    // 0.2 and needs three steps of 0.2 to lift, cross and drop. A lone nut is already lifted and
    // needs only 0.4 s.
    eng::Tween::DelayedCall(d + 2 * kStep, [] {
        if (Level142_AllPhase* p = Level142_AllPhase::Instance.get()) {
            p->IsAdding = false;
            p->CheckOutOfMove();
        }
    }).SetLink(*this);
}

void Level142_Coc::OnReset() {
    // A nut may still be listed in another tube until that tube resets too, so the tubes have to
    // be reset together.
    Nuts.clear();
    for (const auto& nut : NutsBegin) Nuts.push_back(nut);
    for (size_t i = 0; i < Nuts.size(); ++i) {
        Level142_Nuts* nut = Nuts[i].get();
        if (!nut) continue;
        // A tween still running would move the nut away from the position set below.
        eng::Tween::KillTarget(nut->transform());
        nut->SetLayer(LayerCoc);
        nut->transform()->SetParent(transform(), true);
        const float fi = static_cast<float>(i);
        nut->transform()->SetLocalPosition({0, fi - 1, 0.4f - 0.1f * fi});
    }
    // The restored stack is the starting one: a tube completed before the
    // reset no longer holds its four nuts, so it must take moves again.
    IsDone = HoldsOneColour();
}
