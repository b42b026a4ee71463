/*
 * Runs the star rating and the in-app review, two paths that meet only at the store page. Star
 * taps change nothing but the sprites, and OnRate reads the rating back from the fourth image when
 * the player confirms. Start asks for a review at once and LaunchReview uses the result later;
 * both requests run in coroutines that wait on a flag cleared by the manager's callback.
 */
#include "game/ui/Popup_Rate.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/UIButton.h"

std::string Popup_Rate::StorePage() { return std::string(kStorePrefix) + "?id=" + eng::Application::Identifier(); }

void Popup_Rate::DirectlyOpen() { eng::Platform::OpenURL(StorePage()); }

svc::IReviewManager& Popup_Rate::Manager() {
    if (!reviewManager) reviewManager = &svc::ReviewManagerInstance();
    return *reviewManager;
}

void Popup_Rate::Start() {
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
    if (btnReview) btnReview->SetUpEvent([this] { RateAndReview(); });
    StartCoroutine(PrepareReview());
}

void Popup_Rate::CallStart() {
    SetIsOnCloseComplele(true);
    // Written on opening rather than on rating, so closing the prompt unanswered counts as shown
    // too.
    eng::PlayerPrefs::SetInt(kRateKey, 1);
    if (btnRate) btnRate->SetUpEvent([this] { OnRate(); });
    const std::array<std::pair<UIButton*, void (Popup_Rate::*)()>, 5> stars = {{{btnStar1.get(), &Popup_Rate::OnStar1},
                                                                               {btnStar2.get(), &Popup_Rate::OnStar2},
                                                                               {btnStar3.get(), &Popup_Rate::OnStar3},
                                                                               {btnStar4.get(), &Popup_Rate::OnStar4},
                                                                               {btnStar5.get(), &Popup_Rate::OnStar5}}};
    for (const auto& [button, handler] : stars)
        if (button) button->SetUpEvent([this, handler] { (this->*handler)(); });
}

void Popup_Rate::ShowStars(int k) {
    // With k = 3 the images at 0, 1 and 2 are lit and those at 3 and 4 are not, so a lower second
    // tap also takes stars away.
    for (size_t i = 0; i < imgStars.size(); ++i)
        if (eng::Image* star = imgStars[i].get()) star->sprite = static_cast<int>(i) < k ? sprOnStar : sprOffStar;
}

int Popup_Rate::StarsShown() const {
    int lit = 0;
    for (const auto& star : imgStars) {
        if (!star || star->sprite != sprOnStar) break;
        ++lit;
    }
    return lit;
}

void Popup_Rate::OnRate() {
    // Four or five stars: the store page follows the road the win popup
    // handed over.
    if (imgStars.size() > 3 && imgStars[3] && sprOnStar && imgStars[3]->sprite == sprOnStar) {
        // The earlier action is moved into the new one and runs first; assigning without keeping
        // it would lose the road the player chose.
        std::function<void()> road = OnCloseComplete;
        OnCloseComplete = [road = std::move(road)] {
            if (road) road();
            DirectlyOpen();
        };
        SetIsOnCloseComplele(true);
    }
    OnHide();
}

void Popup_Rate::OnHide() {
    if (anim && anim->CurrentClipName(0) == kIdle) anim->SetTrigger(kHideTrigger);
}

void Popup_Rate::RateAndReview() { StartCoroutine(LaunchReview()); }

eng::Routine Popup_Rate::PrepareReview() {
    // Set before the request: if the callback ran at once, setting it afterwards would leave the
    // wait below without an end.
    preparing_ = true;
    eng::Ref<Popup_Rate> self(this);
    Manager().RequestReviewFlow([self](std::optional<svc::ReviewInfo> info, const std::string& error) {
        Popup_Rate* rate = self.get();
        if (!rate) return;
        // An error leaves reviewInfo as it was, and while that is empty LaunchReview opens the
        // store page instead.
        if (error.empty()) rate->reviewInfo = info;
        rate->preparing_ = false;
    });
    co_await eng::WaitUntil([this] { return !preparing_; });
}

eng::Routine Popup_Rate::LaunchReview() {
    if (!reviewInfo) {
        DirectlyOpen();
        co_return;
    }
    launching_ = true;
    eng::Ref<Popup_Rate> self(this);
    Manager().LaunchReviewFlow(*reviewInfo, [self](const std::string& error) {
        Popup_Rate* rate = self.get();
        if (rate) {
            // A prepared review serves one launch; a later press finds none and opens the store
            // page.
            rate->reviewInfo.reset();
            rate->launching_ = false;
        }
        // Outside the check above because DirectlyOpen is static: a failed launch reaches the
        // store page even when the popup is gone.
        if (!error.empty()) DirectlyOpen();
    });
    co_await eng::WaitUntil([this] { return !launching_; });
}

void Popup_Rate::RemapRefs(const eng::RefRemap& remap) {
    PopupCycle::RemapRefs(remap);
    remap.Remap(btnRate);
    remap.Remap(btnClose);
    remap.Remap(btnReview);
    remap.Remap(btnStar1);
    remap.Remap(btnStar2);
    remap.Remap(btnStar3);
    remap.Remap(btnStar4);
    remap.Remap(btnStar5);
    remap.Remap(imgStars);
}

UIButton* Popup_Rate::BackButton() const { return btnClose.get(); }
