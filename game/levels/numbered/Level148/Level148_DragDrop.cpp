/*
 * Finds an item's slot through the live level controller's touch check, and reports no slot while
 * there is no controller.
 */
#include "game/levels/numbered/Level148/Level148_DragDrop.h"

#include "game/levels/numbered/Level148/Level148_AllPhase.h"

bool Level148_DragDrop::SlotFor(int category, eng::Vector3 position, eng::Vector2 size, eng::Vector3& result) {
    Level148_AllPhase* level = Level148_AllPhase::Instance.get();
    return level && level->CheckTouch(category, position, size, result);
}
