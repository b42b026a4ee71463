/*
 * Keeps the level manager's pending flag in step with what covers the level: active popups,
 * rewarded ads still unanswered and a full-screen ad. Hold sets the flag without counting, so
 * holds do not nest and one successful Release undoes several. That is why Release first asks
 * HeldByOther, which looks at the dialog registry and at the two static ad states. ShowVideoAds
 * and the full-screen subscription keep those states current.
 */
#include "game/ui/LevelHold.h"

#include "engine/core/GameObject.h"
#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/LevelManager.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "sdk/ads/VeltraAds.h"

void LevelHold::Hold() {
    if (LevelManager::Instance) LevelManager::Instance->PendingGame = true;
}

bool LevelHold::HeldByOther(const Dialog* closing) {
    if (!GameControl::IsGamePlay()) return true;  // won, lost or left: the hold is the level's end
    if (adsShowing > 0 || fullScreenAd) return true;
    // The popup being closed may still be listed as active, so it is skipped; otherwise it would
    // block its own release.
    if (DialogManager* dm = DialogManager::Instance.get())
        for (const auto& d : dm->dialogOnActive)
            if (d && d.get() != closing && d->gameObject()->activeInHierarchy()) return true;
    return false;
}

void LevelHold::Release(const Dialog* closing) {
    if (!LevelManager::Instance || HeldByOther(closing)) return;
    LevelManager::Instance->PendingGame = false;
}

void LevelHold::ShowVideoAds(Action eventDone, Action eventFail, std::shared_ptr<Veltra::VeltraLogVideoRewarded> log,
                             Action eventTrackingDone) {
    ++adsShowing;
    // Exactly one answer ends the count, whatever the ad's callbacks do.
    auto answered = std::make_shared<bool>(false);
    // Returns true for the first answer only; the copies share one flag, so a second answer
    // neither lowers the count nor runs an action.
    auto end = [answered] {
        if (*answered) return false;
        *answered = true;
        // Teardown may have reset the count meanwhile; going from 0 to -1 would hide the next ad
        // from HeldByOther.
        if (adsShowing > 0) --adsShowing;
        return true;
    };
    if (requester) {
        requester(std::move(log), [end, eventDone = std::move(eventDone), eventFail = std::move(eventFail),
                                   eventTrackingDone = std::move(eventTrackingDone)](bool earned) {
            if (!end()) return;
            if (!earned) {
                if (eventFail) eventFail();
                return;
            }
            if (eventDone) eventDone();
            if (eventTrackingDone) eventTrackingDone();
        });
        return;
    }
    VeltraCorvaneAdsManager::ShowVideoAds(
        [end, eventDone = std::move(eventDone)] {
            if (end() && eventDone) eventDone();
        },
        [end, eventFail = std::move(eventFail)] {
            if (end() && eventFail) eventFail();
        },
        std::move(log), std::move(eventTrackingDone));
}

void LevelHold::FollowFullScreenAds() {
    if (following) return;
    following = true;
    Veltra::AdsModule::VeltraAds::OnFullScreenAd.Subscribe([](bool show) {
        if (show == fullScreenAd) return;
        // Stored before Release below, which reads it through HeldByOther.
        fullScreenAd = show;
        if (show) {
            // Only a level in play is held; one that has ended keeps the
            // hold its end made.
            if (GameControl::IsGamePlay()) Hold();
        } else {
            Release();
        }
    });
}
