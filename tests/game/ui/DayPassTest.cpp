// The offers left on the home screen, worked by taps: the day pass from the
// home's unlock-all button and from the numbered offer, its count and its
// two layouts, every cell open once three ads are watched; and the offer of
// a locked special level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuPopupsFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_OfferUnlock.h"
#include "game/ui/Popup_OfferUnlockSPC.h"
#include "game/ui/Popup_UnlockAllLevelOnDay.h"
#include "game/ui/TaskLevel.h"
#include "game/ui/TaskMainMenu.h"
#include "game/ui/UIMainMenu.h"

using eng::PlayerPrefs;

namespace menus {
namespace {

// Drives the home screen's unlock offers by taps and checks what the player sees, what is saved
// and which events are posted. AtHome boots a small four-row list, and the finders then pick cells
// out of the pooled rows. A tap on a watch button leaves a pending request in the fixture's ads,
// which Watch answers as earned or not. The day count in GameConfig::Data links the parts: the
// popup shows it and the cells open once it reaches 3.
constexpr int kStarsNeeded = 1000;

class DayPass : public MenuPopups {
protected:
    // At home with a list from the top of a special row and three rows of
    // numbered levels; the special level needs more stars than the player
    // has, so nothing is open but level 1.
    void AtHome() {
        // The counts, thresholds, model and saved level are in place before CallStart, which
        // builds the list from them.
        Boot();
        ScriptAds();
        LevelManager* lm = LevelManager::Instance.get();
        lm->CountMaxLevel = 6;
        lm->CountMaxLevelSPC = 1;
        lm->numberStarLevelSPCs = {kStarsNeeded};
        home().SetModel(LevelModel{{{true, 1, 0}, {false, 1, 2}, {false, 3, 4}, {false, 5, 6}}});
        // Keys count from 0, so Level0 is level 1, and the value 1 means open but not won.
        PlayerPrefs::SetInt("Level0", 1);
        UIControl::Instance->OnHide();
        home().CallStart();
        rt.StepFrame();
        // CallStart scrolls to the chosen level, so the content goes back to the top and
        // UpdateScroll binds the pool again from row 0.
        home().rectContent->SetAnchoredPosition({home().rectContent->anchoredPosition().x, 0});
        home().UpdateScroll();
        rt.StepFrame();
    }
    UIMainMenu& home() { return *UIMainMenu::Instance; }
    // The cells the pool shows now.
    std::vector<const LevelCell*> Cells() {
        std::vector<const LevelCell*> cells;
        for (const auto& row : home().taskMainMenus) {
            // A hidden pooled row can hold cells that are still active themselves, so the row is
            // tested before its cells.
            if (!Visible(row.get())) continue;
            for (const LevelCell* cell : {static_cast<const LevelCell*>(row->rectSPC.get()),
                                          static_cast<const LevelCell*>(row->rectLV1.get()),
                                          static_cast<const LevelCell*>(row->rectLV2.get())})
                if (Visible(cell)) cells.push_back(cell);
        }
        return cells;
    }
    int OpenCells() {
        int n = 0;
        for (const LevelCell* cell : Cells()) n += cell->IsOpen() ? 1 : 0;
        return n;
    }
    const TaskLevelSPC* FirstSpecialCell() {
        for (const auto& row : home().taskMainMenus)
            if (Visible(row.get()) && Visible(row->rectSPC.get())) return row->rectSPC.get();
        return nullptr;
    }
    const TaskLevel* FirstLockedNumberedCell() {
        // Rows and cells are searched in list order; with just level 1 open the result is level 2.
        for (const auto& row : home().taskMainMenus)
            for (const TaskLevel* cell : {row->rectLV1.get(), row->rectLV2.get()})
                if (Visible(row.get()) && Visible(cell) && !cell->IsOpen()) return cell;
        return nullptr;
    }
    Popup_UnlockAllLevelOnDay* OpenFromHome() {
        TapUi(eng::GameObject::Find("btnUnlock")->transform());
        return Shown<Popup_UnlockAllLevelOnDay>();
    }
    // Answers the newest request at once, so the count and the popup have changed when this
    // returns. The ASSERT leaves this helper, not the calling test.
    void Watch(Popup_UnlockAllLevelOnDay* pass, bool earned) {
        TapUi(pass->btnAds.get());
        ASSERT_FALSE(ads.empty());
        ads.back().answer(earned);
    }
};

TEST_F(DayPass, TheHomeButtonOpensItAtZeroOfThreeAndTheNoticeGoes) {
    AtHome();
    EXPECT_TRUE(Visible(home().rectNoticeUnlock.get()));
    Popup_UnlockAllLevelOnDay* pass = OpenFromHome();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->txtCount->text(), "(0/3)");
    EXPECT_TRUE(Visible(pass->rectAds.get()));
    EXPECT_EQ(pass->rectSkip->anchoredPosition(), Popup_UnlockAllLevelOnDay::kSkipBeside);
    // Opening the popup saves that the notice was seen, which is what takes it off the home
    // screen.
    EXPECT_EQ(PlayerPrefs::GetInt(UIMainMenu::kNoticeUnlock), 1);
    EXPECT_FALSE(Visible(home().rectNoticeUnlock.get()));
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "unlockalllevel"), 1);
    EXPECT_EQ(Value(Events("click_icon_shortcut").back(), "placement"), "home");
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_unlockalllevel"), 1);
}

