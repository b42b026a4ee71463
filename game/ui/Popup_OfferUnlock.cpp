/*
 * Shows the offer for a locked level and turns a rewarded ad into the start of that level. Both
 * CallStart functions go through Fill, which stores IndexLevel and opens the cycle. OnPlay asks
 * for the ad; on the reward OnReward runs at once, while StartLevel is queued for the close that
 * OnHide sets going. The derived classes fill in these two steps, and both work from the stored
 * IndexLevel.
 */
#include "game/ui/Popup_OfferUnlock.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeManager.h"
#include "game/core/UIButton.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_UnlockAllLevelOnDay.h"
#include "game/ui/TaskLevel.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using L = LocationTracking;
using S = ScreenTracking;

namespace PopupRows {
// A const at namespace scope is local to its source file by default; the extern declaration in the
// header is what lets the inline constructor there take this row's address.
const PopupAnalytics OfferUnlock{{OpenByTracking::user, "popup_offerunlock", L::outgame, S::outgame, "offerunlock"},
                                 {OpenByTracking::user, "popup_offerunlock", L::outgame, S::outgame, "offerunlock"},
                                 {AppSpentTimeTypeTracking::outgame, "offerunlock", L::outgame, S::outgame,
                                  "offerunlock"},
                                 nullptr};
}

void OfferUnlockBase::Start() {
    if (btnPlay) btnPlay->SetUpEvent([this] { OnPlay(); });
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
}

void OfferUnlockBase::RemapRefs(const eng::RefRemap& remap) {
    PopupCycle::RemapRefs(remap);
    remap.Remap(btnPlay);
    remap.Remap(btnClose);
    remap.Remap(img);
    remap.Remap(txtLevel);
}

// Index is 0-based and the player sees numbers from 1, so index 11 shows as 12. It is kept in
// IndexLevel because the reward and the level start come long after this call.
void OfferUnlockBase::Fill(const eng::SpritePtr& spr, int Index) {
    if (txtLevel) txtLevel->SetText(std::to_string(Index + 1));
    if (img) img->sprite = spr;
    IndexLevel = Index;
    OpenCycle();
}

void OfferUnlockBase::OnPlay() {
    // Both the ad and the close event can outlast the offer, so each callback goes through this
    // Ref and checks it before use.
    eng::Ref<OfferUnlockBase> self(this);
    auto log = std::make_shared<Veltra::VeltraLogVideoRewarded>(
        CorVeltraTracking::LogEventVideoRewarded(L::outgame, S::outgame, "unlock_level", "unlock_level", "unlock_level"));
    LevelHold::ShowVideoAds(
        [self] {
            OfferUnlockBase* offer = self.get();
            if (!offer) return;
            // Written before the hide starts, so the unlock is stored by the time StartLevel runs.
            offer->OnReward();
            // The level starts only once the offer has gone.
            offer->OnlyOneEventClose([self] {
                // Checked a second time because this runs later, at the close. The two currency
                // events are posted even if the offer is gone by then.
                if (OfferUnlockBase* o = self.get()) o->StartLevel();
                CorVeltraTracking::LogEventEarnVirtualCurrency("unlock_level", L::outgame, S::home, "unlock_level");
                CorVeltraTracking::LogEventSpendVirtualCurrency("unlock_level", L::outgame, S::home, "outgame");
            });
            offer->OnHide();
        },
        {}, std::move(log), [] { CorVeltraTracking::LogEventCompleteReward(); });
}

// ---- numbered ----

void Popup_OfferUnlock::CallStart(const eng::SpritePtr& spr, int Index) {
    if (txtDescription) {
        std::string font;
        // Without a LocalizeManager the key itself is shown, as it is readable English. The font
        // then stays empty and the text keeps the one it has.
        const std::string text = LocalizeManager::Instance
                                     ? LocalizeManager::Instance->GetTextByKey(kDescriptionKey, font)
                                     : std::string(kDescriptionKey);
        // Index without the + 1 is on purpose the number of the level before: the offer for index
        // 11 shows level 12 and names level 11 as the one to pass.
        txtDescription->SetText(text + " " + std::to_string(Index));
        if (!font.empty()) txtDescription->font = font;
    }
    Fill(spr, Index);
    // Only the value 1 swaps the layouts; with another value both stay as they are.
    if (GameManager::Instance && GameManager::Instance->remote_unlock_level == 1) {
        if (rectFollow0) rectFollow0->gameObject()->SetActive(false);
        if (rectFollow1) rectFollow1->gameObject()->SetActive(true);
    }
}

void Popup_OfferUnlock::Start() {
    OfferUnlockBase::Start();
    // Both play buttons lead to the same OnPlay, so the ad and the reward do not depend on the
    // layout shown.
    if (btnPlay1) btnPlay1->SetUpEvent([this] { OnPlay(); });
    if (btnUnlock) btnUnlock->SetUpEvent([this] { OnUnlock(); });
}

void Popup_OfferUnlock::OnUnlock() {
    // The offer stays open under the day pass.
    if (DialogManager* dm = DialogManager::Instance.get())
        if (auto* pass = dm->OpenDialog<Popup_UnlockAllLevelOnDay>()) pass->CallStart();
    CorVeltraTracking::LogEventClickIconShortcut(L::outgame, S::home, "unlock_level", "unlockalllevel");
}

void Popup_OfferUnlock::RemapRefs(const eng::RefRemap& remap) {
    OfferUnlockBase::RemapRefs(remap);
    remap.Remap(btnPlay1);
    remap.Remap(btnUnlock);
    remap.Remap(txtDescription);
    remap.Remap(rectFollow0);
    remap.Remap(rectFollow1);
}

void Popup_OfferUnlock::OnReward() { TaskLevel::WriteRewardedUnlock(IndexLevel); }

void Popup_OfferUnlock::StartLevel() {
    // Popup_LoadScene refuses the start by itself while another transition is under way, and may
    // load a later level if this number has no scene.
    if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStart(IndexLevel);
}

// ---- decor ----

void Popup_OfferUnlockDecor::CallStart(const eng::SpritePtr& spr, int Index) { Fill(spr, Index); }

void Popup_OfferUnlockDecor::StartLevel() {
    // Takes the same 0-based index, but unlike the numbered start it does not change the stored
    // level choice.
    if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStartDecor(IndexLevel);
}

UIButton* OfferUnlockBase::BackButton() const { return btnClose.get(); }
