/*
 * Shows how many rewarded ads count towards the day's pass and adds one for each reward. The count
 * lives in GameConfig::Data, not in the popup: CallStart reads it when opening, and the reward
 * callback of OnUnlock raises it. Both compare it with kAdsForPass and hand the result to
 * ShowCount, which lays out the two buttons and the text.
 */
#include "game/ui/Popup_UnlockAllLevelOnDay.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/UIButton.h"
#include "game/ui/LevelHold.h"
#include "game/ui/UIMainMenu.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using L = LocationTracking;
using S = ScreenTracking;

namespace PopupRows {
// The header's extern declaration gives this const external linkage; the popup's constructor
// passes its address to PopupCycle.
const PopupAnalytics UnlockAllLevel{
    {OpenByTracking::user, "popup_unlockalllevel", L::outgame, S::outgame, "unlockalllevel"},
    {OpenByTracking::user, "unlockalllevel", L::outgame, S::home, "unlockalllevel"},
    {AppSpentTimeTypeTracking::unlockalllevel, "unlockalllevel", L::outgame, S::home, "unlockalllevel"},
    "unlockalllevel"};
}

// Draws only what it is given and stores nothing: with 2 and false it writes "(2/3)" and keeps
// both buttons, with 3 and true it hides the watch button and centres the close button.
void Popup_UnlockAllLevelOnDay::ShowCount(int count, bool passActive) {
    if (rectAds) rectAds->gameObject()->SetActive(!passActive);
    if (rectSkip) rectSkip->SetAnchoredPosition(passActive ? kSkipAlone : kSkipBeside);
    if (txtCount) txtCount->SetText("(" + std::to_string(count) + "/" + std::to_string(kAdsForPass) + ")");
}

void Popup_UnlockAllLevelOnDay::Start() {
    if (btnAds) btnAds->SetUpEvent([this] { OnUnlock(); });
    if (btnSkip) btnSkip->SetUpEvent([this] { OnHide(); });
}

void Popup_UnlockAllLevelOnDay::CallStart() {
    const int c = GameConfig::Data.CountUnlockAllLevelInDay;
    ShowCount(c, c >= kAdsForPass);
    eng::PlayerPrefs::SetInt(UIMainMenu::kNoticeUnlock, 1);
    if (UIMainMenu::Instance) UIMainMenu::Instance->SetNotice();
    OpenCycle();
}

void Popup_UnlockAllLevelOnDay::OnUnlock() {
    eng::Ref<Popup_UnlockAllLevelOnDay> self(this);
    auto log = std::make_shared<Veltra::VeltraLogVideoRewarded>(
        CorVeltraTracking::LogEventVideoRewarded(L::outgame, S::home, "out_of_time", "revive", "revive"));
    LevelHold::ShowVideoAds(
        [self] {
            // Read when the reward arrives, not at the tap. A count of 2 becomes 3, which reaches
            // kAdsForPass and makes the pass active.
            const int before = GameConfig::Data.CountUnlockAllLevelInDay;
            GameConfig::Data.CountUnlockAllLevelInDay = before + 1;
            const bool passActive = before + 1 >= kAdsForPass;
            // The ad may outlast the popup, so only the drawing depends on it; the count above is
            // raised either way.
            if (Popup_UnlockAllLevelOnDay* popup = self.get()) popup->ShowCount(before + 1, passActive);
            // Every cell shows open from now on.
            if (passActive && UIMainMenu::Instance) UIMainMenu::Instance->UpdateScroll();
        },
        {}, std::move(log), [] { CorVeltraTracking::LogEventCompleteReward(); });
    CorVeltraTracking::LogEventClickIconShortcut(L::outgame, S::home, "revive", "button_unlock");
}

// A Ref field added to this class needs a line here too, or the remap passes it by.
void Popup_UnlockAllLevelOnDay::RemapRefs(const eng::RefRemap& remap) {
    PopupCycle::RemapRefs(remap);
    remap.Remap(txtCount);
    remap.Remap(rectSkip);
    remap.Remap(rectAds);
    remap.Remap(btnAds);
    remap.Remap(btnSkip);
}
