/*
 * Picks the way out of the running level from its kind, "Decor", "SPCLV" or anything else, which
 * counts as a numbered level. Both functions do nothing more when the singleton they go through is
 * absent.
 */
#include "game/ui/LevelRoads.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/ui/Popup_LoadScene.h"

namespace LevelRoads {

void GoHome() {
    GameControl* game = GameControl::Instance.get();
    if (!game) return;
    const std::string kind = LevelControl::CurrentLevelKind();
    if (kind == "Decor") return game->GoToHomeShowDecor();
    if (kind != "SPCLV")
        eng::PlayerPrefs::SetInt(LevelManager::KeyLevelJump(LevelControl::CurrentLevelNumber() - 1), 0);
    // Special levels arrive here with no jump key written.
    game->GoToHome();
}

void Restart() {
    if (GameManager::Instance) GameManager::Instance->NewLevel = false;
    Popup_LoadScene* load = Popup_LoadScene::Instance.get();
    if (!load) return;
    const std::string kind = LevelControl::CurrentLevelKind();
    // The loaders take an index one below the level number: level 7 is loaded again as index 6.
    const int index = LevelControl::CurrentLevelNumber() - 1;
    if (kind == "SPCLV")
        load->CallStartSPC(index);
    else if (kind == "Decor")
        load->CallStartDecor(index);
    else
        load->CallStart(index);
}

}  // namespace LevelRoads
