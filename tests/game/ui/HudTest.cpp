// The in-level HUD: the timer text and its pulse, showing and hiding with
// the spent time, the hint (free or behind an ad), the add-time reward,
// lives, and the rule that a reward or a closing popup never frees a level
// that something else still holds.
#include <string>

#include <gmock/gmock.h>

#include "MenusFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameControl.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_SkipLevel.h"
#include "game/ui/UIControl.h"

namespace menus {
namespace {

// Shared setup for the HUD tests. hud() dereferences UIControl::Instance with no check, so a test
// calls Start() first, which begins a level and then starts the HUD before any button is clicked.
class Hud : public Menus {
protected:
    UIControl& hud() { return *UIControl::Instance; }
    void Start() {
        Play("Level941");
        hud().CallStart();
        rt.StepFrame();  // the HUD's buttons are bound
    }
    void Click(const eng::Ref<UIButton>& button) {
        // A failed ASSERT_TRUE returns from this helper only: a null button is not dereferenced,
        // but the calling test runs on.
        ASSERT_TRUE(button);
        button->OnClick();
    }
};

// One row of the timer table: the time passed to SetTime, the exact text expected, and whether
// that call must pulse the add-time button.
struct TimeCase {
    float time;
    const char* shown;
    bool pulse;
};

class TimerText : public Hud, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimerText, ShowsWholeSecondsAndPulsesAddTimeAtFifteenOrLess) {
    const TimeCase& c = GetParam();
    Start();
    // The counter is compared as a difference, so pulses already counted during Start() do not
    // affect the result.
    const int pulses = hud().addTimePulses;
    hud().SetTime(c.time);
    EXPECT_EQ(hud().txtTimePlay->text(), c.shown);
    EXPECT_EQ(hud().addTimePulses - pulses, c.pulse ? 1 : 0);
    EXPECT_EQ(hud().animAddTime->GetTrigger(UIControl::kPulseTrigger), c.pulse);
}

// The rows pin the edges. 15.5 shows as 00:15 yet does not pulse, so the limit is tested on the
// raw time and not on the shown seconds. 59.9 is cut to 00:59, not rounded up. 6000 seconds is 100
// minutes and stays in minutes, with no hours field. Zero still pulses.
INSTANTIATE_TEST_SUITE_P(Times, TimerText,
                         ::testing::Values(TimeCase{15, "00:15", true}, TimeCase{15.5f, "00:15", false},
                                           TimeCase{125, "02:05", false}, TimeCase{6000, "100:00", false},
                                           TimeCase{0, "00:00", true}, TimeCase{59.9f, "00:59", false}));

TEST_F(Hud, TheLevelsCountdownIsShown) {
    Start();
    EXPECT_EQ(hud().txtTimePlay->text(), "01:00");
    // The tap starts the countdown. With ticks just after it and then at about one and two
    // seconds, 2.5 seconds hold three ticks: 60 - 3 = 57.
    TapGround();
    rt.StepSeconds(2.5f);  // ticks one frame after the tap, then every second
    EXPECT_EQ(hud().txtTimePlay->text(), "00:57");
}

TEST_F(Hud, ShowingTurnsTheAdBadgeOnAndHidingPostsTheSpentTime) {
    Start();
    // The badge is switched off first so that the check below proves CallStart() turns it back on.
    hud().imgAdsHint->SetEnabled(false);
    hud().CallStart();
    EXPECT_TRUE(UIControl::IsShowing());
    EXPECT_TRUE(hud().imgAdsHint->enabled());
    EXPECT_FALSE(hud().TimeSpent.empty());
    hud().OnHide();
    EXPECT_FALSE(UIControl::IsShowing());
    EXPECT_EQ(CountEvents("app_spent_time", "name", "all"), 1);
    hud().OnHide();  // the stamp is kept: a second hide posts again
    EXPECT_EQ(CountEvents("app_spent_time", "name", "all"), 2);
}

TEST_F(Hud, AHintTapOutOfPlayDoesNothing) {
    Start();
    // The tap is dropped before anything happens: no ad, no popup, and not even the click event
    // that other hint taps post.
    GameControl::Instance->isGamePlay = false;
    Click(hud().btnHint);
    EXPECT_TRUE(ads.empty());
    EXPECT_EQ(Shown<Popup_Hint>(), nullptr);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_hint"), 0);
}

TEST_F(Hud, AFreeHintOpensAtOnceAndCostsTwoStars) {
    Start();
    // The badge's enabled state decides the path: off means the hint opens without an ad, on means
    // an ad comes first. Start() leaves it on, so the free case has to clear it.
    hud().imgAdsHint->SetEnabled(false);
    Click(hud().btnHint);
    EXPECT_TRUE(ads.empty()) << "no ad";
    EXPECT_NE(Shown<Popup_Hint>(), nullptr);
    // The level is left with two stars; it still has three when a hint ad fails and no hint is
    // given.
    EXPECT_EQ(level()->Star, 2);
    EXPECT_EQ(CountEvents("spend_virtual_currency", "virtual_currency_name", "hint"), 1);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_hint"), 1);
}

TEST_F(Hud, ARewardedHintHoldsTheLevelDuringTheAdThenOpensTheHint) {
    Start();
    Click(hud().btnHint);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "hint");
    EXPECT_TRUE(PendingGame()) << "held while the ad shows";
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_hint"), 1) << "posted before the outcome";
    // The test delivers the ad's outcome by hand, which lets it inspect the held level between the
    // tap and the answer.
    ads[0].answer(true);
    EXPECT_FALSE(hud().imgAdsHint->enabled()) << "this phase's hint is paid for";
    EXPECT_EQ(level()->Star, 2);
    EXPECT_NE(Shown<Popup_Hint>(), nullptr);
    EXPECT_EQ(CountEvents("earn_virtual_currency", "virtual_currency_name", "hint"), 1);

