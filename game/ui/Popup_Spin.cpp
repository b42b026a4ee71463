/*
 * Runs the wheel from the tap to the payout. OnSpin() asks for a rewarded ad, and its reward
 * callback counts the spin and calls ActionSpin(), which draws the sector before the wheel moves,
 * so the animation merely shows a settled result. When the turn ends, GetItemSpin() stores the
 * reward and ShowAnimSticker() plays the icons over it. Two flags cover the stages in turn,
 * adPending_ until the ad answers and IsSpin until the reward is paid; OnSpin() refuses on either,
 * OnHide() on IsSpin alone.
 */
#include "game/ui/Popup_Spin.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/UIButton.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_ShopSticker.h"
#include "game/ui/StickerFlight.h"
#include "game/ui/UIMainMenu.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using CorvanexVeltra::ActionShowUITracking;
using CorvanexVeltra::AppSpentTimeTypeTracking;
using CorvanexVeltra::OpenByTracking;
using L = CorvanexVeltra::LocationTracking;
using S = CorvanexVeltra::ScreenTracking;

int Popup_Spin::SectorOf(float r) {
    // Running upper bounds, so a sector's share is the gap to the bound before it: 25, 20, 3 and
    // 2, then the same again. A draw of 45 gives sector 1, while 45.5 passes that bound and gives
    // sector 2.
    static constexpr float kUpper[8] = {25, 45, 48, 50, 75, 95, 98, 100};
    for (int k = 0; k < 8; ++k)
        if (r <= kUpper[k]) return k;
    // Reached by a draw above 100, which counts as the last sector.
    return 7;
}

int Popup_Spin::RewardOf(int sector) {
    // The wheel repeats after four sectors, so k and k + 4 pay the same. By the bounds in
    // SectorOf(), 10 covers 50 of the 100 points, 20 covers 40, 50 covers 6 and 1000 covers 4.
    switch (sector) {
        case 0: case 4: return 10;
        case 1: case 5: return 20;
        case 2: case 6: return 50;
        case 3: case 7: return 1000;
        default: return 0;
    }
}

std::string Popup_Spin::ProgressText(int count) {
    // Counts 0 and 1 give "0/2" and "1/2"; anything from 2 up reads "2/2".
    return count > 1 ? "2/2" : std::to_string(count) + "/2";
}

void Popup_Spin::Start() {
    if (btnSpin) btnSpin->SetUpEvent([this] { OnSpin(); });
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
    if (btnSticker) btnSticker->SetUpEvent([this] { OnSticker(); });
    Module::Event_NoticeSticker.Subscribe(*this, [this] { OnChangeSticker(); });
}

void Popup_Spin::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(btnSpin);
    remap.Remap(btnClose);
    remap.Remap(btnSticker);
    remap.Remap(txtProcess);
    remap.Remap(txtSticker);
    remap.Remap(rectWheel);
    remap.Remap(imgBtn);
    remap.Remap(imgAds);
    remap.Remap(rectSticker1);
    remap.Remap(rectSticker2);
    remap.Remap(rectSticker3);
    remap.Remap(rectStickerTarget);
}

void Popup_Spin::OnChangeSticker() {
    if (txtSticker) txtSticker->SetText(std::to_string(Module::DrSticker()));
}

void Popup_Spin::ShowProgress() {
    if (txtProcess) txtProcess->SetText(ProgressText(GameConfig::Data.CountSpineInDay));
}

void Popup_Spin::CallStart() {
    OnChangeSticker();
    ShowProgress();
    // The ad icon takes over the button's material, so that both are drawn in the same way.
    if (imgAds && imgBtn) imgAds->material = imgBtn->material;
    TimeSpent = Module::NowUtcText();
    CorVeltraTracking::LogEventShowUI(OpenByTracking::user, "popup_spin", ActionShowUITracking::open, L::outgame,
                                      S::outgame, "spin");
}

void Popup_Spin::OnSpin() {
    // A tap while the ad of an earlier one is still up would pay a second
    // spin for one counted limit check: only one request at a time.
    if (IsSpin || adPending_ || GameConfig::Data.CountSpineInDay >= kSpinsPerDay) return;
    // Set before the request, so that an answer arriving inside the call itself clears the flag
    // instead of being overwritten by it.
    adPending_ = true;
    eng::Ref<Popup_Spin> self(this);
    // Serves both as the first step of the reward and as the callback for an ad without one, so
    // either outcome lets the player tap again.
    auto answered = [self] {
        if (Popup_Spin* p = self.get()) p->adPending_ = false;
    };
    LevelHold::ShowVideoAds(
        [self, answered] {
            answered();
            // The spin is counted at the reward and not at the tap, so an ad that pays nothing
            // leaves the day's limit untouched.
            ++GameConfig::Data.CountSpineInDay;
            Popup_Spin* p = self.get();
            if (p) {
                p->ShowProgress();
                p->ActionSpin();
            }
            if (UIMainMenu::Instance) UIMainMenu::Instance->SetNotice();
        },
        answered,
        std::make_shared<Veltra::VeltraLogVideoRewarded>(
            CorVeltraTracking::LogEventVideoRewarded(L::outgame, S::spin, "spin", "spin", "spin")),
        [] { CorVeltraTracking::LogEventCompleteReward(); });
    CorVeltraTracking::LogEventClickIconShortcut(L::outgame, S::home, "spin", "button_spin");
}

