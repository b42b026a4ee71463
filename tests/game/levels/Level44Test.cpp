// "Level44", the calculator, played with the pointer and the clock: each
// button rides one unit above the finger onto its place; one let go off
// its place stays there, upright; the buttons take the finger even with a
// popup open; a second after the last is in the outro shows, its clip ends
// the level.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kKeys[] = {"Key1", "Key2", "Key3", "KeyPlus", "KeyMinus", "KeyEquals"};

class Level44Play : public LevelPlay {
protected:
    void Carry(const std::string& item, Vector2 to) { DragTo(item, {to.x, to.y - 1}); }

    // The winning input: every button onto its place.
    void PlaceButtons() {
        for (const char* key : kKeys) {
            Carry(key, At(std::string(key) + "Place"));
            rt.StepSeconds(0.25f);
        }
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        PlaceButtons();
        for (const char* key : kKeys)
            EXPECT_LT(Vector2::Distance(At(key), At(std::string(key) + "Place")), 1e-3f) << key;
        EXPECT_EQ(level()->GetCountItem(), 1);
        rt.StepSeconds(0.7f);  // the last button was let go 0.25 s ago
        EXPECT_FALSE(Shown("CalculatorOutro"));
        rt.StepSeconds(0.1f);
        EXPECT_TRUE(Shown("CalculatorOutro")) << "the outro a second after the last button";
        EXPECT_TRUE(PlayUntilWon(2)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level44, Level44Play, WinningInput);

TEST_F(Level44Play, TheButtonsGoOnAndTheOutroEndsTheLevel) {
    StartLevelWithHints("Level44");
    EXPECT_FALSE(Shown("CalculatorOutro"));
    EXPECT_EQ(level()->GetCountItem(), 7) << "six buttons and the calculator";

    Carry("Key1", {0, -1.0f});
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Key1"), {0, -1.0f}), 0.01f) << "a miss stays where it was let go";
    EXPECT_NEAR(Object("Key1")->transform()->eulerAngles().z, 0.0f, 0.5f) << "upright, as its press turned it";

    PlayWinningInput("Level44");
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

}  // namespace
