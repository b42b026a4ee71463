/*
 * Runs a popup's opening, hiding and closing and posts its tracking values. OpenCycle stamps the
 * time that CloseCycle later turns into seconds, so it has to come first. Hiding and closing are
 * separate steps: OnHide only triggers the animation, and OnBackPressed, reached through the
 * method table, does the closing. An action armed by Leave or OnClose therefore runs late, inside
 * CloseCycle. PlayPopup adds the level hold, taken before the cycle opens and given back by the
 * armed action.
 */
#include "game/ui/PopupCycle.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/core/Module.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "sdk/analytics/VeltraLogShowInterstitial.h"
#include "game/ui/LevelHold.h"

using L = LocationTracking;
using S = ScreenTracking;
using O = OpenByTracking;
using T = AppSpentTimeTypeTracking;

namespace PopupRows {
// The braces fill open, close, spent and completeScene by position; open and close have the same
// type, so swapping them would still compile.
const PopupAnalytics Win{{O::auto_, "popup_win", L::ingame, S::win, "win"},
                         {O::auto_, "popup_win", L::ingame, S::win, "win"},
                         {T::win, "win", L::ingame, S::win, "win"},
                         "win"};
// The opening event names the screen the popup came up over, while the closing and spent-time
// events name the popup's own screen.
const PopupAnalytics OutOfTime{{O::user, "popup_outoftime", L::ingame, S::ingame, "outoftime"},
                               {O::auto_, "outoftime", L::ingame, S::outoftime, "outoftime"},
                               {T::outoftime, "outoftime", L::ingame, S::outoftime, "outoftime"},
                               "outoftime"};
const PopupAnalytics Lose{{O::auto_, "popup_lose", L::ingame, S::lose, "lose"},
                          {O::auto_, "popup_lose", L::ingame, S::lose, "lose"},
                          {T::lose, "lose", L::ingame, S::lose, "lose"},
                          "lose"};
const PopupAnalytics SkipLevel{{O::user, "popup_skiplevel", L::ingame, S::ingame, "skiplevel"},
                               {O::auto_, "popup_skiplevel", L::ingame, S::skiplevel, "skiplevel"},
                               {T::skiplevel, "skiplevel", L::ingame, S::skiplevel, "skiplevel"},
                               "skiplevel"};
// With a null last field CloseCycle posts the spent time but no complete-scene time.
const PopupAnalytics Pause{{O::user, "popup_pause", L::ingame, S::ingame, "pause"},
                           {O::user, "popup_pause", L::ingame, S::ingame, "pause"},
                           {T::ingame, "pause", L::ingame, S::ingame, "pause"},
                           nullptr};
const PopupAnalytics Setting{{O::user, "popup_setting", L::outgame, S::outgame, "setting"},
                             {O::user, "popup_setting", L::outgame, S::outgame, "setting"},
                             {T::outgame, "settings", L::outgame, S::outgame, "settings"},
                             nullptr};
const PopupAnalytics Hint{{O::user, "popup_hint", L::ingame, S::ingame, "hint"},
                          {O::user, "popup_hint", L::ingame, S::ingame, "hint"},
                          {T::hint, "hint", L::ingame, S::ingame, "hint"},
                          nullptr};
}  // namespace PopupRows

namespace {
void PostShowUI(const ShowUIValues& v, ActionShowUITracking action) {
    CorVeltraTracking::LogEventShowUI(v.openBy, v.name, action, v.location, v.screen, v.placement);
}
}  // namespace

void PopupCycle::RegisterMethods(eng::MethodTable& m) {
    // The call is virtual, so a popup that overrides OnBackPressed gets its own version from the
    // animation event.
    m.Add("OnBackPressed", [](eng::Component& c) { static_cast<PopupCycle&>(c).OnBackPressed(); });
}

void PopupCycle::RemapRefs(const eng::RefRemap& remap) { remap.Remap(anim); }

void PopupCycle::OpenCycle() {
    VeltraCorvaneAdsManager::ShowMREC();
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = true;
    TimeSpent = Module::NowUtcText();
    if (analytics_) PostShowUI(analytics_->open, ActionShowUITracking::open);
}

void PopupCycle::OnHide() {
    VeltraCorvaneAdsManager::HideMREC();
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
    // Once the clip is no longer "idle", a further tap leaves the trigger alone and the running
    // hide is not started again.
    if (anim && anim->CurrentClipName(0) == kIdle) anim->SetTrigger(kHideTrigger);
}

void PopupCycle::Leave(std::function<void()> action, ScreenTracking screen, const char* placement,
                       const char* shortcut, bool interstitial) {
    // Armed before OnHide, so the action is in place by the time the popup closes.
    OnlyOneEventClose(std::move(action));
    OnHide();
    if (interstitial)
        VeltraCorvaneAdsManager::ShowInterstitial(
            {}, std::make_shared<Veltra::VeltraLogShowInterstitial>(
                    CorVeltraTracking::LogEventShowInterstitial(LocationTracking::ingame, screen, placement)));
    CorVeltraTracking::LogEventClickIconShortcut(LocationTracking::ingame, screen, placement, shortcut);
}

void PopupCycle::OnBackPressed() { CloseCycle(); }

// Both ends are UTC texts from the same function, so a change of the local time zone does not
// alter the result; a popup opened at 10:00:00 and closed at 10:00:07 gives 7.
int PopupCycle::SecondsOpen() const { return Module::GetTimeTotalSecond(TimeSpent, Module::NowUtcText()); }

void PopupCycle::CloseCycle() {
    // The close action may destroy this popup. The reference shows whether it is still there, and
    // if not, no member may be touched and nothing is posted.
    eng::Ref<PopupCycle> self(this);
    Close();  // the close action runs here when armed
    if (!self) return;
    if (DialogManager* dm = DialogManager::Instance.get()) dm->CloseDialog(this);
    if (!analytics_) return;
    // Read once, so that the spent-time and complete-scene events carry the same number.
    const int seconds = SecondsOpen();
    const SpentTimeValues& s = analytics_->spent;
    CorVeltraTracking::LogEventAppSpentTime(s.type, s.name, s.location, s.screen, s.placement, seconds);
    if (analytics_->completeScene) CorVeltraTracking::LogEventCompleteSceneTime(analytics_->completeScene, seconds);
    PostShowUI(analytics_->close, ActionShowUITracking::close);
}

void PlayPopup::CallStart() {
    LevelHold::Hold();
    OpenCycle();
}

void PlayPopup::Start() {
    if (btnClose) btnClose->SetUpEvent([this] { OnClose(); });
}

void PlayPopup::OnClose() {
    eng::Ref<PlayPopup> self(this);
    // The action runs in Close, before CloseCycle takes the popup out of the registry. Passing the
    // popup to Release keeps its own entry from holding the level.
    OnlyOneEventClose([self] { LevelHold::Release(self.get()); });
    OnHide();
}

void PlayPopup::RemapRefs(const eng::RefRemap& remap) {
    // The base remaps the animator; without this call a copied popup would miss that step.
    PopupCycle::RemapRefs(remap);
    remap.Remap(btnClose);
}

UIButton* PlayPopup::BackButton() const { return btnClose.get(); }
