// The win popup: the reward and its fly-in, the multiplier wheel, the
// stars and the streak badge, and where next, restart and home lead; the
// win-streak popup's stages and bonus.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "MenusFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Module.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"

namespace menus {
namespace {

using eng::PlayerPrefs;

// The fixture of the win tests. The helpers move the test clock themselves, so the order of calls
// matters: Win() leaves the popup just opened, and FlyIn() measures from the moment of a grant.
class WinPopup : public Menus {
protected:
    // The streak count sits in the shared GameConfig::Data and would carry over from one won level
    // into the next test, changing its badge and raising the streak popup.
    void TearDown() override { GameConfig::Data.CountWinStreak = 0; }
    // Plays the level, wins it by its task and waits for the popup.
    Popup_Win* Win(const std::string& scene = "Level941") {
        Play(scene);
        level()->itemGames.front()->Done();
        // A win by the task needs about a second before its popup is up; a direct OnWin(), as in
        // the skip test, is given half that.
        rt.StepSeconds(1.05f);
        Popup_Win* win = Shown<Popup_Win>();
        // An EXPECT does not end the test, so a missing popup comes back as null and the caller
        // has to stop on it with its own ASSERT.
        EXPECT_NE(win, nullptr);
        if (win) rt.StepFrame();  // its buttons are bound
        return win;
    }
    std::string Balance(Popup_Win* win) { return win->txtSticker->text(); }
    // The balance text at the fly-in's three steps after the grant.
    std::vector<std::string> FlyIn(Popup_Win* win) {
        std::vector<std::string> seen;
        // The first sample is taken 0.02 s after the first sticker lands, and the next two follow
        // one stagger apart, so every reading falls just past a landing. A call that comes later
        // than the grant by more than a frame or so shifts the readings.
        rt.StepSeconds(Popup_Win::kFlyDelay + Popup_Win::kFlyTime + 0.02f);
        seen.push_back(Balance(win));
        rt.StepSeconds(Popup_Win::kFlyStagger);
        seen.push_back(Balance(win));
        rt.StepSeconds(Popup_Win::kFlyStagger);
        seen.push_back(Balance(win));
        return seen;
    }
    Popup_LoadScene& load() { return *Popup_LoadScene::Instance; }
};

TEST_F(WinPopup, AWonLevelGrantsThirtyStickersWithAFlyInInThirds) {
    // A start balance other than zero separates the three amounts: 5 before, 30 granted, 35 after.
    Module::SetDrSticker(5);
    Popup_Win* win = Win();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->countSticker, 30);
    EXPECT_EQ(Module::DrSticker(), 35) << "granted at once";
    EXPECT_EQ(Balance(win), "5") << "the balance before the grant is shown first";
    EXPECT_TRUE(win->rectGacha->gameObject()->activeSelf());
    // The wheel's text is the reward times the multiplier under the needle: 30 times 2, the factor
    // of the outer zones, where the sweep is at this time.
    EXPECT_EQ(win->txtGacha->text(), "60");
    // Each landing adds a third of the 30: 5 + 10 = 15, then 25, then 35. The stored balance has
    // been 35 all along; only the text climbs.
    EXPECT_EQ(FlyIn(win), (std::vector<std::string>{"15", "25", "35"}));
    EXPECT_FLOAT_EQ(win->rectSticker3->transform()->localScale().x, 1);
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_win"), 1);
}

TEST_F(WinPopup, TheWheelGrantsTheAmountItsTextShowsWhenTheNeedleStops) {
    Popup_Win* win = Win();
    ASSERT_NE(win, nullptr);
    // Lets the first reward's fly-in finish, so that the balance text read after the wheel's grant
    // moves for that grant alone.
    FlyIn(win);
    const int before = Module::DrSticker();
    rt.StepSeconds(0.3f);
    EXPECT_NE(win->NeedleX(), Popup_Win::kNeedleFrom) << "the needle sweeps";
    win->btnGacha->OnClick();
    // The tap only asks for an ad. The fixture keeps the request with its answer callback, and
    // nothing is granted until the test calls it.
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "win");
    EXPECT_EQ(ads[0].log->item_type, "ticket");
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_gacha"), 1);

