#include "game/ui/Popup_SkipLevel.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/GameControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

namespace {
using L = LocationTracking;
using S = ScreenTracking;

void StopFx() {
    if (SoundManager::Instance) SoundManager::Instance->StopSound();
}
}  // namespace

void Popup_SkipLevel::CallStart() {
    ShowPrice("number_ticker_needed_to_skiplevel");
    LevelHold::Hold();
    OpenCycle();
}

bool Popup_SkipLevel::CanSkip() {
    const Popup_LoadScene* load = Popup_LoadScene::Instance.get();
    return GameControl::IsGamePlay() && !(load && load->gameObject()->activeSelf());
}

void Popup_SkipLevel::OnHide() {
    // Closing without a skip lets the level go on, unless something else
    // still holds it.
    LevelHold::Release(this);
    PopupCycle::OnHide();
}

void Popup_SkipLevel::OnBackPressed() {
    CloseCycle();
    // The hold may have outlived the release of the hide (an ad or another
    // popup was still up then); the last of them lets the level go.
    LevelHold::Release();
}

void Popup_SkipLevel::SkipWin() {
    LevelControl* level = ui::CurrentLevel();
    if (!level) return;
    level->Star = 1;
    level->OnWin();
    if (UIMainMenu::Instance) UIMainMenu::Instance->OnUnlockLevel();
    level->TrackingLevelEnd("next_level");
    CorVeltraTracking::LogEventEarnVirtualCurrency("next_level", L::ingame, S::ingame, "next_level");
    CorVeltraTracking::LogEventSpendVirtualCurrency("next_level", L::ingame, S::ingame, "ingame");
}

void Popup_SkipLevel::OnSkipLevel() {
    if (!CanSkip()) return;
    OnHide();
    StopFx();
    LevelHold::Hold();  // the level stays held during the ad
    LevelHold::ShowVideoAds(SkipWin, [] { LevelHold::Release(); },
                            std::make_shared<Veltra::VeltraLogVideoRewarded>(CorVeltraTracking::LogEventVideoRewarded(
                                L::ingame, S::ingame, "next_level", "next_level", "next_level")),
                            [] { CorVeltraTracking::LogEventCompleteReward(); });
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::ingame, "next_level", "button_next_level");
}

void Popup_SkipLevel::OnBuyLevel() {
    if (!CanSkip()) return;
    if (!Pay(S::skiplevel, "skiplevel")) return;
    OnHide();
    StopFx();
    LevelHold::Hold();
    SkipWin();
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::ingame, "next_level", "button_next_level");
}
