// "Level5", the laundry bag, played with the pointer: the bag slides in a
// second after the start; each tap on it throws the next cloth out of its
// opening back to the cloth's place, touchable from then on; a tap while
// the pause popup is up throws nothing; the empty bag slides away. The
// clothes onto their hangers win.
#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"

namespace {

class Level5Play : public levels_test::LevelPlay {
protected:
    bool Out(const char* cloth) const { return rt.Get<eng::BoxCollider2D>(cloth)->enabled(); }
    float BagX() const { return Object("Bag")->transform()->position().x; }
    void TapUi(const eng::Component* element) {
        input.PressScreen(levels_test::UiCentre(element)).Release();
        PlayInput();
    }

    // The winning input.
    void EmptyTheBag() {
        rt.StepSeconds(2.2f);  // the bag arrives
        for (int i = 0; i < 3; ++i) {
            Tap("Bag");
            rt.StepSeconds(0.6f);  // the cloth lands
        }
    }
    void HangUpTheClothes() {
        for (const char* cloth : {"Shirt", "Dress", "Socks"}) DragOnto(cloth, std::string(cloth) + "Hanger");
    }
    // The winning input, played as the level's player script: from the
    // bag's arrival on, each tap throwing the next cloth.
    void WinningInput() {
        WaitForScene(2.2f);
        EXPECT_NEAR(BagX(), 0, 1e-3f);
        for (const char* cloth : {"Shirt", "Dress", "Socks"}) EXPECT_FALSE(Out(cloth)) << cloth;
        const eng::Vector2 place = At("Shirt");

        Tap("Bag");
        EXPECT_TRUE(Out("Shirt")) << "the front cloth first";
        EXPECT_FALSE(Out("Dress"));
        rt.StepFrames(2);
        EXPECT_GT(std::abs(At("Shirt").y - place.y), 1) << "it starts at the bag's opening";
        rt.StepSeconds(0.6f);
        EXPECT_NEAR(At("Shirt").x, place.x, 1e-3f);
        EXPECT_NEAR(At("Shirt").y, place.y, 1e-3f);
        EXPECT_NEAR(Object("Shirt")->transform()->eulerAngles().z, 20, 0.01f) << "back at its angle";

        Tap("Bag");
        EXPECT_TRUE(Out("Dress"));
        Tap("Bag");
        EXPECT_TRUE(Out("Socks"));
        rt.StepSeconds(1.1f);
        EXPECT_NEAR(BagX(), 14.5f, 1e-3f) << "empty, it slides away";

        HangUpTheClothes();
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level5, Level5Play, WinningInput);

TEST_F(Level5Play, EachTapThrowsTheNextClothAndTheHungClothesWin) {
    StartLevelWithHints("Level5");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_LT(BagX(), -10) << "waiting out of view";
    PlayWinningInput("Level5");
    KeepPicture("Level5_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level5Play, ATapWhileThePausePopupIsUpThrowsNothing) {
    StartLevel("Level5");
    rt.StepSeconds(2.2f);  // the bag arrives
    Tap("Bag");
    EXPECT_TRUE(Out("Shirt"));
    rt.StepSeconds(0.6f);

    ASSERT_NE(UIControl::Instance, nullptr);
    TapUi(UIControl::Instance->btnHome.get());
    rt.StepSeconds(0.6f);
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());
    Tap("Bag");
    EXPECT_FALSE(Out("Dress")) << "the pause popup is up";
    TapUi(pause->btnClose.get());
    rt.StepSeconds(0.6f);

    Tap("Bag");
    EXPECT_TRUE(Out("Dress")) << "the next tap after the popup closed throws";
}

TEST_F(Level5Play, TheWholeRoadWithTheWinningInput) {
    StartLevel("Level5");
    EmptyTheBag();
    HangUpTheClothes();
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

}  // namespace
