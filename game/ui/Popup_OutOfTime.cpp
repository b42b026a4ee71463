/*
 * Offers more time to a level that has run out of it, for a payment or a rewarded ad, or passes on
 * to the lose popup. Each way out queues its next step with OnlyOneEventClose before it calls
 * OnHide, so the step waits for the close. Revive and PostReviveCurrency are static because
 * Popup_Lose uses them too.
 */
#include "game/ui/Popup_OutOfTime.h"

#include <memory>

#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_Lose.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

namespace {
using L = LocationTracking;
using S = ScreenTracking;

// The remote setting decides the length of the revive, with kReviveSeconds as the default handed
// along.
int ReviveSeconds() {
    return Veltra::VeltraFirebase::remote.GetRemoteInt("add_time_revive", Popup_OutOfTime::kReviveSeconds);
}
}  // namespace

void Popup_OutOfTime::Revive(int seconds) {
    // Looked up when the revive runs, after the popup has closed; if there is no level by then,
    // nothing happens.
    LevelControl* level = ui::CurrentLevel();
    if (!level) return;
    level->Star = 2;
    level->OnRevive(seconds);
}

// Earned and spent are posted as a pair because the revive is used up the moment it is gained.
void Popup_OutOfTime::PostReviveCurrency(ScreenTracking screen) {
    CorVeltraTracking::LogEventEarnVirtualCurrency("revive_out_of_space", L::ingame, screen, "out_of_time");
    CorVeltraTracking::LogEventSpendVirtualCurrency("revive_out_of_space", L::ingame, screen, "out_of_time");
}

void Popup_OutOfTime::CallStart() {
    ShowPrice("number_ticker_needed_to_revive");
    OpenCycle();
}

void Popup_OutOfTime::OnSkipLevel() {
    if (GameManager::Instance) GameManager::Instance->NewLevel = false;
    eng::Ref<Popup_OutOfTime> self(this);
    LevelHold::ShowVideoAds(
        [self] {
            Popup_OutOfTime* p = self.get();
            if (!p) return;
            // Read when the reward arrives and captured by value, so the queued step needs nothing
            // from the popup.
            const int seconds = ReviveSeconds();
            p->OnlyOneEventClose([seconds] { Revive(seconds); });
            p->OnHide();
            PostReviveCurrency(S::outoftime);
        },
        {},
        std::make_shared<Veltra::VeltraLogVideoRewarded>(
            CorVeltraTracking::LogEventVideoRewarded(L::ingame, S::outoftime, "out_of_time", "revive", "revive")),
        [] { CorVeltraTracking::LogEventCompleteReward(); });
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::outoftime, "revive", "button_revive");
}

void Popup_OutOfTime::OnBuyLevel() {
    // A payment that fails returns before anything is queued, so the popup stays open and the
    // other ways out remain.
    if (!Pay(S::outoftime, "outoftime")) return;
    const int seconds = ReviveSeconds();
    OnlyOneEventClose([seconds] { Revive(seconds); });
    OnHide();
    PostReviveCurrency(S::outoftime);
    CorVeltraTracking::LogEventClickIconShortcut(L::ingame, S::outoftime, "revive", "button_revive");
}

void Popup_OutOfTime::HidePopup() {
    // The lose popup opens from the close event, so the two popups do not overlap. The lambda
    // captures nothing and does not depend on this popup still existing.
    OnlyOneEventClose([] {
        if (DialogManager::Instance)
            if (auto* lose = DialogManager::Instance->OpenDialog<Popup_Lose>()) lose->CallStart();
    });
    OnHide();
}
