// The daily spin (sectors, the wheel's turn, the two-a-day limit, the
// grant's count-up, the automatic opening) and the paged level scroller.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "engine/platform/Clock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Spin.h"
#include "game/ui/ScrollOptimal.h"
#include "game/ui/TaskLevel.h"
#include "game/ui/UIMainMenu.h"

using eng::PlayerPrefs;

namespace menus {
namespace {

// Null counts as not visible. Only the object's own flag is read, so a hidden parent does not
// change the result.
bool Visible(const eng::Component* c) { return c && c->gameObject()->activeSelf(); }

// ---- sectors ----

TEST(SpinSectors, EachUpperBoundBelongsToItsOwnSector) {
    // Sector widths of 25, 20, 3 and 2 come twice between 0 and 100, so 10 stickers cover 50 of
    // the range, 20 cover 40, 50 cover 6 and 1000 cover 4. Each bound is tried exactly and just
    // above it; a step of 0.0001 is still distinct in a float near 98, where neighbouring values
    // lie about 0.000008 apart.
    const struct {
        float r;
        int sector, stickers;
    } cases[] = {{0, 0, 10},       {25, 0, 10},   {25.0001f, 1, 20}, {45, 1, 20},   {45.0001f, 2, 50},
                 {48, 2, 50},      {48.0001f, 3, 1000}, {50, 3, 1000}, {50.0001f, 4, 10}, {75, 4, 10},
                 {75.0001f, 5, 20}, {95, 5, 20},   {95.0001f, 6, 50}, {98, 6, 50},   {98.0001f, 7, 1000},
                 {100, 7, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(Popup_Spin::SectorOf(c.r), c.sector) << "r = " << c.r;
        EXPECT_EQ(Popup_Spin::RewardOf(Popup_Spin::SectorOf(c.r)), c.stickers) << "r = " << c.r;
    }
    // The sectors are 0 to 7, so 8 is the first number past them and must pay nothing.
    EXPECT_EQ(Popup_Spin::RewardOf(8), 0);
}

TEST(SpinSectors, ProgressIsCappedAtTwoOfTwo) {
    EXPECT_EQ(Popup_Spin::ProgressText(0), "0/2");
    EXPECT_EQ(Popup_Spin::ProgressText(1), "1/2");
    EXPECT_EQ(Popup_Spin::ProgressText(2), "2/2");
    // A count above the limit still reads as two of two.
    EXPECT_EQ(Popup_Spin::ProgressText(5), "2/2");
}

// ---- the popup ----

class Spin : public Menus {
protected:
    // The popup is handed over in the spin field rather than returned, since a fatal assertion can
    // only be used in a function that returns void.
    void OpenSpin() {
        Boot();
        LevelHold::requester = [this](std::shared_ptr<Veltra::VeltraLogVideoRewarded> log, LevelHold::Answer answer) {
            ads.push_back({std::move(log), std::move(answer)});
        };
        UIMainMenu::Instance->CallStart();
        UIMainMenu::Instance->OnSpine();
        rt.StepFrame();
        spin = Shown<Popup_Spin>();
        ASSERT_NE(spin, nullptr);
    }
    // The wheel's angle in [0, 360).
    float WheelZ() const {
        // The remainder keeps the sign of the angle, so a wheel turned backwards gives a negative
        // one. An angle of -2070 leaves -270, and adding 360 makes it 90.
        const float z = std::fmod(spin->rectWheel->transform()->localEulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    }
    std::string Progress() const { return spin->txtProcess->text(); }

    Popup_Spin* spin = nullptr;
};

TEST_F(Spin, ARewardedSpinTurnsForThreeSecondsAndStopsAtTheSectorAngle) {
    OpenSpin();
    // The draw is random. Giving all eight sectors the same angle makes the resting place known
    // while the reward stays open.
    spin->angles.assign(8, 90);  // whichever sector is drawn, it sits at 90 degrees
    const int before = Module::DrSticker();
    spin->btnSpin->OnClick();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "spin");
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_spin"), 1) << "posted at the tap";
    // The spin is counted when the ad is completed, before the wheel has stopped, so the label
    // already reads 1/2 during the turn.
    ads[0].answer(true);
    EXPECT_EQ(GameConfig::Data.CountSpineInDay, 1);
    EXPECT_EQ(Progress(), "1/2");
    EXPECT_TRUE(spin->IsSpin);
    // The two waits enclose the end of the turn: still turning at 2.8 s, stopped at 3.1 s. The
    // reward must arrive between them.
    rt.StepSeconds(2.8f);
    EXPECT_TRUE(spin->IsSpin);
    EXPECT_EQ(Module::DrSticker(), before) << "nothing is paid while it turns";
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(spin->IsSpin);
    EXPECT_NEAR(WheelZ(), 90, 0.01f) << "six turns backwards end on the sector's angle";
    const int paid = Module::DrSticker() - before;
    // The sector is not known, so the rewards of all sectors are accepted.
    EXPECT_TRUE(paid == 10 || paid == 20 || paid == 50 || paid == 1000) << paid;
}

TEST_F(Spin, TheTurnGoesBackwardsThroughSixFullTurns) {
    OpenSpin();
    spin->angles.assign(8, 90);
    // Starts the turn directly, without the tap and the ad.
    spin->ActionSpin();
    // The ease slows the end: sample the angle and count how far it turned.
    float turned = 0, last = 0;
    // Four seconds at 60 frames a second, longer than the turn itself.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        rt.StepFrame();
        float z = WheelZ();
        // The angle jumps where it wraps, so each step is brought back into -180 to 180. Going
        // from 10 to 350 reads as 340, which becomes -20. This holds as long as the wheel turns
        // less than half a circle in one frame.
        float step = z - last;
        while (step > 180) step -= 360;
        while (step < -180) step += 360;
        turned += step;
        last = z;
    }
    // Six full turns are 2160 degrees. Ending on 90 after turning backwards makes -2070, which the
    // final angle alone could not show.
    EXPECT_NEAR(turned, 90 - 2160, 1);
}

TEST_F(Spin, TapsAndCloseRequestsAreIgnoredWhileTheWheelTurns) {
    OpenSpin();
    spin->btnSpin->OnClick();
    ads[0].answer(true);
    rt.StepSeconds(1);
    spin->btnSpin->OnClick();
    EXPECT_EQ(ads.size(), 1u);
    // Only a second of the turn has passed. Closing now would take the popup away before its
    // reward is paid.
    spin->OnHide();
    EXPECT_NE(Shown<Popup_Spin>(), nullptr) << "the close request is ignored";
    // 3.2 s in all, just past the end of the turn, so the same close request now works.
    rt.StepSeconds(2.2f);
    spin->OnHide();
    EXPECT_EQ(Shown<Popup_Spin>(), nullptr);
    EXPECT_EQ(CountEvents("show_ui", "name", "spin"), 1) << "the closing event";
}

TEST_F(Spin, ASecondTapWhileTheAdIsUpIsIgnoredSoTheLimitHolds) {
    OpenSpin();
    // Starts one below the limit, so that a single extra spin would break it.
    GameConfig::Data.CountSpineInDay = 1;
    // If both taps asked for an ad, two completed ads could take the count from 1 to 3.
    spin->btnSpin->OnClick();
    spin->btnSpin->OnClick();  // the ad has not answered yet
    ASSERT_EQ(ads.size(), 1u) << "one ad for one spin";
    ads[0].answer(true);
    EXPECT_EQ(GameConfig::Data.CountSpineInDay, 2);
    // The wheel has to stop first. Otherwise the last tap would be ignored because of the turn,
    // and the daily limit would go untested.
    rt.StepSeconds(3.2f);
    spin->btnSpin->OnClick();
    EXPECT_EQ(ads.size(), 1u) << "two paid today";
}

TEST_F(Spin, AnUnwatchedAdChangesNothingAndAllowsAnotherTap) {
    OpenSpin();
    const int before = Module::DrSticker();
    spin->btnSpin->OnClick();
    // The refusal must also end the wait for an answer, or the later tap would be taken for a
    // second one on the same ad.
    ads[0].answer(false);
    EXPECT_EQ(GameConfig::Data.CountSpineInDay, 0);
    EXPECT_FALSE(spin->IsSpin);
    // Longer than a whole turn, so a spin started by mistake would have paid by now.
    rt.StepSeconds(4);
    EXPECT_EQ(Module::DrSticker(), before);
    spin->btnSpin->OnClick();
    EXPECT_EQ(ads.size(), 2u);
}

TEST_F(Spin, AfterTheSecondSpinItReadsTwoOfTwoTheNoticeGoesAndTapsAreRefused) {
    OpenSpin();
    UIMainMenu::Instance->SetNotice();
    ASSERT_TRUE(Visible(UIMainMenu::Instance->rectNoticeSpine.get()));
    for (int i = 0; i < 2; ++i) {
        spin->btnSpin->OnClick();
        ASSERT_EQ(ads.size(), static_cast<size_t>(i + 1));
        ads[static_cast<size_t>(i)].answer(true);
        // Each turn must finish before the next tap, which would be ignored while the wheel moves.
        rt.StepSeconds(3.2f);
    }
    EXPECT_EQ(Progress(), "2/2");
    EXPECT_FALSE(Visible(UIMainMenu::Instance->rectNoticeSpine.get()));
    spin->btnSpin->OnClick();
    EXPECT_EQ(ads.size(), 2u);
    // Reopened the same day: still 2/2.
    spin->OnBackPressed();
    // Opening again has to build the text from the saved count, not start at 0/2.
    UIMainMenu::Instance->OnSpine();
    EXPECT_EQ(Shown<Popup_Spin>()->txtProcess->text(), "2/2");
}

TEST_F(Spin, TheBalanceShowsInFullThenCountsUpInThirds) {
    OpenSpin();
    Module::SetDrSticker(100);
    std::vector<std::string> shown;
    // Sector 1 is paid directly, so the amount is known. The stored balance is complete at once,
    // and only the label counts up afterwards.
    spin->GetItemSpin(1);  // 20 stickers
    EXPECT_EQ(Module::DrSticker(), 120);
    shown.push_back(spin->txtSticker->text());
    for (int frame = 0; frame < 60 * 2; ++frame) {
        rt.StepFrame();
        // Only changes are noted, so the list holds the texts in order however many frames each
        // one stays.
        if (spin->txtSticker->text() != shown.back()) shown.push_back(spin->txtSticker->text());
    }
    // The full 120 shows first. A third of 20 is not whole, so the label goes up by 7 to 107, by 7
    // to 114 and by the remaining 6 to 120.
    EXPECT_EQ(shown, (std::vector<std::string>{"120", "107", "114", "120"}));
}

// ---- automatic opening ----

class AutoSpin : public Menus {
protected:
    // A fixed clock lets the tests move by exact days, whatever the time of the run. It is shared
    // by the whole program, so the teardown releases it for later tests.
    void SetUp() override { eng::Clock::Pin(*eng::DateTime::FromParts(2026, 5, 4, 10, 0, 0)); }
    void TearDown() override { eng::Clock::Release(); }
};

// Nothing is stored under the first-day key here, and that alone must keep the spin closed.
TEST_F(AutoSpin, NeverOpensWhileTheFirstDayIsUnrecorded) {
    Boot();
    UIMainMenu::Instance->CallStart();
    EXPECT_EQ(Shown<Popup_Spin>(), nullptr);
}

TEST_F(AutoSpin, OpensOnceARunAndOnceAUtcDay) {
    Boot();
    // The first day is recorded before the clock moves. Recorded afterwards, it would name the new
    // day and the spin would count as still on its first day.
    PlayerPrefs::SetString("NewDay", Module::NowUtcText());
    eng::Clock::Advance(eng::TimeSpan::FromDays(1));  // not the first day any more
    UIMainMenu& home = *UIMainMenu::Instance;
    home.CallStart();
    Popup_Spin* spin = Shown<Popup_Spin>();
    ASSERT_NE(spin, nullptr);
    spin->OnBackPressed();
    home.CallStart();
    EXPECT_EQ(Shown<Popup_Spin>(), nullptr) << "once in a run";
    // Two limits apply, one for the run and one for the day. Clearing the run's flag leaves the
    // daily limit as the only reason to stay closed.
    home.IsShowSpin = false;  // as in a new run of the app
    home.CallStart();
    EXPECT_EQ(Shown<Popup_Spin>(), nullptr) << "once a day";
    eng::Clock::Advance(eng::TimeSpan::FromDays(1));
    home.IsShowSpin = false;
    home.CallStart();
    EXPECT_NE(Shown<Popup_Spin>(), nullptr) << "the next day";
}

// ---- paged scroller ----

class Pager : public Menus {
protected:
    // `pages` page objects of six cells each over a strip of maxItem pages.
    ScrollOptimal* Build(int pages, int maxItem) {
        Boot();
        // At six levels a page, 100 levels fill 16 pages with 96 and leave 4 for the seventeenth.
        LevelManager::Instance->CountMaxLevel = 100;
        auto* root = eng::RectTransform::Create("Pager", nullptr);
        // The root stays inactive until its fields and pages are in place, because the scroller
        // sets itself up from them when it is activated at the end.
        root->gameObject()->SetActive(false);
        auto* scroll = root->gameObject()->AddComponent<ScrollOptimal>();
        scroll->contents = eng::RectTransform::Create("Content", root);
        scroll->leftContent = 20;
        scroll->rightContent = 20;
        scroll->space = 10;
        scroll->maxItem = maxItem;
        for (int p = 0; p < pages; ++p) {
            auto* page = eng::RectTransform::Create("Page" + std::to_string(p), scroll->contents.get());
            auto* item = page->gameObject()->AddComponent<ItemScroll>();
            item->txt = eng::RectTransform::Create("Number", page)->gameObject()->AddComponent<eng::Text>();
            item->rectComing = eng::RectTransform::Create("Coming", page);
            for (int j = 0; j < 6; ++j)
                item->taskLevels.emplace_back(
                    eng::RectTransform::Create("Cell", page)->gameObject()->AddComponent<TaskLevel>());
            scroll->rectTransforms.emplace_back(page);
            scroll->itemscrolls.emplace_back(item);
        }
        root->gameObject()->SetActive(true);
        return scroll;
    }
    static int ActiveCells(const ItemScroll& page) {
        int n = 0;
        for (const auto& c : page.taskLevels) n += Visible(c.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(Pager, TheLastPageShowsTheLevelsLeftAndItsMarkerAfterThem) {
    Build(3, 17);
    ScrollOptimal* scroll = eng::FindFirstObjectByType<ScrollOptimal>(true);
    ASSERT_NE(scroll, nullptr);
    ItemScroll& last = *scroll->itemscrolls[2];
    // Page indexes count from 0 and the number shown counts from 1, so index 16 reads 17. Its
    // first level is 16 * 6 + 1 = 97.
    last.init(16, 17);
    EXPECT_EQ(ActiveCells(last), 4) << "levels 97 to 100";
    EXPECT_TRUE(Visible(last.rectComing.get()));
    EXPECT_EQ(last.rectComing->anchoredPosition(), eng::Vector2(0, -138));
    EXPECT_EQ(last.txt->text(), "17");
    // The same object now takes a full page. The two cells hidden before must come back and the
    // marker must go, since pages are reused.
    last.init(15, 17);
    EXPECT_EQ(ActiveCells(last), 6);
    EXPECT_FALSE(Visible(last.rectComing.get())) << "only the last page has it";
}

TEST_F(Pager, TheMarkerSitsAfterTheCellsShown) {
    // Cells stand two to a row and the marker takes the first row with no cell in it. One or two
    // cells put it at 176, three or four at -138. Six cells still leave a place and seven do not,
    // in which case the height is not checked.
    const struct {
        int shown;
        bool fits;
        float y;
    } cases[] = {{0, true, 492}, {1, true, 176}, {2, true, 176}, {3, true, -138},
                 {4, true, -138}, {5, true, -454}, {6, true, -454}, {7, false, 0}};
    for (const auto& c : cases) {
        float y = 0;
        EXPECT_EQ(ItemScroll::ComingPlace(c.shown, y), c.fits) << c.shown;
        if (c.fits) {
            EXPECT_FLOAT_EQ(y, c.y) << c.shown;
        }
    }
}

TEST_F(Pager, APageAskedForTheIndexItShowsIsLeftAlone) {
    ScrollOptimal* scroll = Build(3, 17);
    ItemScroll& first = *scroll->itemscrolls[0];
    ASSERT_EQ(first.index, 0);
    // A mark that a refill would overwrite with the page number. If it survives, the call did no
    // work.
    first.txt->SetText("changed");
    first.init(0, 17);
    EXPECT_EQ(first.txt->text(), "changed");
}

TEST_F(Pager, PagesFollowTheContentAndStopAtTheLastPage) {
    ScrollOptimal* scroll = Build(3, 17);
    EXPECT_FLOAT_EQ(scroll->maxWidthContent, 20 + 410 * 16 + 10 * 16 + 20);
    EXPECT_FLOAT_EQ(scroll->contents->sizeDelta().x, scroll->maxWidthContent);
    EXPECT_FLOAT_EQ(scroll->maxWidthItem, scroll->maxWidthContent - 20 - 420 * 2);
    // Pages are 410 wide with 10 between them, so one step is 420. The content is moved past five
    // steps and 7 more, which still counts as page 5. The three objects then show 5, 6 and 7, the
    // first placed at 20 + 2100 = 2120.
    scroll->contents->SetAnchoredPosition({-(20 + 420 * 5 + 7), 0});
    rt.StepFrame();
    EXPECT_EQ(scroll->itemscrolls[0]->index, 5);
    EXPECT_EQ(scroll->itemscrolls[2]->index, 7);
    EXPECT_FLOAT_EQ(scroll->rectTransforms[0]->anchoredPosition().x, 20 + 420 * 5);
    // Far beyond the end of the strip: the indexes must stop so that the last object shows 16.
    scroll->contents->SetAnchoredPosition({-100000, 0});
    rt.StepFrame();
    EXPECT_EQ(scroll->itemscrolls[2]->index, 16) << "the last page, not beyond";
    EXPECT_EQ(ActiveCells(*scroll->itemscrolls[2]), 4);
}

TEST_F(Pager, MorePagesThanAskedForAreHidden) {
    ScrollOptimal* scroll = Build(4, 2);
    // The list in use is cut to the two pages asked for, while the base list still reaches the
    // surplus ones so they can be hidden.
    EXPECT_EQ(scroll->rectTransforms.size(), 2u);
    EXPECT_FALSE(Visible(scroll->rectTransformBases[3].get()));
    rt.StepFrame();  // three page components, two rectangles in use: no overrun
    EXPECT_EQ(scroll->itemscrolls[1]->index, 1);
}

}  // namespace
}  // namespace menus
