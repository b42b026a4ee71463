/*
 * Catches targets during the drag and settles the result once the net is home. The two leg
 * references hold what is still free: TryCatch empties one as it hangs its target on the net, and
 * OnUp's completion finishes only when both are empty.
 */
#include "Level24_Vot.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/LevelScript.h"

void Level24_Vot::Start() {
    if (!touch) return;
    touch->eventOnMouseDrag.Subscribe(*this, &Level24_Vot::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level24_Vot::OnUp);
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
}

void Level24_Vot::OnDrag() {
    LevelScript::Follow(*touch->transform());
    TryCatch(trfLeg1);
    TryCatch(trfLeg2);
}

// Compares world positions, as target and catching point have different parents. A centre at (1.2,
// 0.9) catches a target at (2.4, 0.6): 1.2 and 0.3 are within reach.
void Level24_Vot::TryCatch(eng::Ref<eng::SpriteRenderer>& leg) {
    if (!leg || !trfCenter) return;
    const eng::Vector3 at = leg->transform()->position();
    const eng::Vector3 centre = trfCenter->position();
    if (!LevelScript::ToleranceHit({at.x, at.y}, {centre.x, centre.y}, kReach)) return;
    leg->SetSortingLayerName("Item");
    leg->transform()->SetParent(trfCenter.get(), false);
    leg->transform()->SetLocalPosition({0, 0, 0});
    leg.Reset();
    LevelScript::Effect(clip);
}

// Switching the net off comes last, because the caught targets are its children and vanish with
// it.
void Level24_Vot::OnUp() {
    LevelScript::Return(*touch->transform(), posBegin).OnComplete([this] {
        if (trfLeg1 || trfLeg2) return;
        touch->ActiveFalse();
        Done();
        ClickEvent.Invoke();
        gameObject()->SetActive(false);
    });
}
