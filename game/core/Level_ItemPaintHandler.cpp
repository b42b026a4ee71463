/*
 * Forwards the touch events of the tool's bridge to the painter found among its parents. The
 * painter calls back with SpawnObjectMask for a ticked point and FinishPainter at the end of a
 * pass. Spawned masks are remembered in listMasks, so this tool, or an eraser that names it as
 * previousPainter, can hide them later.
 */
#include "game/core/Level_ItemPaintHandler.h"

#include <algorithm>

#include "game/core/Level_PainterController.h"
#include "game/core/PoolingManager.h"
#include "game/core/TouchSpriteRenderer.h"

void Level_ItemPaintHandler::Start() {
    Level_ItemHandler::Start();
    if (!transHeadToPaint) transHeadToPaint = transform();
    painterController = GetComponentInParent<Level_PainterController>(true);
    listMasks.clear();
    if (touch) {
        down_ = touch->eventOnMouseDown.Subscribe(*this, &Level_ItemPaintHandler::OnTouchDown);
        up_ = touch->eventOnMouseUp.Subscribe(*this, &Level_ItemPaintHandler::OnTouchUp);
        drag_ = touch->eventOnMouseDrag.Subscribe(*this, &Level_ItemPaintHandler::OnTouchDrag);
    }
}

void Level_ItemPaintHandler::OnDestroy() {
    Level_ItemHandler::OnDestroy();
    // The bridge may be destroyed before this tool, so it is looked up again before unsubscribing.
    if (TouchSpriteRenderer* t = touch.get()) {
        t->eventOnMouseDown.Unsubscribe(down_);
        t->eventOnMouseUp.Unsubscribe(up_);
        t->eventOnMouseDrag.Unsubscribe(drag_);
    }
}

void Level_ItemPaintHandler::RemapRefs(const eng::RefRemap& remap) {
    Level_ItemHandler::RemapRefs(remap);
    remap.Remap(objMaskPrefab);
    remap.Remap(transHeadToPaint);
    remap.Remap(previousPainter);
    remap.Remap(painterController);
    remap.Remap(listMasks);
}

eng::Vector2 Level_ItemPaintHandler::HeadPosition() const {
    const eng::Vector3 p = (transHeadToPaint ? transHeadToPaint.get() : transform())->position();
    return {p.x, p.y};
}

void Level_ItemPaintHandler::OnTouchDown() {
    if (painterController) painterController->isPainting = true;
}

void Level_ItemPaintHandler::OnTouchUp() {
    if (painterController) painterController->isPainting = false;
}

void Level_ItemPaintHandler::OnTouchDrag() {
    if (painterController) painterController->OnDragPainter();
}

void Level_ItemPaintHandler::SpawnObjectMask(eng::Vector2 position) {
    if (removeMaskOfPreviousPainter) {
        // An eraser works from its own head, not from the ticked point's position, and never
        // spawns a mask, even with no previous painter set.
        if (previousPainter) previousPainter->HideMaskAtPosition(HeadPosition());
        return;
    }
    if (!objMaskPrefab || !PoolingManager::Instance) return;
    eng::GameObject* mask = PoolingManager::Instance->Spawn(objMaskPrefab.get());
    if (!mask) return;
    mask->transform()->SetPosition({position.x, position.y, 0});
    // A mask the pool hands out again may already be listed; it is not added twice.
    const bool listed = std::any_of(listMasks.begin(), listMasks.end(),
                                    [mask](const eng::Ref<eng::GameObject>& m) { return m.get() == mask; });
    if (!listed) listMasks.emplace_back(mask);
}

void Level_ItemPaintHandler::HideMaskAtPosition(eng::Vector2 position) {
    for (const auto& mask : listMasks) {
        // Hidden masks are skipped, so repeated calls at one spot work through overlapping masks
        // one by one. List order decides, not nearness: a mask 1.9 away can go before one 0.5
        // away, while one exactly 2.0 away stays.
        if (!mask || !mask->activeSelf()) continue;
        const eng::Vector3 p = mask->transform()->position();
        if ((eng::Vector2{p.x, p.y} - position).magnitude() < kHideMaskDistance) {
            mask->SetActive(false);
            return;
        }
    }
}

void Level_ItemPaintHandler::ForceHidePainterMask() {
    for (const auto& mask : listMasks)
        if (mask) mask->SetActive(false);
}

void Level_ItemPaintHandler::FinishPainter() {
    // Masks are hidden before the listeners of onPaintDone run. They stay in listMasks.
    if (clearMaskOnDone) ForceHidePainterMask();
    onPaintDone.Invoke();
}
