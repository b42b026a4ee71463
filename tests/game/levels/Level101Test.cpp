// "Level101", the toy shelf, played with the pointer and the clock: each
// toy goes into its own outline; a miss leaves it where it was let go at
// its start order. The toys take the pointer also while a popup is up: a
// toy put in its place then closes the pause popup and counts, and under
// the skip popup its report waits until the popup is closed.
#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "game/ui/UIControl.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_SkipLevel.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kToys[] = {"Ball", "Block", "Egg", "Book"};

class Level101Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level101"); }
    int Order(const char* name) const { return rt.Get<eng::SpriteRenderer>(name)->sortingOrder(); }
    Popup_Pause* PausePopup() const {
        auto* popup = DialogManager::Instance ? DialogManager::Instance->GetDialog<Popup_Pause>() : nullptr;
        return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
    }

    // The winning input: every toy into its outline.
    void ShelveToys(int from = 0, int to = 4) {
        for (int i = from; i < to; ++i) DragTo(kToys[i], At(std::string(kToys[i]) + "Place"));
    }
    void WinningInput() {
        ShelveToys();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level101, Level101Play, WinningInput);

TEST_F(Level101Play, EveryToyOnTheShelfWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level101");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level101Play, AMissStaysWhereItWasLetGoAtItsStartOrder) {
    const int start = Order("Egg");
    const Vector2 miss{0, -1.0f};
    DragTo("Egg", At("BallPlace"));  // another toy's outline
    rt.StepSeconds(0.3f);
    DragTo("Egg", miss);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Egg"), miss), 0.05f);
    EXPECT_EQ(Order("Egg"), start);
    EXPECT_NEAR(rt.Find("Egg")->transform()->eulerAngles().z, 0.0f, 0.5f);
    EXPECT_EQ(level()->GetCountItem(), 4);
}

TEST_F(Level101Play, TheLastToyPutAwayUnderThePausePopupStillWins) {
    ShelveToys(0, 3);
    ASSERT_NE(UIControl::Instance, nullptr);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    ASSERT_NE(PausePopup(), nullptr);
    ASSERT_TRUE(PendingGame());

    DragTo("Book", At("BookPlace"));
    rt.StepSeconds(0.05f);
    EXPECT_LT(Vector2::Distance(At("Book"), At("BookPlace")), 0.5f) << "the toy takes the pointer under the popup";
    ASSERT_TRUE(PlayUntilWon(1)) << "the report closes the pause popup and counts";
    EXPECT_EQ(PausePopup(), nullptr);
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level101Play, TheLastToyPutAwayUnderTheSkipPopupCountsWhenItCloses) {
    ShelveToys(0, 3);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnNextLevel.get())).Release();
    PlayInput();
    rt.StepSeconds(0.2f);
    auto* skip = DialogManager::Instance->GetDialog<Popup_SkipLevel>();
    ASSERT_TRUE(skip && skip->gameObject()->activeSelf()) << "the skip popup is up";

    DragTo("Book", At("BookPlace"));
    rt.StepSeconds(0.5f);
    EXPECT_LT(Vector2::Distance(At("Book"), At("BookPlace")), 1e-3f) << "the toy takes the pointer under the popup";
    EXPECT_FALSE(level()->IsWon()) << "its report waits while the popup holds the level";
    input.PressScreen(levels_test::UiCentre(skip->btnClose.get())).Release();
    PlayInput();
    ASSERT_TRUE(PlayUntilWon(3)) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(4));
}

}  // namespace
