// The rate prompt after the win of "Level8": asked once per install, it
// holds the road the player chose until it closes, and four or five stars
// send the player to the store page afterwards. Its in-app review falls
// back to the store page when the review cannot be prepared or launched.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuPopupsFixture.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/ItemGame.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Rate.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/UIMainMenu.h"
#include "services/store/InAppReview.h"

using eng::PlayerPrefs;
using svc::InAppReview;
using svc::TaskOutcome;

namespace menus {
namespace {

// Wins a level named Level8, takes the win popup's way home and checks what the rate prompt does
// in between. The Rate fixture supplies that walk, the star taps and the look at opened store
// pages; Rating runs it over star choices, Review over queued answers of the in-app review, and
// the plain tests cover closing unrated and an injected service. Answers and services must be set
// before the walk, because the prompt may already be preparing its review when it appears.
class Rate : public MenuPopups {
protected:
    // The prompt follows the scene's name; while the game has no level 8 of
    // its own, a one-task level stands in under that name.
    Rate() : ownLevel8_(!Popup_LoadScene::HasScene("Level", 8)) {
        if (ownLevel8_) eng::SceneManager::Register("Level8", BuildOneTaskLevel);
    }
    // Undoes only a registration made by the constructor; a Level8 of the game's own has to stay
    // for later tests.
    ~Rate() override {
        if (ownLevel8_) eng::SceneManager::Unregister("Level8");
    }
    // Runs after each test of this fixture and of those derived from it, so a service injected by
    // one test does not answer in the next.
    void TearDown() override { svc::SetReviewManagerInstance(nullptr); }
    const bool ownLevel8_;