    hud().ShowAdsHint();  // the hint advanced: the next one needs an ad again
    EXPECT_TRUE(hud().imgAdsHint->enabled());
}

TEST_F(Hud, AFailedHintAdOnlyFreesTheLevel) {
    Start();
    Click(hud().btnHint);
    ASSERT_EQ(ads.size(), 1u);
    // A failed ad must still release the hold taken at the tap, or the level would stay stopped.
    // No hint opens and the stars stay at three.
    ads[0].answer(false);
    EXPECT_FALSE(PendingGame());
    EXPECT_EQ(Shown<Popup_Hint>(), nullptr);
    EXPECT_EQ(level()->Star, 3);
}

TEST_F(Hud, AddTimeRewardAddsTheRemoteSecondsAndFreesTheLevel) {
    Start();
    Click(hud().btnAddTime);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "add_time");
    EXPECT_TRUE(PendingGame());
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_addtime"), 1);
    ads[0].answer(true);
    // No remote value is set here, so the default applies. The text moves from 01:00 to 01:30, a
    // gain of 30 seconds.
    EXPECT_FLOAT_EQ(level()->_TimePlay, kFullTime + UIControl::kAddTimeDefault);
    EXPECT_EQ(hud().txtTimePlay->text(), "01:30");
    EXPECT_FALSE(PendingGame());
}

// A reward or a closing popup frees the level only when nothing else
// holds it.
TEST_F(Hud, AnAddTimeRewardUnderAnOpenPopupKeepsTheLevelHeld) {
    Start();
    Click(hud().btnAddTime);
    Click(hud().btnHome);  // the pause popup opens while the ad shows
    ASSERT_NE(Shown<Popup_Pause>(), nullptr);
    // The seconds are granted even though the level stays held: paying the reward and releasing
    // the level are separate outcomes.
    ads[0].answer(true);
    EXPECT_FLOAT_EQ(level()->_TimePlay, kFullTime + UIControl::kAddTimeDefault);
    EXPECT_TRUE(PendingGame()) << "the pause popup still holds the level";
}

TEST_F(Hud, OneOfTwoAdsAnsweringKeepsTheLevelHeldForTheOther) {
    Start();
    Click(hud().btnAddTime);
    Click(hud().btnAddTime);
    ASSERT_EQ(ads.size(), 2u);
    // The first ad fails and the second succeeds, so exactly one reward is due in the final time
    // check, and the level is freed only after both have answered.
    ads[0].answer(false);
    EXPECT_TRUE(PendingGame()) << "the second ad still shows";
    ads[1].answer(true);
    EXPECT_FALSE(PendingGame());
    ads[1].answer(true);  // a repeated answer grants nothing more
    EXPECT_FLOAT_EQ(level()->_TimePlay, kFullTime + UIControl::kAddTimeDefault);
}

