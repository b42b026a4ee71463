#pragma once
// The rate prompt, shown once in the life of the install ("rate" = 1 from
// its first showing). The win popup of "Level8" hands it the road the
// player chose as its close action, so the game goes on as soon as it
// closes. The player taps one to five stars and confirms; four or five
// stars then open the app's store page, after the road is taken.
//
// The popup also prepares the store's in-app review flow when it starts;
// RateAndReview launches it, falling back to the store page when no review
// could be prepared or the launch fails.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/ui/PopupCycle.h"
#include "services/store/InAppReview.h"

namespace eng {
class Image;
}
class UIButton;

class Popup_Rate : public PopupCycle {
public:
    Popup_Rate() : PopupCycle(nullptr) {}
    Popup_Rate(const Popup_Rate&) = default;

    eng::Ref<UIButton> btnRate;
    eng::Ref<UIButton> btnClose;   // closes without rating: only the road is taken
    UIButton* BackButton() const override;  // the close button
    eng::Ref<UIButton> btnReview;  // the in-app review
    eng::Ref<UIButton> btnStar1, btnStar2, btnStar3, btnStar4, btnStar5;
    std::vector<eng::Ref<eng::Image>> imgStars;  // five, in order
    eng::SpritePtr sprOnStar, sprOffStar;
    svc::IReviewManager* reviewManager = nullptr;  // made on first use
    std::optional<svc::ReviewInfo> reviewInfo;     // a prepared review, until launched

    static constexpr const char* kRateKey = "rate";
    static constexpr const char* kStorePrefix = "https://play.google.com/store/apps/details";

    // The store's page of this app.
    static std::string StorePage();
    // Opens the store page with the platform's opener.
    static void DirectlyOpen();

    void Start() override;
    void CallStart();
    void OnStar1() { ShowStars(1); }
    void OnStar2() { ShowStars(2); }
    void OnStar3() { ShowStars(3); }
    void OnStar4() { ShowStars(4); }
    void OnStar5() { ShowStars(5); }
    void OnRate();
    // Starts the hide animation when the popup rests; no popup ad to hide.
    void OnHide() override;
    // Launches the prepared review (see above).
    void RateAndReview();

    // The stars shown lit, from the first.
    int StarsShown() const;
    // The review is still being prepared.
    bool Preparing() const { return preparing_; }

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void ShowStars(int k);
    eng::Routine PrepareReview();
    eng::Routine LaunchReview();
    svc::IReviewManager& Manager();
    bool preparing_ = false;
    bool launching_ = false;
};
