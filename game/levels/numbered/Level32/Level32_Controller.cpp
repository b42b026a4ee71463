/*
 * Plays the controller's clip on request and rebuilds its task list from scratch, so repeated
 * refills add no duplicates.
 */
#include "Level32_Controller.h"

#include "engine/core/GameObject.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/LevelScript.h"

void Level32_Controller::PlayFx() { LevelScript::Effect(clip); }

void Level32_Controller::QuickFillListItems() {
    listItemGames.clear();
    for (ItemGame* task : eng::FindObjectsByType<ItemGame>()) listItemGames.emplace_back(task);
}
