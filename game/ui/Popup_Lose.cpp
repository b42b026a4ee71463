/*
 * Runs the lose screen from its opening to one of three exits: home, restart or revive. CallStart
 * fills the view and settles whether the revive is free. Each exit first hands its next step to
 * OnlyOneEventClose and then calls OnHide, which only triggers the hide animation; OnBackPressed
 * takes the MREC ad down and closes the cycle. The ad badge's active state carries the choice made
 * in CallStart over to OnRevive.
 */
#include "game/ui/Popup_Lose.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CameraFit.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/LevelRoads.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraLogShowInterstitial.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using eng::PlayerPrefs;

namespace {
using L = LocationTracking;
using S = ScreenTracking;
}  // namespace

void Popup_Lose::Start() {
    if (btnHome) btnHome->SetUpEvent([this] { OnHome(); });
    if (btnRestart) btnRestart->SetUpEvent([this] { OnRestart(); });
    if (btnRevive) btnRevive->SetUpEvent([this] { OnRevive(); });
}

// By the time a button is pressed the stored key is already 1, so the badge is what still tells a
// free revive from a paid one. Without a badge object the revive counts as free.
bool Popup_Lose::AdsShown() const { return rectAds && rectAds->gameObject()->activeSelf(); }

void Popup_Lose::CallStart() {
    if (SoundManager::Instance) SoundManager::Instance->OnMusic(false);
    if (img && CameraFit::Instance) img->sprite = CameraFit::Instance->screenshotSprite;
    VeltraCorvaneAdsManager::ShowMREC();
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = true;

    // Has to be read before the key is written below. On the first lose the key is not yet 1, so
    // the revive is free; the next lose reads the 1 stored here and asks for an ad.
    const bool needsAd = PlayerPrefs::GetInt(kFirstLoseKey) == 1;
    if (rectAds) rectAds->gameObject()->SetActive(needsAd);
    PlayerPrefs::SetInt(kFirstLoseKey, 1);
    // A repeat left from an earlier opening would otherwise go on beside the new one, or shine on
    // a button that now needs an ad.
    CancelInvoke(shine_);
    if (needsAd) {
        if (mat) mat->SetFloat(kShine, 0);
        if (txtRevive) txtRevive->SetText("+60s");
    } else {
        if (txtRevive) txtRevive->SetText("FREE");
        // The first sweep starts after 1 s and then one every 2.5 s; a sweep takes 0.75 s, so it
        // is over 1.75 s before the next begins.
        shine_ = InvokeRepeating([this] { CallShine(); }, kShineFirst, kShineEvery);
    }

    GameConfig::Data.CountWinStreak = 0;
    // Without a GameManager the threshold is 0, so the streak row shows from level number 0 on.
    const int unlockAt = GameManager::Instance ? GameManager::Instance->level_unlock_winstreak : 0;
    if (rectWinStreak) rectWinStreak->gameObject()->SetActive(LevelControl::CurrentLevelNumber() >= unlockAt);

    OpenCycle();
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(kLoseSound);
}

void Popup_Lose::CallShine() {
    if (!mat) return;
    // The tween's lambda holds its own pointer, so a sweep under way keeps writing to the material
    // it began with even if mat is replaced.
    eng::MaterialPtr shine = mat;
    shine->SetFloat(kShine, 0);
    eng::Tween::Value(0, 1, kShineSweep, [shine](float v) { shine->SetFloat(kShine, v); }).SetLink(*this);
}

void Popup_Lose::OnHide() {
    // Acts only while the idle clip plays: a press during the show or hide animation is dropped,
    // and the shine goes on until a hide really starts.
    if (!anim || anim->CurrentClipName(0) != kIdle) return;
    anim->SetTrigger(kHideTrigger);
    CancelInvoke(shine_);
}

void Popup_Lose::OnBackPressed() {
    VeltraCorvaneAdsManager::HideMREC();
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
    CloseCycle();
}

void Popup_Lose::LeaveLevel(std::function<void()> road, const char* placement, const char* shortcut) {
    OnlyOneEventClose(std::move(road));
    OnHide();
    const LevelControl* level = ui::CurrentLevel();
    // The clock tells the reason for the loss: time left on it, say 12, means "out_of_live"; 0, or
    // no current level, means "out_of_time".
    const char* adPlacement = level && level->GetTime() != 0 ? "out_of_live" : "out_of_time";
    VeltraCorvaneAdsManager::ShowInterstitial(
        {}, std::make_shared<Veltra::VeltraLogShowInterstitial>(
                CorVeltraTracking::LogEventShowInterstitial(L::ingame, S::lose, adPlacement)));
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::lose, placement, shortcut);
}

void Popup_Lose::OnHome() { LeaveLevel(LevelRoads::GoHome, "go_to_home", "button_go_to_home"); }

void Popup_Lose::OnRestart() { LeaveLevel(LevelRoads::Restart, "restart", "button_restart"); }

void Popup_Lose::OnRevive() {
    if (AdsShown()) {
        if (GameManager::Instance) GameManager::Instance->NewLevel = false;
        // The ad's callback can arrive after the popup is gone, so it holds a Ref and checks it
        // instead of capturing this.
        eng::Ref<Popup_Lose> self(this);
        LevelHold::ShowVideoAds(
            [self] {
                Popup_Lose* p = self.get();
                if (!p) return;
                // Queued only once the reward is earned, so an ad that is broken off leaves the
                // popup open with its buttons. The revive gives the fixed kReviveSeconds, 60, not
                // the remote value that Popup_OutOfTime uses.
                p->OnlyOneEventClose([] { Popup_OutOfTime::Revive(kReviveSeconds); });
                p->OnHide();
                Popup_OutOfTime::PostReviveCurrency(S::lose);
            },
            {},
            std::make_shared<Veltra::VeltraLogVideoRewarded>(
                CorVeltraTracking::LogEventVideoRewarded(L::ingame, S::lose, "out_of_time", "revive", "revive")),
            [] { CorVeltraTracking::LogEventCompleteReward(); });
    } else {
        OnlyOneEventClose([] { Popup_OutOfTime::Revive(kReviveSeconds); });
        OnHide();
        CorVeltraTracking::LogEventSpendVirtualCurrency("revive_out_of_time", L::ingame, S::lose, "out_of_time");
    }
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::lose, "revive", "button_revive");
}

void Popup_Lose::RemapRefs(const eng::RefRemap& remap) {
    // The base remaps its own references first. A new eng::Ref member belongs in this list too;
    // mat is a MaterialPtr and is not remapped.
    PopupCycle::RemapRefs(remap);
    remap.Remap(btnHome);
    remap.Remap(btnRestart);
    remap.Remap(btnRevive);
    remap.Remap(img);
    remap.Remap(txtRevive);
    remap.Remap(rectAds);
    remap.Remap(rectWinStreak);
}