    // The text was written at the needle's last update, four times the
    // reward; the needle has moved on to the middle (five times) since.
    win->txtGacha->SetText("120");
    // Position 0 is worth five times, or 150. A grant of 120 therefore shows that the amount comes
    // from the text and is not worked out again from the needle.
    win->rectMoveGacha->SetAnchoredPosition({0, Popup_Win::kNeedleY});
    ads[0].answer(true);
    EXPECT_EQ(win->_countSticker, 120);
    EXPECT_EQ(win->txtGacha->text(), "120");
    EXPECT_EQ(Module::DrSticker(), before + 120);
    // The wheel's grant flies in by thirds as well: 120 / 3 = 40 for each landing, on top of a
    // balance that already holds the level's own 30.
    EXPECT_EQ(FlyIn(win), (std::vector<std::string>{std::to_string(before + 40), std::to_string(before + 80),
                                                     std::to_string(before + 120)}));
    // The fly-in took time to play, so a needle still at 0 has not been moved since the answer.
    EXPECT_FLOAT_EQ(win->NeedleX(), 0) << "the needle stopped";

    win->btnGacha->OnClick();  // used: no second ad
    EXPECT_EQ(ads.size(), 1u);
}

TEST_F(WinPopup, AFailedWheelAdLeavesTheWheelRunningAndAvailable) {
    Popup_Win* win = Win();
    ASSERT_NE(win, nullptr);
    win->btnGacha->OnClick();
    ads[0].answer(false);
    // Read after the failed answer, so the difference below can come only from a sweep that goes
    // on.
    const float x = win->NeedleX();
    rt.StepSeconds(0.2f);
    EXPECT_NE(win->NeedleX(), x);
    win->btnGacha->OnClick();
    EXPECT_EQ(ads.size(), 2u);
}

struct NeedleCase {
    float x;
    int multiplier;
};
class Wheel : public ::testing::TestWithParam<NeedleCase> {};

// The multiplier depends on the distance from the centre, the same on both sides: under 55 gives
// 5, under 135 gives 4, under 200 gives 3, and anything farther gives 2. A position right on a
// border belongs to the outer, lower zone, which is why the cases come in pairs such as 54.9 and
// 55.
TEST_P(Wheel, MultiplierByNeedlePosition) {
    EXPECT_EQ(Popup_Win::GachaMultiplier(GetParam().x), GetParam().multiplier) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Positions, Wheel,
                         ::testing::Values(NeedleCase{-275, 2}, NeedleCase{275, 2}, NeedleCase{200, 2},
                                           NeedleCase{-200, 2}, NeedleCase{199.9f, 3}, NeedleCase{135, 3},
                                           NeedleCase{-135, 3}, NeedleCase{134.9f, 4}, NeedleCase{55, 4},
                                           NeedleCase{-55, 4}, NeedleCase{54.9f, 5}, NeedleCase{0, 5}));

TEST_F(WinPopup, ASkipWinOfANumberedLevelHasNoWheelNoGrantAndNoFlyIn) {
    Module::SetDrSticker(12);
    Play("Level941");
    // Wins the level directly with its task still undone, which is what makes it a skip: no
    // reward, hence nothing for a wheel to multiply.
    level()->OnWin();
    rt.StepSeconds(0.55f);
    Popup_Win* win = Shown<Popup_Win>();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->rectGacha->gameObject()->activeSelf());
    EXPECT_EQ(Module::DrSticker(), 12);
    // Time for a fly-in to show itself if one had been started; the first sticker staying at scale
    // 0 tells that it was not.
    rt.StepSeconds(1.5f);
    EXPECT_EQ(Balance(win), "12");
    EXPECT_FLOAT_EQ(win->rectSticker1->transform()->localScale().x, 0);
}

