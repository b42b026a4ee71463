/*
 * Passes an item's slot search to the fridge controller; with no controller the answer is false
 * and the item stays loose.
 */
#include "game/levels/numbered/Level138/Level138_DragDrop.h"

#include "game/levels/numbered/Level138/Level138_AllPhase.h"

bool Level138_DragDrop::SlotFor(int category, eng::Vector3 position, eng::Vector2 size, eng::Vector3& result) {
    Level138_AllPhase* level = Level138_AllPhase::Instance.get();
    return level && level->CheckTouch(category, position, size, result);
}
