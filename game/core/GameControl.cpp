/*
 * Takes the player out of a level, either home or on to another one. Each manager and screen is
 * reached through its Instance and skipped when absent, so a scene that lacks some of them still
 * gets the remaining steps. NextLevel picks by the level states stored in PlayerPrefs and hands
 * the chosen index to Popup_LoadScene.
 */
#include "game/core/GameControl.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"

bool GameControl::IsGamePlay() { return Instance && Instance->isGamePlay; }

void GameControl::Start() { VeltraCorvaneAdsManager::SetFalseAutoCheckInternet(); }

void GameControl::GoToHome() {
    if (GameManager::Instance) GameManager::Instance->NewLevel = true;
    if (SoundManager::Instance) SoundManager::Instance->StopSound();
    if (UIControl::Instance) UIControl::Instance->OnHide();
    if (UIMainMenu::Instance) UIMainMenu::Instance->CallStart();
    // Deactivating the level stops its countdown and drops what it held.
    if (LevelManager::Instance && LevelManager::Instance->currentLevel)
        LevelManager::Instance->currentLevel->gameObject()->SetActive(false);
}

void GameControl::GoToHomeShowDecor() {
    GoToHome();
    if (UIMainMenu::Instance) UIMainMenu::Instance->ShowDecorLife();
}

void GameControl::NextLevel() {
    if (GameManager::Instance) GameManager::Instance->NewLevel = true;
    if (SoundManager::Instance) SoundManager::Instance->StopSound();
    LevelManager* lm = LevelManager::Instance.get();
    if (lm) lm->DespawnLevel();
    const int countMax = lm ? lm->CountMaxLevel : 0;
    // As a 0-based index the current number n names the next level.
    const int n = LevelControl::CurrentLevelNumber();
    auto load = [](int index) {
        if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStart(index);
    };
    // The first pass takes a level stored as 0, even past nearer ones stored as 1: with n = 4 and
    // levels 4, 5 and 6 stored as 1, 2 and 0, level 6 loads. Levels before n are not looked at.
    for (int b = n; b < countMax; ++b) {
        if (eng::PlayerPrefs::GetInt(LevelManager::KeyLevel(b)) == 0) {
            // The test looks at the level after the current one, whatever b is.
            if (eng::PlayerPrefs::GetInt(LevelManager::KeyLevel(n + 1)) != 2)
                eng::PlayerPrefs::SetInt(LevelManager::KeyLevel(b), 1);
            load(b);
            return;
        }
    }
    // Reached when no level from n on is stored as 0: the nearest one stored as 1 loads, its state
    // left as it is.
    for (int b = n; b < countMax; ++b) {
        if (eng::PlayerPrefs::GetInt(LevelManager::KeyLevel(b)) == 1) {
            load(b);
            return;
        }
    }
    // Every level won: some level still loads.
    load(Module::EasyRandom(0, countMax));
}