TEST_F(DayPass, ThreeAdsInADayOpenEveryCellAndTheLastHidesTheWatchButton) {
    AtHome();
    // Four rows hold at most 7 cells: one special and six numbered.
    const int cells = static_cast<int>(Cells().size());
    ASSERT_GT(cells, 2);
    ASSERT_LT(OpenCells(), cells) << "locked cells to begin with";
    Popup_UnlockAllLevelOnDay* pass = OpenFromHome();
    ASSERT_NE(pass, nullptr);

    const std::vector<std::string> counts = {"(1/3)", "(2/3)", "(3/3)"};
    // Ad i makes the count i + 1. After the first and second the watch button stays with skip
    // beside it; after the third it goes and skip moves to its place alone.
    for (int i = 0; i < 3; ++i) {
        Watch(pass, true);
        EXPECT_EQ(GameConfig::Data.CountUnlockAllLevelInDay, i + 1);
        EXPECT_EQ(pass->txtCount->text(), counts[static_cast<size_t>(i)]);
        const bool last = i == 2;
        EXPECT_EQ(Visible(pass->rectAds.get()), !last) << "after ad " << i + 1;
        EXPECT_EQ(pass->rectSkip->anchoredPosition(),
                  last ? Popup_UnlockAllLevelOnDay::kSkipAlone : Popup_UnlockAllLevelOnDay::kSkipBeside);
        // The cells are read again after each ad without a scroll or a restart, so the popup
        // itself must refresh the list behind it.
        if (!last) EXPECT_LT(OpenCells(), cells) << "two ads do not open the levels";
    }
    EXPECT_EQ(OpenCells(), cells) << "every cell shows open for the rest of the day";
    ASSERT_EQ(ads.size(), 3u);
    EXPECT_EQ(ads[0].log->placement, "out_of_time");
    EXPECT_EQ(ads[0].log->item_type, "revive");
    // One click event for each tap on the watch button.
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_unlock"), 3);

    TapUi(pass->btnSkip.get());
    LetHide();
    EXPECT_EQ(Shown<Popup_UnlockAllLevelOnDay>(), nullptr);
    EXPECT_EQ(CountEvents("show_ui", "name", "unlockalllevel"), 1) << "the closing show-UI";
    EXPECT_EQ(CountEvents("app_spent_time", "name", "unlockalllevel"), 1);
    EXPECT_EQ(CountEvents("complete_scene_time", "placement", "unlockalllevel"), 1);
}

TEST_F(DayPass, AnAdNotWatchedToTheEndCountsNothing) {
    AtHome();
    Popup_UnlockAllLevelOnDay* pass = OpenFromHome();
    ASSERT_NE(pass, nullptr);
    // The request was made but answered as not earned, so the count, the label and the button stay
    // as they were.
    Watch(pass, false);
    EXPECT_EQ(GameConfig::Data.CountUnlockAllLevelInDay, 0);
    EXPECT_EQ(pass->txtCount->text(), "(0/3)");
    EXPECT_TRUE(Visible(pass->rectAds.get()));
}

TEST_F(DayPass, ReopenedWithThePassActiveItShowsOnlyTheCloseButtonInTheMiddle) {
    AtHome();
    // Set before opening, because the popup picks its layout from the count as it opens.
    GameConfig::Data.CountUnlockAllLevelInDay = 3;
    Popup_UnlockAllLevelOnDay* pass = OpenFromHome();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->txtCount->text(), "(3/3)");
    EXPECT_FALSE(Visible(pass->rectAds.get()));
    EXPECT_EQ(pass->rectSkip->anchoredPosition(), Popup_UnlockAllLevelOnDay::kSkipAlone);
}

TEST_F(DayPass, TheNumberedOfferLeadsOnToTheDayPassOverIt) {
    AtHome();
    const TaskLevel* cell = FirstLockedNumberedCell();
    ASSERT_NE(cell, nullptr);
    TapUi(cell);
    Popup_OfferUnlock* offer = Shown<Popup_OfferUnlock>();
    ASSERT_NE(offer, nullptr);
    TapUi(offer->btnUnlock.get());
    EXPECT_NE(Shown<Popup_UnlockAllLevelOnDay>(), nullptr);
    EXPECT_EQ(Shown<Popup_OfferUnlock>(), offer) << "the offer stays beneath";
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "unlockalllevel"), 1);
    // The same popup reports where it was opened from: unlock_level here, home when the home's own
    // button is used.
    EXPECT_EQ(Value(Events("click_icon_shortcut").back(), "placement"), "unlock_level");
}

TEST_F(DayPass, ALockedSpecialCellOpensItsOfferWithTheStarsItNeeds) {
    AtHome();
    const TaskLevelSPC* cell = FirstSpecialCell();
    ASSERT_NE(cell, nullptr);
    // The threshold of 1000 stars keeps it locked; with an open cell the tap would start the level
    // instead.
    ASSERT_FALSE(cell->IsOpen());
    TapUi(cell);
    Popup_OfferUnlockSPC* offer = Shown<Popup_OfferUnlockSPC>();
    ASSERT_NE(offer, nullptr);
    // IndexLevel counts from 0 while the label counts from 1, so index 0 reads 1.
    EXPECT_EQ(offer->txtLevel->text(), std::to_string(cell->IndexLevel + 1));
    EXPECT_EQ(offer->txtStar->text(), std::to_string(kStarsNeeded));
    // The offer shows the very sprite of the tapped cell, not a second copy.
    EXPECT_EQ(offer->img->sprite, cell->imgThumb->sprite);
    EXPECT_TRUE(ads.empty()) << "no ad for a special level";
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_offerunlockspecial"), 1);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "select_level"), 1);
    TapUi(offer->btnClose.get());
    LetHide();
    EXPECT_EQ(Shown<Popup_OfferUnlockSPC>(), nullptr);
    EXPECT_EQ(CountEvents("app_spent_time", "name", "offerunlockspecial"), 1);
}

}  // namespace
}  // namespace menus
