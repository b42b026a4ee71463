// A new player's road through the game's own start: the boot drops straight
// into "Level1" with the HUD's countdown running; the level is won with the
// pointer, and the win popup's Next leads through the wipe to "Level2".
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/UIControl.h"
#include "LevelPlay.h"
#include "Road.h"

namespace {

class NewPlayerRoad : public levels_test::LevelPlay {
protected:
    // Presses and releases the pointer on the centre of a UI element.
    void TapUi(const eng::Component* element) { levels_test::Road(rt, input).TapUi(element); }
};

TEST_F(NewPlayerRoad, TheBootEntersLevel1AndItsWinLeadsOnToLevel2) {
    // The game's own start, as a first launch: no fixture boot.
    ASSERT_TRUE(rt.LoadScene("Boot"));
    ASSERT_TRUE(rt.StepUntil([&] { return rt.ActiveSceneName() == "Level1" && IsGamePlay(); }, 15 * 60))
        << "the first launch ends in " << rt.ActiveSceneName();
    UIControl* hud = UIControl::Instance.get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->gameObject()->activeInHierarchy()) << "the HUD shows over the level";

    DragOnto("Shirt", "SlotShirt");
    const std::string before = hud->txtTimePlay->text();
    rt.StepSeconds(2.1f);
    EXPECT_NE(hud->txtTimePlay->text(), before) << "the countdown runs once the player has touched";
    for (const char* item : {"Camera", "Shoes", "Book"}) DragOnto(item, "Slot" + std::string(item));
    ASSERT_TRUE(PlayUntilWon(2));

    ASSERT_TRUE(rt.StepUntil([&] { return WinPopup() != nullptr; }, 10 * 60));
    rt.StepSeconds(2);  // the reward's fly-in
    TapUi(WinPopup()->btnNextLevel.get());
    EXPECT_TRUE(rt.StepUntil([&] { return rt.ActiveSceneName() == "Level2" && IsGamePlay(); }, 15 * 60))
        << "Next ends in " << rt.ActiveSceneName();
}

}  // namespace
