/*
 * Wires the pause popup's buttons and carries out each way of leaving the level. Home, restart and
 * skip each register a close action through OnlyOneEventClose and then start the hide animation,
 * so the level changes as part of the closing, not on the tap. The skip puts a rewarded ad in
 * front of that path and does its bookkeeping in SkipLevel. OnHide only starts the animation;
 * OnBackPressed releases the LevelHold taken in CallStart and ends the popup cycle, while AutoHide
 * gets there without the animation.
 */
#include "game/ui/Popup_Pause.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/LevelRoads.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraLogShowInterstitial.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using eng::PlayerPrefs;
using L = LocationTracking;
using S = ScreenTracking;

namespace {

bool Transitioning() { return Popup_LoadScene::Instance && Popup_LoadScene::Instance->gameObject()->activeSelf(); }
void StopPlay() {
    if (GameControl::Instance) GameControl::Instance->isGamePlay = false;
}
void RequestInterstitial(const char* placement) {
    VeltraCorvaneAdsManager::ShowInterstitial(
        {}, std::make_shared<Veltra::VeltraLogShowInterstitial>(
                CorVeltraTracking::LogEventShowInterstitial(L::ingame, S::ingame, placement)));
}
void PostClick(const char* shortcut) { CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::ingame, "pause", shortcut); }

}  // namespace

void Popup_Pause::Start() {
    DrawSwitches();
    BindSwitches();
    if (btnHome) btnHome->SetUpEvent([this] { OnHome(); });
    if (btnRestart) btnRestart->SetUpEvent([this] { OnRestart(); });
    if (btnNextLevel) btnNextLevel->SetUpEvent([this] { OnNext(); });
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
}

void Popup_Pause::CallStart() {
    DrawSwitches();
    // A level whose tasks are all done is already on its way to the win:
    // its countdown is not paused.
    if (ui::TasksRemain()) LevelHold::Hold();
    OpenCycle();
}

// The trigger is set only while the idle clip plays, so a second tap during the opening or hiding
// animation starts nothing. The MREC ad is hidden in either case.
void Popup_Pause::OnHide() {
    VeltraCorvaneAdsManager::HideMREC();
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
    if (anim && anim->CurrentClipName(0) == kIdle) anim->SetTrigger(kHideTrigger);
}

void Popup_Pause::OnBackPressed() {
    // The level goes on only once the popup has gone: the tap that closed
    // it must not reach the level while it hides.
    LevelHold::Release(this);
    CloseCycle();
}

void Popup_Pause::AutoHide() {
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
    VeltraCorvaneAdsManager::HideMREC();
    OnBackPressed();
}

void Popup_Pause::OnHome() {
    // The action is registered before OnHide starts the closing that runs it. It captures nothing,
    // so it doesn't depend on the popup still being there.
    OnlyOneEventClose([] {
        StopPlay();
        LevelRoads::GoHome();
    });
    OnHide();
    RequestInterstitial("go_to_home");
    PostClick("button_go_to_home");
}

void Popup_Pause::OnRestart() {
    OnlyOneEventClose([] {
        StopPlay();
        LevelRoads::Restart();
    });
    OnHide();
    RequestInterstitial("restart");
    PostClick("button_restart");
}

void Popup_Pause::OnNext() {
    if (!GameControl::IsGamePlay() || Transitioning()) return;
    // The ad may outlast the popup, so the reward callback goes through this reference and does
    // nothing once the popup is gone.
    eng::Ref<Popup_Pause> self(this);
    auto log = std::make_shared<Veltra::VeltraLogVideoRewarded>(
        CorVeltraTracking::LogEventVideoRewarded(L::ingame, S::ingame, "pause", "next_level", "next_level"));
    LevelHold::ShowVideoAds(
        [self] {
            Popup_Pause* pause = self.get();
            if (!pause) return;
            pause->OnlyOneEventClose([] { SkipLevel(); });
            pause->OnHide();
        },
        {}, std::move(log), [] { CorVeltraTracking::LogEventCompleteReward(); });
    PostClick("button_next_level");
}

void Popup_Pause::SkipLevel() {
    // Checked again here, since a scene transition may have begun during the ad or the hide
    // animation.
    if (Transitioning()) return;
    const std::string kind = LevelControl::CurrentLevelKind();
    // Zero-based, so level 8 uses the keys of index 7. It is read before NextLevel or GoToHome
    // runs, which keeps the later writes on the skipped level.
    const int i = LevelControl::CurrentLevelNumber() - 1;
    // A decor level ends here, with no star, level key or currency event written.
    if (kind == "Decor") {
        StopPlay();
        if (GameControl::Instance) GameControl::Instance->GoToHomeShowDecor();
        return;
    }
    if (kind == "SPCLV") {
        StopPlay();
        if (GameControl::Instance) GameControl::Instance->GoToHome();
        if (PlayerPrefs::GetInt(LevelManager::KeyStarSPC(i)) == 0) PlayerPrefs::SetInt(LevelManager::KeyStarSPC(i), 1);
    } else {
        // One star is the least a skip leaves; a level that already has 3 keeps them.
        if (PlayerPrefs::GetInt(LevelManager::KeyStarLevel(i)) == 0) PlayerPrefs::SetInt(LevelManager::KeyStarLevel(i), 1);
        PlayerPrefs::SetInt(LevelManager::KeyLevel(i), 2);
        if (GameControl::Instance) GameControl::Instance->NextLevel();
        if (UIMainMenu::Instance) UIMainMenu::Instance->OnUnlockLevel();
        PlayerPrefs::SetInt(LevelManager::KeyLevelJump(i), 0);
    }
    if (GameManager::Instance) GameManager::Instance->CountStar();
    if (LevelControl* level = ui::CurrentLevel()) level->TrackingLevelEnd("next_level");
    // Earn and spend are posted as a pair under one name, because the skip is used up at once.
    CorVeltraTracking::LogEventEarnVirtualCurrency("skip_level", L::ingame, S::pause, "pause");
    CorVeltraTracking::LogEventSpendVirtualCurrency("skip_level", L::ingame, S::ingame, "ingame");
}

void Popup_Pause::RemapRefs(const eng::RefRemap& remap) {
    SoundSwitchPopup::RemapRefs(remap);
    remap.Remap(btnHome);
    remap.Remap(btnRestart);
    remap.Remap(btnNextLevel);
    remap.Remap(btnClose);
}

UIButton* Popup_Pause::BackButton() const { return btnClose.get(); }
