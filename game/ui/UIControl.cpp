/*
 * Connects the HUD's buttons to popups and rewarded ads, and displays the values it is given.
 * Start installs the button handlers; CallStart and OnHide then bracket each showing, with
 * TimeSpent carrying the start time from one to the other. The enabled state of imgAdsHint is the
 * only record of whether OnHint must go through an ad. Both ad buttons hold the level before the
 * ad and release it in the reward callback and in the other one.
 */
#include "game/ui/UIControl.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CorVeltraTracking.h"
#include "game/ui/PopupCycle.h"
#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/UIButton.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_SkipLevel.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

namespace {

using L = LocationTracking;
using S = ScreenTracking;

std::shared_ptr<Veltra::VeltraLogVideoRewarded> RewardLog(const char* what) {
    return std::make_shared<Veltra::VeltraLogVideoRewarded>(
        CorVeltraTracking::LogEventVideoRewarded(L::ingame, S::ingame, what, what, what));
}

void OpenHint() {
    // Star is assigned, not decremented, so a second hint still leaves it at 2. This happens even
    // when there is no dialog manager to open the popup.
    if (LevelControl* level = ui::CurrentLevel()) level->Star = 2;
    if (DialogManager::Instance)
        if (auto* popup = DialogManager::Instance->OpenDialog<Popup_Hint>()) popup->CallStart();
}

}  // namespace

bool UIControl::IsShowing() { return Instance && Instance->gameObject()->activeSelf(); }

void UIControl::Start() {
    if (btnHome) btnHome->SetUpEvent([this] { OnHome(); });
    if (btnNextLevel) btnNextLevel->SetUpEvent([this] { OnNextLevel(); });
    if (btnHint) btnHint->SetUpEvent([this] { OnHint(); });
    if (btnAddTime) btnAddTime->SetUpEvent([this] { OnAddTime(); });
}

void UIControl::CallStart() {
    gameObject()->SetActive(true);
    if (imgAdsHint) imgAdsHint->SetEnabled(true);
    TimeSpent = Module::NowUtcText();
}

void UIControl::OnHide() {
    gameObject()->SetActive(false);
    // TimeSpent stays empty until the first CallStart, so hiding a HUD that was never shown posts
    // nothing.
    if (TimeSpent.empty()) return;
    CorVeltraTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::ingame, "all", L::ingame, S::all, "all",
                                            Module::GetTimeTotalSecond(TimeSpent, Module::NowUtcText()));
}

void UIControl::SetTime(float time) {
    shownTime = time;
    // Each call at or under the limit pulses again, so the caller's rate sets the pulse rate. The
    // cast below drops the fraction: 14.9 pulses and is shown as 14 seconds, while shownTime keeps
    // 14.9.
    if (time <= kPulseAddTimeAt) TriggerAddTime();
    if (txtTimePlay) txtTimePlay->SetText(Module::SecondCustomToTime(static_cast<int>(time)));
}

void UIControl::TriggerAddTime() {
    // Counted before the animator is checked, so the count grows even when none is assigned.
    ++addTimePulses;
    if (animAddTime) animAddTime->SetTrigger(kPulseTrigger);
}

void UIControl::TriggerHint() {
    if (animHint) animHint->SetTrigger(kPulseTrigger);
}

void UIControl::ShowAdsHint() {
    if (imgAdsHint) imgAdsHint->SetEnabled(true);
}

void UIControl::SetFullLive() {
    for (const auto& icon : imgLives)
        if (icon) icon->SetEnabled(true);
}

void UIControl::SetLive(int Live) {
    // Live counts from 1: with three icons, 3 disables imgLives[2], while 0 and 4 are ignored.
    // Other icons keep their state until SetFullLive enables them all.
    if (Live < 1 || Live > static_cast<int>(imgLives.size())) return;
    if (eng::Image* icon = imgLives[Live - 1].get()) icon->SetEnabled(false);
}

void UIControl::ActiveLives(bool) {
    if (rectLive) rectLive->gameObject()->SetActive(false);
}