TEST_F(WinPopup, StarsShowTheLevelsStars) {
    Play("Level941");
    // Set before the task is done, as the popup takes its stars from the level it opens for.
    level()->Star = 2;
    level()->itemGames.front()->Done();
    rt.StepSeconds(1.05f);
    Popup_Win* win = Shown<Popup_Win>();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->imgStar.size(), 3u);
    // Index 0 of sprOnOff is the lit star and index 1 the dark one, so two stars light the first
    // two images.
    EXPECT_EQ(win->imgStar[0]->sprite, win->sprOnOff[0]);
    EXPECT_EQ(win->imgStar[1]->sprite, win->sprOnOff[0]);
    EXPECT_EQ(win->imgStar[2]->sprite, win->sprOnOff[1]);
}

// One win on Level941: the level number from which streaks count, the count before and after the
// win, and the index of the badge sprite.
struct StreakCase {
    int unlockAt;
    int before;
    int after;
    std::optional<int> badge;  // none: hidden
};
class StreakBadge : public WinPopup, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(StreakBadge, CountsTheWinAndPicksTheBadge) {
    const StreakCase& c = GetParam();
    Play("Level941");
    // Both values go in after the level is loaded and before it is won, since the win is what
    // compares the unlock level and raises the count.
    GameManager::Instance->level_unlock_winstreak = c.unlockAt;
    GameConfig::Data.CountWinStreak = c.before;
    level()->itemGames.front()->Done();
    rt.StepSeconds(1.05f);
    Popup_Win* win = Shown<Popup_Win>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(GameConfig::Data.CountWinStreak, c.after);
    EXPECT_EQ(win->imgWinStreak->gameObject()->activeSelf(), c.badge.has_value());
    if (c.badge) {
        EXPECT_EQ(win->imgWinStreak->sprite, win->sprWinStreaks[*c.badge]);
    }
}

// The badge is the new count less one, held at the last sprite: 1 gives 0, 3 gives 2, and 8 still
// gives 2. The unlock level itself counts, so 941 is in on Level941, while with 942 the streak of
// 3 is left unchanged and the badge is hidden.
INSTANTIATE_TEST_SUITE_P(Streaks, StreakBadge,
                         ::testing::Values(StreakCase{5, 0, 1, 0}, StreakCase{5, 1, 2, 1}, StreakCase{5, 2, 3, 2},
                                           StreakCase{5, 7, 8, 2}, StreakCase{941, 0, 1, 0},
                                           StreakCase{942, 3, 3, std::nullopt}));

// ---- the roads out ----

struct RoadCase {
    const char* name;
    const char* scene;  // the won level
    // Stored values set before the level is played. The number in a key is the zero-based index,
    // one less than the scene's number: "LevelJump940" is the mark of Level941, and "Level942" the
    // state of Level943.
    std::vector<std::pair<std::string, int>> before;
    std::vector<LevelRowData> rows;
    std::function<void(Popup_Win&)> press;
    std::optional<std::string> loads;  // none: home
    std::vector<std::pair<std::string, int>> after;
};
inline void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class Roads : public WinPopup, public ::testing::WithParamInterface<RoadCase> {};

void Next(Popup_Win& w) { w.btnNextLevel->OnClick(); }
void Restart(Popup_Win& w) { w.btnRestart->OnClick(); }
void Home(Popup_Win& w) { w.btnHome->OnClick(); }