void Popup_Spin::ActionSpin() {
    IsSpin = true;
    const int k = SetRandom();
    if (!rectWheel) return;
    eng::Transform& wheel = *rectWheel->transform();
    // A sector with no entry in the scene's angle list stops at 0 degrees.
    const float angle = k < static_cast<int>(angles.size()) ? static_cast<float>(angles[static_cast<size_t>(k)]) : 0;
    eng::Ref<Popup_Spin> self(this);
    // The turn that follows is relative, so the wheel is first put back to 0 and the turn starts
    // when that has completed. Otherwise the new angle would be added to where the last spin
    // stopped.
    eng::Tween::LocalRotateTo(wheel, {0, 0, 0}, 0)
        .OnComplete([self, angle, k] {
            Popup_Spin* p = self.get();
            if (!p || !p->rectWheel) return;
            // Taking off 2160 degrees adds six backward turns without moving the stop: for an
            // angle of 90 the wheel turns by -2070, which ends at 90 again. FastBeyond360 is
            // needed for a turn longer than one circle. At a time scale of 0.5 the duration is 1.5
            // scaled seconds, which last 3 real ones.
            eng::Transform& wheel = *p->rectWheel->transform();
            // Scaled time stretched by the time scale: three seconds of real time.
            eng::Tween::LocalRotateTo(wheel, {0, 0, angle - kFullTurns}, kTurnTime * eng::Time::timeScale(),
                                      eng::RotateMode::FastBeyond360)
                .SetRelative()
                .OnComplete([self, k] {
                    Popup_Spin* q = self.get();
                    if (!q) return;
                    // Pays before IsSpin goes down, so OnHide() keeps refusing to close until the
                    // stickers are stored.
                    q->GetItemSpin(k);
                    q->IsSpin = false;
                    if (UIMainMenu::Instance) UIMainMenu::Instance->SetNotice();
                })
                .SetLink(*p);
        })
        .SetLink(*this);
}

int Popup_Spin::SetRandom() { return SectorOf(Module::EasyRandom(0.0f, 100.0f)); }

void Popup_Spin::GetItemSpin(int type) {
    const int n = RewardOf(type);
    if (n > 0) {
        // The balance is stored before the icons fly, so the animation changes nothing but the
        // text. With 100 stickers and a reward of 20, the store already holds 120 while the text
        // is still counting up.
        Module::SetDrSticker(Module::DrSticker() + n);
        ShowAnimSticker(n);
    }
    if (UIMainMenu::Instance) UIMainMenu::Instance->UpdateSticker();
}

void Popup_Spin::ShowAnimSticker(int countSticker) {
    StickerFlight flight{{rectSticker1, rectSticker2, rectSticker3}, rectStickerTarget, curveScale, curveMoveX,
                         curveMoveY, curveMoveXFlip};
    eng::Ref<Popup_Spin> self(this);
    flight.Fly(*this, [self, countSticker](int step) {
        Popup_Spin* p = self.get();
        // The stored balance passed here already includes the reward; countSticker tells how much
        // of it the text still has to catch up on. The handle is tested at each step because the
        // popup may be gone by then.
        if (p && p->txtSticker)
            p->txtSticker->SetText(std::to_string(StickerFlight::ShownAfter(step, Module::DrSticker(), countSticker)));
    });
}

void Popup_Spin::OnSticker() {
    if (DialogManager* dm = DialogManager::Instance.get())
        if (auto* shop = dm->OpenDialog<Popup_ShopSticker>()) shop->CallStart(L::outgame, S::outgame, "spin");
    // Logged for the tap, even if the sticker popup could not be opened.
    CorVeltraTracking::LogEventClickIconShortcut(L::outgame, S::spin, "spin", "shopticket");
}

void Popup_Spin::OnHide() {
    // The test for a turning wheel sits here and not in OnBackPressed(), so a close request has to
    // come through this method to be held back.
    if (!IsSpin) OnBackPressed();
}

void Popup_Spin::OnBackPressed() {
    // Taken before Close(), since the handle tells afterwards whether the popup outlived it; if
    // not, the method ends without logging.
    eng::Ref<Popup_Spin> self(this);
    Close();
    if (!self) return;
    if (DialogManager* dm = DialogManager::Instance.get()) dm->CloseDialog(this);
    const int s = Module::GetTimeTotalSecond(TimeSpent, Module::NowUtcText());
    CorVeltraTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::spin, "spin", L::outgame, S::home, "spin", s);
    CorVeltraTracking::LogEventCompleteSceneTime("spin", s);
    CorVeltraTracking::LogEventShowUI(OpenByTracking::user, "spin", ActionShowUITracking::close, L::outgame, S::home,
                                      "spin");
}

UIButton* Popup_Spin::BackButton() const { return btnClose.get(); }
