/*
 * Keeps the egg's sprites together as one picture and swaps them for the cooked one. Start gathers
 * the sprites and listens to the touch, SetLayer copies the order during a drag, and the touch
 * going off triggers the swap.
 */
#include "game/levels/numbered/Level11/Level11_EggHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/TouchSpriteRenderer.h"

void Level11_EggHandler::Start() {
    Level_ItemHandler::Start();
    // The egg's own sprite must come first, because SetLayer takes the order from index 0.
    listSpriteRenderers.emplace_back(GetComponent<eng::SpriteRenderer>());
    if (transSecondEgg) listSpriteRenderers.emplace_back(transSecondEgg->GetComponent<eng::SpriteRenderer>());
    for (const auto& r : listSpriteRenderers)
        if (r) r->SetEnabled(true);
    if (transResult) transResult->gameObject()->SetActive(false);
    if (touch) {
        up_ = touch->eventOnMouseUp.Subscribe(*this, &Level11_EggHandler::SetLayer);
        drag_ = touch->eventOnMouseDrag.Subscribe(*this, &Level11_EggHandler::SetLayer);
    }
}

void Level11_EggHandler::OnDestroy() {
    Level_ItemHandler::OnDestroy();
    // The touch may already be gone at teardown, so it is checked before the tokens are given
    // back.
    if (TouchSpriteRenderer* t = touch.get()) {
        t->eventOnMouseUp.Unsubscribe(up_);
        t->eventOnMouseDrag.Unsubscribe(drag_);
    }
}

void Level11_EggHandler::SetLayer() {
    if (listSpriteRenderers.empty() || !listSpriteRenderers[0]) return;
    const int order = listSpriteRenderers[0]->sortingOrder();
    // Starts at 1 to skip the source: with the egg at 12, its half becomes 12.
    for (size_t i = 1; i < listSpriteRenderers.size(); ++i)
        if (listSpriteRenderers[i]) listSpriteRenderers[i]->SetSortingOrder(order);
}

void Level11_EggHandler::OnCheckTouchDisable(TouchSpriteRenderer* t) {
    if (!IsOwnTouchOff(t)) return;
    for (const auto& r : listSpriteRenderers)
        if (r) r->SetEnabled(false);
    if (transResult) transResult->gameObject()->SetActive(true);
}
