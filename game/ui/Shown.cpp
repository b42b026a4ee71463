/*
 * Null-tolerant helpers for menus: without a LevelManager there is no current level, and without a
 * level no tasks remain, so callers need no null checks of their own.
 */
#include "game/ui/Shown.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"

namespace ui {

void SetShown(const eng::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

LevelControl* CurrentLevel() { return LevelManager::Instance ? LevelManager::Instance->currentLevel.get() : nullptr; }

bool TasksRemain() {
    const LevelControl* level = CurrentLevel();
    return level && level->GetCountItem() != 0;
}

}  // namespace ui