void UIControl::SetTextaa(const std::string& value) {
    debugText = value;
    if (txtDebug) txtDebug->SetText(value);
}

void UIControl::OnShowClaimTime(float timeReward) {
    // Sets the trigger directly, not through TriggerAddTime, so addTimePulses does not count this
    // pulse.
    if (animAddTime) animAddTime->SetTrigger(kPulseTrigger);
    if (LevelControl* level = ui::CurrentLevel()) level->AddTime(timeReward);
}

void UIControl::OnHome() {
    // A level that has ended (won, or its time ran out) has no pause: the
    // popup would stay over whatever comes next.
    if (!GameControl::IsGamePlay()) return;
    if (DialogManager::Instance)
        if (auto* popup = DialogManager::Instance->OpenDialog<Popup_Pause>()) popup->CallStart();
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::ingame, "pause", "button_pause");
}

void UIControl::OnNextLevel() {
    // Nor a skip: it would win a level that has already ended.
    if (!GameControl::IsGamePlay()) return;
    if (DialogManager::Instance)
        if (auto* popup = DialogManager::Instance->OpenDialog<Popup_SkipLevel>()) popup->CallStart();
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::ingame, "skiplevel", "button_skiplevel");
}

void UIControl::OnHint() {
    if (!GameControl::IsGamePlay()) return;
    if (imgAdsHint && imgAdsHint->enabled()) {
        // This hold is undone by the Release in each of the two callbacks below; a new way out of
        // the ad would need its own.
        LevelHold::Hold();
        // The reward may arrive after the HUD is gone, so the callback keeps a Ref and checks it.
        // The hint itself opens either way.
        eng::Ref<UIControl> self(this);
        LevelHold::ShowVideoAds(
            [self] {
                LevelHold::Release();
                if (UIControl* hud = self.get())
                    if (hud->imgAdsHint) hud->imgAdsHint->SetEnabled(false);
                OpenHint();
                // A hint paid for by an ad is logged as earned and then spent; the branch without
                // an ad logs the spending alone.
                CorVeltraTracking::LogEventEarnVirtualCurrency("hint", L::ingame, S::ingame, "hint");
                CorVeltraTracking::LogEventSpendVirtualCurrency("hint", L::ingame, S::ingame, "ingame");
            },
            [] { LevelHold::Release(); }, RewardLog("hint"), [] { CorVeltraTracking::LogEventCompleteReward(); });
    } else {
        // Nothing here turns the badge back on, so further hints need no ad until CallStart or
        // ShowAdsHint enables it.
        OpenHint();
        CorVeltraTracking::LogEventSpendVirtualCurrency("hint", L::ingame, S::ingame, "ingame");
    }
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::ingame, "hint", "button_hint");
}

void UIControl::OnAddTime() {
    LevelHold::Hold();
    LevelHold::ShowVideoAds(
        [] {
            LevelHold::Release();
            // The level is looked up when the reward arrives, not when the button is pressed; if
            // there is none by then, no time is added.
            if (LevelControl* level = ui::CurrentLevel())
                level->AddTime(static_cast<float>(
                    Veltra::VeltraFirebase::remote.GetRemoteInt("add_time_booster", kAddTimeDefault)));
        },
        [] { LevelHold::Release(); }, RewardLog("add_time"), [] { CorVeltraTracking::LogEventCompleteReward(); });
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::ingame, "addtime", "button_addtime");
}

// Lists every Ref field of the class by hand; a new one must be added here or the remap will not
// reach it.
void UIControl::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(btnHome);
    remap.Remap(btnNextLevel);
    remap.Remap(txtTimePlay);
    remap.Remap(btnHint);
    remap.Remap(btnAddTime);
    remap.Remap(imgAdsHint);
    remap.Remap(imgLives);
    remap.Remap(rectLive);
    remap.Remap(txtDebug);
    remap.Remap(animHint);
    remap.Remap(animAddTime);
}
