/*
 * Moves lumps from the ear to the tip by toggling paired objects, with the front of each list as
 * the current pair. A pick erases the front of trfCuc, but trfLocalCuc keeps its front until the
 * fade ends, so Holding() stays true from pick to removal.
 */
#include "game/levels/numbered/Level119/Level119_Nhip.h"

#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ColorsGame.h"
#include "game/levels/numbered/Level119/Level119_AllPhase.h"
#include "game/toolkit/LevelScript.h"

bool Level119_Nhip::Holding() const {
    return !trfLocalCuc.empty() && trfLocalCuc[0] && trfLocalCuc[0]->gameObject()->activeSelf();
}

void Level119_Nhip::OnDrag() {
    Level119_Tool::OnDrag();
    if (trfCuc.empty() || trfLocalCuc.empty() || Holding()) return;
    eng::Transform* lump = trfCuc[0].get();
    if (!lump || !InReach(Tip(trfCenter), lump->position(), kReach)) return;
    lump->gameObject()->SetActive(false);
    trfCuc.erase(trfCuc.begin());
    if (trfLocalCuc[0]) trfLocalCuc[0]->gameObject()->SetActive(true);
}

void Level119_Nhip::OnUp() {
    LevelScript::PutSound();
    if (!Holding()) {
        GoHome();
        return;
    }
    // Touch stays off during the 0.5 s fade, since another release in that time would start a
    // second fade and erase a further entry.
    if (touch) touch->ActiveFalse();
    Level119_AllPhase::EmoHappy();
    auto taken = [this] {
        trfLocalCuc.erase(trfLocalCuc.begin());
        if (!trfLocalCuc.empty()) {
            if (touch) touch->ActiveTrue();
            GoHome();
            return;
        }
        Level119_AllPhase::SlideOut(eng::Ref<eng::Transform>(transform()));
        if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) Level119_AllPhase::SlideIn(phase->trfKhuTrung);
    };
    if (auto* held = trfLocalCuc[0]->GetComponent<eng::SpriteRenderer>())
        eng::Tween::ColorTo(*held, ColorsGame::colClear, 0.5f).OnComplete(taken).SetLink(*this);
    else
        taken();
}