    // Wins "Level8" and takes the win popup's road home.
    void WinLevel8AndGoHome() {
        // A failed ASSERT here leaves only this helper, not the calling test, which is why each
        // caller checks the popup pointer before using it.
        Boot();
        LoadLevel("Level8");
        ASSERT_NE(level(), nullptr);
        // Takes the front task anew on each pass, as the list is expected to shrink with Done. If
        // it does not, the guard ends the loop after 100 passes.
        for (int guard = 0; guard < 100 && !level()->itemGames.empty(); ++guard) {
            ItemGame* task = level()->itemGames.front().get();
            ASSERT_NE(task, nullptr);
            task->Done();
        }
        ASSERT_TRUE(rt.StepUntil([] { return Shown<Popup_Win>() != nullptr; }, 300));
        rt.StepSeconds(2);  // the reward's fly-in
        TapUi(Shown<Popup_Win>()->btnHome.get());
        LetHide();
    }
    bool AtHome() const { return UIMainMenu::Instance->gameObject()->activeSelf(); }
    static bool StoreOpened() {
        for (const std::string& url : eng::Platform::OpenedURLs())
            if (url == Popup_Rate::StorePage()) return true;
        return false;
    }
    // k counts from 1 to 5, so star 4 is stars[3]; another value would read outside the array.
    void TapStar(Popup_Rate* rate, int k) {
        eng::Ref<UIButton>* stars[5] = {&rate->btnStar1, &rate->btnStar2, &rate->btnStar3, &rate->btnStar4,
                                        &rate->btnStar5};
        TapUi(stars[k - 1]->get());
    }
};

struct StarCase {
    std::vector<int> taps;
    int stars;
    bool store;
};
class Rating : public Rate, public ::testing::WithParamInterface<StarCase> {};

TEST_P(Rating, TheRoadWaitsForThePromptAndFourOrFiveStarsOpenTheStoreAfterIt) {
    const StarCase& c = GetParam();
    WinLevel8AndGoHome();
    Popup_Rate* rate = Shown<Popup_Rate>();
    ASSERT_NE(rate, nullptr) << "the first win of Level8 asks for a rating";
    // The key is already stored while the prompt is still open and unanswered, so closing it
    // without a rating counts as asked too.
    EXPECT_EQ(PlayerPrefs::GetInt(Popup_Rate::kRateKey), 1);
    EXPECT_FALSE(AtHome()) << "the road waits for the prompt";
    for (int k : c.taps) TapStar(rate, k);
    EXPECT_EQ(rate->StarsShown(), c.stars);
    TapUi(rate->btnRate.get());
    EXPECT_FALSE(StoreOpened()) << "nothing before the prompt has gone";
    LetHide();
    EXPECT_EQ(Shown<Popup_Rate>(), nullptr);
    EXPECT_TRUE(AtHome()) << "the game goes on";
    EXPECT_EQ(StoreOpened(), c.store);
}

// Three and four lie on either side of the store's threshold. {5, 2} shows that the last tap
// counts: the rating falls from five to two and no store page opens.
INSTANTIATE_TEST_SUITE_P(Stars, Rating,
                         ::testing::Values(StarCase{{3}, 3, false}, StarCase{{5}, 5, true}, StarCase{{4}, 4, true},
                                           StarCase{{5, 2}, 2, false}, StarCase{{1}, 1, false}));

TEST_F(Rate, ClosingWithoutRatingTakesOnlyTheRoadAndThePromptNeverComesBack) {
    WinLevel8AndGoHome();
    Popup_Rate* rate = Shown<Popup_Rate>();
    ASSERT_NE(rate, nullptr);
    TapUi(rate->btnClose.get());
    LetHide();
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(StoreOpened());

    // The second win of Level8 goes straight on.
    LoadLevel("Level8");
    for (int guard = 0; guard < 100 && !level()->itemGames.empty(); ++guard) level()->itemGames.front()->Done();
    ASSERT_TRUE(rt.StepUntil([] { return Shown<Popup_Win>() != nullptr; }, 300));
    rt.StepSeconds(2);
    TapUi(Shown<Popup_Win>()->btnHome.get());
    LetHide();
    EXPECT_EQ(Shown<Popup_Rate>(), nullptr);
    EXPECT_TRUE(AtHome());
}

// ---- the in-app review ----

struct ReviewCase {
    const char* name;
    TaskOutcome request, launch;
    std::vector<std::string> journal;
    bool store;
};
class Review : public Rate, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(Review, LaunchesThePreparedReviewOrFallsBackToTheStorePage) {
    const ReviewCase& c = GetParam();
    // Both outcomes are queued before the prompt exists. When the request faults, the queued
    // launch outcome goes unused: that journal ends without a launch_flow.
    InAppReview::Outcomes(InAppReview::Request::RequestFlow).Push(c.request);
    InAppReview::Outcomes(InAppReview::Request::LaunchFlow).Push(c.launch);
    WinLevel8AndGoHome();
    Popup_Rate* rate = Shown<Popup_Rate>();
    ASSERT_NE(rate, nullptr);
    // Waits until preparing has ended, in success or failure, so that the tap meets a settled
    // state.
    ASSERT_TRUE(rt.StepUntil([rate] { return !rate->Preparing(); }, 60));
    EXPECT_EQ(rate->reviewInfo.has_value(), c.request == TaskOutcome::Completed);
    TapUi(rate->btnReview.get());
    rt.StepFrames(3);
    EXPECT_EQ(InAppReview::Journal(), c.journal);
    EXPECT_EQ(StoreOpened(), c.store);
    EXPECT_FALSE(rate->reviewInfo) << "a review info serves one launch";
    EXPECT_EQ(InAppReview::SheetsShown(), c.store ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Review,
    ::testing::Values(
        ReviewCase{"Succeeds", TaskOutcome::Completed, TaskOutcome::Completed,
                   {"request_flow", "answer request_flow completed", "launch_flow 1", "answer launch_flow completed"},
                   false},
        ReviewCase{"RequestFails", TaskOutcome::Faulted, TaskOutcome::Completed,
                   {"request_flow", "answer request_flow faulted"}, true},
        ReviewCase{"LaunchFails", TaskOutcome::Completed, TaskOutcome::Faulted,
                   {"request_flow", "answer request_flow completed", "launch_flow 1", "answer launch_flow faulted"},
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// A scripted store service stands in the same way as the stand-in.
TEST_F(Rate, TheReviewGoesThroughTheInjectedService) {
    struct Scripted : svc::IReviewManager {
        int requests = 0, launches = 0;
        void RequestReviewFlow(svc::ReviewRequestDone done) override {
            ++requests;
            // The answer goes through DeliverOnMainThread rather than from inside the call, hence
            // the frames stepped before and after the tap.
            svc::DeliverOnMainThread([done] { done(svc::ReviewInfo{42}, ""); });
        }
        void LaunchReviewFlow(const svc::ReviewInfo& info, svc::ReviewLaunchDone done) override {
            // Counts a launch only if it carries the id handed out above, so a count of 1 also
            // proves that the popup passes on the info it received.
            launches += info.id == 42 ? 1 : 0;
            svc::DeliverOnMainThread([done] { done(""); });
        }
    };
    auto scripted = std::make_shared<Scripted>();
    svc::SetReviewManagerInstance(scripted);
    WinLevel8AndGoHome();
    Popup_Rate* rate = Shown<Popup_Rate>();
    ASSERT_NE(rate, nullptr);
    rt.StepFrames(2);
    TapUi(rate->btnReview.get());
    rt.StepFrames(2);
    EXPECT_EQ(scripted->requests, 1);
    EXPECT_EQ(scripted->launches, 1);
    EXPECT_TRUE(InAppReview::Journal().empty()) << "the stand-in was not asked";
    EXPECT_FALSE(StoreOpened());
}

}  // namespace
}  // namespace menus