TEST_F(Hud, ARewardAfterTheLevelEndedLeavesItEnded) {
    Start();
    Click(hud().btnAddTime);
    level()->OnWin();  // skipped while the ad shows
    // The reward arrives after the win. Its release of the ad's hold must not put the finished
    // level back into play.
    ads[0].answer(true);
    EXPECT_TRUE(PendingGame()) << "a won level is not played again";
    EXPECT_FALSE(IsGamePlay());
}

TEST_F(Hud, ClosingAPopupOverAnotherKeepsTheLevelHeld) {
    Start();
    Click(hud().btnHome);
    auto* pause = Shown<Popup_Pause>();
    ASSERT_NE(pause, nullptr);
    // With the badge off the hint popup opens directly, so the only holds in this test come from
    // the two popups.
    hud().imgAdsHint->SetEnabled(false);
    Click(hud().btnHint);  // the hint popup over the pause popup
    auto* hint = Shown<Popup_Hint>();
    ASSERT_NE(hint, nullptr);
    rt.StepFrame();
    hint->OnHide();
    // Closing takes some time, so the clock runs for half a second before the popup is expected to
    // be gone and its hold released.
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Shown<Popup_Hint>(), nullptr);
    EXPECT_TRUE(PendingGame()) << "the pause popup is still up";
    pause->OnHide();
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(PendingGame());
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_pause"), 2) << "opened and closed";
}

TEST_F(Hud, AButtonWhosePopupHasNoTemplateDoesNothing) {
    Start();
    // Removing the skip-level entry from the dialog list makes the next open request find no
    // template.
    std::erase_if(DialogManager::Instance->dialogs, [](const eng::Ref<Dialog>& d) {
        return dynamic_cast<const Popup_SkipLevel*>(d.get()) != nullptr;
    });
    Click(hud().btnNextLevel);
    EXPECT_TRUE(rt.LogContains("Does not Exist Dialog Open"));
    // The failed open must not leave a hold behind, since no popup would ever close to release it.
    // The click event is posted all the same.
    EXPECT_FALSE(PendingGame());
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_skiplevel"), 1);
    // A few more frames give any delayed error a chance to appear before the count is checked.
    rt.StepFrames(3);
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

TEST_F(Hud, LivesOutsideTheRowChangeNothingAndTheRowIsNeverShown) {
    Start();
    const auto enabledCount = [this] {
        int n = 0;
        for (const auto& icon : hud().imgLives) n += icon->enabled() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(hud().imgLives.size(), 5u);
    // Zero and six lie just outside the five-icon row, so both calls must leave all five icons
    // enabled.
    hud().SetLive(0);
    hud().SetLive(6);
    EXPECT_EQ(enabledCount(), 5);
    hud().SetLive(2);
    // Lives are counted from one while the icons are indexed from zero, so SetLive(2) turns off
    // the icon at index 1.
    EXPECT_FALSE(hud().imgLives[1]->enabled());
    hud().SetFullLive();
    EXPECT_EQ(enabledCount(), 5);
    // The row is made active first; otherwise the last check could pass without ActiveLives(true)
    // having hidden anything.
    hud().rectLive->gameObject()->SetActive(true);
    hud().ActiveLives(true);
    EXPECT_FALSE(hud().rectLive->gameObject()->activeSelf());
}

TEST_F(Hud, TheStreakBonusPulsesAddTimeAndAddsItsSeconds) {
    Start();
    hud().OnShowClaimTime(15);
    EXPECT_FLOAT_EQ(level()->_TimePlay, kFullTime + 15);
    // The new time, 60 + 15 = 75 seconds, is far above the 15-second limit, so this pulse comes
    // from the bonus and not from the low-time rule.
    EXPECT_TRUE(hud().animAddTime->GetTrigger(UIControl::kPulseTrigger));
}

}  // namespace
}  // namespace menus
