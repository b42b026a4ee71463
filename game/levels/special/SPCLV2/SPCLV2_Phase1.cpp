/*
 * Moves the garden's three tools through press, drag and release. Start hooks the shared handlers
 * to the touch, and each tool overrides the steps where it differs. The tools depend on each other
 * through scene state rather than calls: the shovel reads the sapling's touch to learn that it is
 * planted, and the jar reads whether its soil shows. A release that leads nowhere ends in GoHome,
 * and the jar's pour goes to the controller.
 */
#include "game/levels/special/SPCLV2/SPCLV2_Phase1.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV2/SPCLV2_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {

bool Showing(const eng::Transform* t) { return t && t->gameObject()->activeSelf(); }
void Show(eng::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

}  // namespace

// ---- shared ----

void SPCLV2_Tool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    if (!touch) return;
    // These name the base class, but pointers to virtual members dispatch on the object, so a
    // tool's own OnDrag and OnUp run.
    touch->eventOnMouseDown.Subscribe(*this, &SPCLV2_Tool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLV2_Tool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLV2_Tool::OnUp);
}

void SPCLV2_Tool::OnDown() {
    LevelScript::PickSound();
    SetOrders(kHeldOrder);
    eng::Tween::ScaleTo(*transform(), 1.0f, LevelScript::kStepTime);
}

void SPCLV2_Tool::SetOrders(int order) {
    if (render) render->SetSortingOrder(order);
}

void SPCLV2_Tool::OnDrag() { LevelScript::Follow(*transform()); }

// Compares world positions, while the sapling also uses posDrop as a local move target. The two
// agree only while the tool's parent sits unscaled at the origin.
bool SPCLV2_Tool::Within(eng::Vector2 tolerance) const {
    const eng::Vector3 at = transform()->position();
    return LevelScript::ToleranceHit({at.x, at.y}, {posDrop.x, posDrop.y}, tolerance);
}

void SPCLV2_Tool::GoHome() {
    SetOrders(0);
    eng::Tween::ScaleTo(*transform(), restScale_, LevelScript::kStepTime);
    eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime);
}

// ---- the sapling ----

void SPCLV2_Phase1_Tree::SetOrders(int order) {
    SPCLV2_Tool::SetOrders(order);
    if (renderTree) renderTree->SetSortingOrder(order);
}

void SPCLV2_Phase1_Tree::OnUp() {
    LevelScript::PutSound();
    if (!Within(kReach)) {
        GoHome();
        return;
    }
    LevelScript::Love();
    eng::Tween::LocalMoveTo(*transform(), posDrop, LevelScript::kStepTime);
    // Order -6 puts the sapling between the hole at -8 and the fill stages at -4. It has to follow
    // the press, which set order 2.
    SetOrders(kPlantedOrder);
    if (touch) touch->ActiveFalse();
}

// ---- the shovel ----

bool SPCLV2_Phase1_Shovel::Loaded() const { return renderSoil && renderSoil->gameObject()->activeSelf(); }

void SPCLV2_Phase1_Shovel::SetOrders(int order) {
    SPCLV2_Tool::SetOrders(order);
    if (renderSoil) renderSoil->SetSortingOrder(order);
}

void SPCLV2_Phase1_Shovel::OnDrag() {
    SPCLV2_Tool::OnDrag();
    if (Loaded() || trfSoils.empty() || !renderSoil) return;
    const eng::Vector3 at = transform()->position();
    // A pile that is gone falls back to the shovel's own position, so the test compares a point
    // with itself and the entry is still used up.
    const eng::Vector3 pile = trfSoils.front() ? trfSoils.front()->position() : at;
    if (!LevelScript::ToleranceHit({at.x, at.y}, {pile.x, pile.y}, kDig)) return;
    renderSoil->gameObject()->SetActive(true);
    Show(trfSoils.front().get(), false);
    trfSoils.erase(trfSoils.begin());
    if (!trfSoils.empty()) Show(trfSoils.front().get(), true);
}

void SPCLV2_Phase1_Shovel::OnUp() {
    LevelScript::PutSound();
    const bool planted = trfTreeHide && !trfTreeHide->enabled();
    if (Within(kUnload) && Loaded() && planted && !trfSoils2.empty()) {
        // On the first load no stage has been shown yet, and Show skips the null.
        Show(trfSoil2.get(), false);
        renderSoil->gameObject()->SetActive(false);
        trfSoil2 = trfSoils2.front();
        trfSoils2.erase(trfSoils2.begin());
        Show(trfSoil2.get(), true);
        if (trfSoils2.empty()) {
            const eng::Vector3 p = transform()->localPosition();
            eng::Tween::LocalMoveTo(*transform(), {kOutX, p.y, p.z}, kOutTime);
            if (touch) touch->ActiveFalse();
            Show(trfTree.get(), true);
            if (trfTreeHide) trfTreeHide->gameObject()->SetActive(false);
            // Leaving here skips GoHome, whose move would compete with the slide out.
            return;
        }
    }
    GoHome();
}

// ---- the watering jar ----

void SPCLV2_Phase1_Jar::WateringPlants() {
    if (touch) touch->ActiveFalse();
}

void SPCLV2_Phase1_Jar::OnDrag() {
    SPCLV2_Tool::OnDrag();
    // The sprite itself is the record of empty or full, so the swap happens once.
    if (render && render->sprite() == sprEmpty && transform()->localPosition().y <= kFillY) render->SetSprite(sprFull);
}

void SPCLV2_Phase1_Jar::OnUp() {
    LevelScript::PutSound();
    if (Within(kPour) && Showing(trfSoil.get())) {
        if (SPCLV2_AllPhase* phases = SPCLV2_AllPhase::Instance.get()) phases->WateringPlants();
        return;
    }
    GoHome();
}