TEST_P(Roads, LeadWhereTheNextLevelRulesSay) {
    const RoadCase& c = GetParam();
    // Has to come before the win, which itself changes level states; whether the level counts as
    // new or replayed rests on what was stored by then.
    for (const auto& [key, value] : c.before) PlayerPrefs::SetInt(key, value);
    Popup_Win* win = Win(c.scene);
    ASSERT_NE(win, nullptr);
    // The list is replaced once the game is up and before the button is pressed, so the road is
    // worked out from the case's rows and not from those the boot made.
    UIMainMenu::Instance->model.Datas = c.rows;
    // Gives every special level index an entry with no stars, so a row lookup at index 940 stays
    // in range.
    LevelManager::Instance->numberStarLevelSPCs.assign(kLevelCount, 0);
    // Home is put away first; seeing it active at the end then means that the road led there.
    UIMainMenu::Instance->OnHide();

    c.press(*win);
    EXPECT_TRUE(win->gameObject()->activeSelf()) << "the road waits for the hide animation";
    EXPECT_FALSE(load().gameObject()->activeSelf());
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Shown<Popup_Win>(), nullptr);
    EXPECT_EQ(CountEvents("complete_scene_time", "placement", "win"), 1);
    EXPECT_EQ(CountEvents("show_ui", "action", "close"), 1);
    if (c.loads) {
        EXPECT_EQ(load().sceneName, *c.loads);
        EXPECT_TRUE(load().gameObject()->activeSelf());
        EXPECT_FALSE(UIMainMenu::Instance->gameObject()->activeSelf());
    } else {
        EXPECT_FALSE(load().gameObject()->activeSelf()) << "no level load";
        EXPECT_TRUE(UIMainMenu::Instance->gameObject()->activeSelf()) << "home";
    }
    // The default of -1 keeps a key that was never stored from passing for an expected 0.
    for (const auto& [key, value] : c.after) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
}

// Rows hold scene numbers, not indices; the flag marks a special row. Level943 has no scene, so
// going on from Level942 to the second row ends in Level944, stored as index 943.
const std::vector<LevelRowData> kRows = {{false, 941, 942}, {false, 943, 944}};

INSTANTIATE_TEST_SUITE_P(
    Buttons, Roads,
    ::testing::Values(
        RoadCase{"NewLevelFirstOfItsRowLoadsTheNext", "Level941", {}, kRows, Next, "Level942",
                 {{"ChooseLevel", 941}}},
        RoadCase{"NewLevelSecondOfItsRowLoadsTheNextRowsLevel", "Level942", {}, kRows, Next, "Level944",
                 {{"ChooseLevel", 943}}},
        RoadCase{"NewLevelLastRowGoesHome", "Level944", {}, kRows, Next, std::nullopt, {}},
        RoadCase{"NewLevelNotInTheListGoesHome", "Level941", {}, {{false, 1, 2}}, Next, std::nullopt, {}},
        RoadCase{"NewLevelBeforeAnOpenSpecialRowLoadsIt",
                 "Level942",
                 {},
                 {{false, 941, 942}, {true, 941, 0}},
                 Next,
                 "SPCLV941",
                 {{"ChooseLevel", 10940}}},
        // Replayed levels: the first not completed from the won one on,
        // passing over numbers without a scene.
        RoadCase{"ReplayLoadsTheFirstNotCompleted", "Level941", {{"Level941", 1}}, kRows, Next, "Level942",
                 {{"Level941", 1}, {"NewLevel", 941}}},
        RoadCase{"ReplayPassesOverAGap",
                 "Level942",
                 {{"Level942", 1}, {"Level940", 2}},
                 kRows,
                 Next,
                 "Level944",
                 {{"Level943", 1}, {"NewLevel", 943}, {"ChooseLevel", 943}}},
        RoadCase{"ReplayWithEverythingCompletedGoesHome",
                 "Level944",
                 {{"Level944", 2}},
                 kRows,
                 Next,
                 std::nullopt,
                 {{"ChooseLevel", kLevelCount - 1}}},
        RoadCase{"AWonJumpGoesHomeAndClearsItsMark", "Level941", {{"LevelJump940", 1}}, kRows, Next, std::nullopt,
                 {{"LevelJump940", 0}}},
        RoadCase{"ANextLevelReachedByAJumpGoesHome", "Level941", {{"LevelJump941", 1}}, kRows, Next, std::nullopt,
                 {{"LevelJump941", 1}}},
        RoadCase{"SpecialNextGoesHome", "SPCLV941", {}, kRows, Next, std::nullopt, {}},
        RoadCase{"RestartLoadsTheSameLevel", "Level942", {}, kRows, Restart, "Level942", {{"ChooseLevel", 941}}},
        RoadCase{"RestartOfASpecialLevel", "SPCLV941", {}, kRows, Restart, "SPCLV941", {{"ChooseLevel", 10940}}},
        RoadCase{"HomeClearsTheJumpMark", "Level941", {{"LevelJump940", 1}}, kRows, Home, std::nullopt,
                 {{"LevelJump940", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The road is kept until the hide animation ends, so a tap made during it can still change where
// it leads. The taps are posted one by one, but the popup closes once.
TEST_F(WinPopup, ASecondTapWhileHidingReplacesTheRoadAndBothArePosted) {
    Popup_Win* win = Win();
    ASSERT_NE(win, nullptr);
    UIMainMenu::Instance->OnHide();
    win->btnNextLevel->OnClick();
    rt.StepSeconds(0.1f);
    win->btnHome->OnClick();
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Shown<Popup_Win>(), nullptr);
    EXPECT_TRUE(UIMainMenu::Instance->gameObject()->activeSelf()) << "the last tap wins";
    EXPECT_FALSE(load().gameObject()->activeSelf());
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_next_level"), 1);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_go_to_home"), 1);
    EXPECT_EQ(CountEvents("show_ui", "action", "close"), 1) << "one closing";
}

TEST_F(WinPopup, NextLevelIsEnteredThroughTheWipeAndPlaysWithTheHudCounting) {
    Popup_Win* win = Win();
    ASSERT_NE(win, nullptr);
    UIMainMenu::Instance->model.Datas = kRows;
    win->btnNextLevel->OnClick();
    // Two waits are needed: the transition starts only after the popup's hide animation, and
    // waiting just for it to be inactive would succeed at once.
    ASSERT_TRUE(rt.StepUntil([this] { return load().gameObject()->activeSelf(); }, 60));
    ASSERT_TRUE(rt.StepUntil([this] { return !load().gameObject()->activeSelf(); }, 600));
    EXPECT_EQ(rt.ActiveSceneName(), "Level942");
    EXPECT_TRUE(UIControl::IsShowing());
    EXPECT_EQ(UIControl::Instance->txtTimePlay->text(), "01:00");
    // The win made a streak: its popup comes first, and the clock waits
    // under it, even once a tap has started it.
    ASSERT_TRUE(rt.StepUntil([] { return Shown<Popup_WinStreak>() != nullptr; }, 120));
    Popup_WinStreak* streak = Shown<Popup_WinStreak>();
    // The popup's buttons are bound a frame after it opens; without this step the claim below
    // would do nothing.
    rt.StepFrame();
    input.Tap({0, 6});
    PlayInput();
    rt.StepSeconds(3);
    EXPECT_EQ(UIControl::Instance->txtTimePlay->text(), "01:00") << "held under the streak popup";
    streak->btnClaim->OnClick();
    rt.StepSeconds(0.3f);  // its hide animation, then the bonus
    ASSERT_EQ(Shown<Popup_WinStreak>(), nullptr);
    // The bonus is added to the untouched minute: 60 + 10 = 70 seconds.
    EXPECT_EQ(UIControl::Instance->txtTimePlay->text(), "01:10") << "the first stage's bonus";
    TapGround();
    // A second and a half takes in one tick and stays clear of the next, so the clock goes from
    // 01:10 to 01:09.
    rt.StepSeconds(1.5f);  // ticks every second again
    EXPECT_EQ(UIControl::Instance->txtTimePlay->text(), "01:09");
}

// ---- the win streak ----

struct StagesCase {
    const char* text;
    int s1, s2, s3;
    bool whole;  // every part given is whole seconds, 0 or more
};
class Stages : public ::testing::TestWithParam<StagesCase> {};

// The three values go in as the defaults and are overwritten part by part, so a bad part costs
// only its own stage: "30,x,25" gives 30, the kept 15, and 25, with false returned.
TEST_P(Stages, EachPartOnItsOwn) {
    int s1 = 10, s2 = 15, s3 = 20;
    EXPECT_EQ(Popup_WinStreak::ParseStages(GetParam().text, s1, s2, s3), GetParam().whole);
    EXPECT_EQ(s1, GetParam().s1);
    EXPECT_EQ(s2, GetParam().s2);
    EXPECT_EQ(s3, GetParam().s3);
}

// A missing part is no error: the empty text and "5" return true and keep the remaining defaults.
// Spaces around a number are accepted, a fourth part is ignored, and 0 is a valid bonus while a
// negative or fractional number is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, Stages,
    ::testing::Values(StagesCase{"10,15,20", 10, 15, 20, true}, StagesCase{"30,x,25", 30, 15, 25, false},
                      StagesCase{"30,abc", 30, 15, 20, false}, StagesCase{"", 10, 15, 20, true},
                      StagesCase{"5", 5, 15, 20, true}, StagesCase{"1,2,3,4", 1, 2, 3, true},
                      StagesCase{" 7 , 8 ,9", 7, 8, 9, true}, StagesCase{"1.5,2,3", 10, 2, 3, false},
                      StagesCase{"12a,,40", 10, 15, 40, false}, StagesCase{"a,b,-3", 10, 15, 20, false},
                      StagesCase{"0,-1,2", 0, 15, 2, false}));

// What the popup shows for a streak of this length: the bar's fill, whether the second and third
// stages are reached, and the seconds that claiming adds.
struct StreakShowCase {
    int count;
    float fill;
    bool second, third;
    int bonus;
};
class StreakPopup : public WinPopup, public ::testing::WithParamInterface<StreakShowCase> {};

TEST_P(StreakPopup, ShowsTheStagesReachedAndGrantsTheBonusWhenClaimed) {
    const StreakShowCase& c = GetParam();
    Play("Level941");
    GameConfig::Data.CountWinStreak = c.count;
    auto* streak = DialogManager::Instance->OpenDialog<Popup_WinStreak>();
    ASSERT_NE(streak, nullptr);
    // Opening the dialog does not fill it in; CallStart reads the count, so the count has to be
    // set before.
    streak->CallStart();
    EXPECT_EQ(streak->txtSlot1->text(), "+10s");
    EXPECT_EQ(streak->txtSlot3->text(), "+20s");
    EXPECT_FLOAT_EQ(streak->imgProgressValue->fillAmount(), c.fill);
    EXPECT_EQ(streak->rectDoneProgress2->gameObject()->activeSelf(), c.second);
    EXPECT_EQ(streak->rectInfoProgress3->gameObject()->activeSelf(), c.third);
    EXPECT_EQ(streak->imgIcon2->sprite, streak->sprIconOnOff[c.second ? 0 : 1]);
    EXPECT_EQ(streak->imgIcon3->sprite, streak->sprIconOnOff[c.third ? 0 : 1]);
    EXPECT_TRUE(GameManager::Instance->IsShowMREC);

    rt.StepFrame();
    streak->btnClaim->OnClick();
    // The flag drops with the tap itself, while the bonus below waits for the hide animation.
    EXPECT_FALSE(GameManager::Instance->IsShowMREC);
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Shown<Popup_WinStreak>(), nullptr);
    // The bonus is that of the highest stage reached, not a sum: a streak of 3 adds 20, not 45.
    // The exact total also shows that no second was counted off meanwhile.
    EXPECT_FLOAT_EQ(level()->_TimePlay, kFullTime + c.bonus);
    EXPECT_EQ(Events("show_ui").size(), 0u) << "the streak popup posts nothing";
}

// The bar fills by a third for each win and is full at 3; a count of 9 looks and pays the same as
// 3.
INSTANTIATE_TEST_SUITE_P(Counts, StreakPopup,
                         ::testing::Values(StreakShowCase{1, 0.33f, false, false, 10},
                                           StreakShowCase{2, 0.66f, true, false, 15},
                                           StreakShowCase{3, 1, true, true, 20}, StreakShowCase{9, 1, true, true, 20}));

}  // namespace
}  // namespace menus
