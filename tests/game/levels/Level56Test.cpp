// Level 56 played by pointer: the plate and the cup cleared off, the soap
// and the polish painted over their stains, then the towel wipes both
// layers off and leaves, which wins the level.
#include <vector>

#include <gtest/gtest.h>

#include "game/core/EmojiControl.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kLayerSize{3.6f, 1.8f};
constexpr Vector2 kJuice{-0.32f, 2.9f}, kInk{-0.32f, -0.3f};

class Level56Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level56");
        rt.StepSeconds(1.1f);  // the layers are readied
    }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    void Rub(const char* tool, Vector2 at) {
        DragAlong(tool, Rows(at, kLayerSize, 0.5f, 0.6f, {.marginY = 0.3f}), 6);
        rt.StepSeconds(0.3f);
    }
    void ClearTheTable() {
        Tap("Plate");
        Tap("Cup");
    }
    // One towel pass over both layers.
    void WipeBoth() {
        std::vector<Vector2> path = Rows(kJuice, kLayerSize, 0.5f, 0.6f, {.marginY = 0.3f});
        const std::vector<Vector2> ink = Rows(kInk, kLayerSize, 0.5f, 0.6f, {.marginY = 0.3f});
        path.insert(path.end(), ink.begin(), ink.end());
        DragAlong("Towel", path, 6);
        rt.StepSeconds(0.3f);
    }
    // The winning input: the table cleared, both coats painted, the towel.
    void CleanTheTable() {
        ClearTheTable();
        Rub("Soap", kJuice);
        Rub("Polish", kInk);
        WipeBoth();
    }
    // The winning input, played as the level's player script: it waits for
    // the layers to be readied first.
    void WinningInput() {
        WaitForScene(1.1f);
        CleanTheTable();
        EXPECT_FALSE(Shown("Juice"));
        EXPECT_FALSE(Shown("Ink"));
        EXPECT_FALSE(Shown("SoapCoatLayer"));
        EXPECT_FALSE(Shown("PolishCoatLayer"));
        EXPECT_TRUE(Shown("JuiceShine"));
        EXPECT_TRUE(Shown("InkShine")) << "both layers finish on the one release";
        EXPECT_FALSE(Shown("Towel"));
        EXPECT_TRUE(Shown("Clean"));
        EXPECT_TRUE(Shown("TableGlow"));
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level56, Level56Play, WinningInput);

TEST_F(Level56Play, PaintingBothSpotsAndWipingThemOffWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level56");
    rt.StepSeconds(1.1f);
    EXPECT_NEAR(At("Flowers").x, 0, 1e-3f);
    EXPECT_FALSE(Shown("TableGlow"));
    EXPECT_TRUE(Shown("Sparkle")) << "the outro's second part";
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level56Play, BeforeTheTableIsClearedEveryToolGoesBackWithAWrongAction) {
    Tap("Plate");  // the cup is still there
    for (const char* tool : {"Soap", "Towel"}) {
        SCOPED_TRACE(tool);
        const Vector2 home = At(tool);
        ASSERT_FALSE(Angry());
        input.PressObject(tool);
        for (int f = 0; f < 6; ++f) input.MoveTo(kJuice);
        PlayInput();
        EXPECT_NEAR(At(tool).x, kJuice.x, 0.05f) << "it follows the finger";
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
        EXPECT_NEAR(At(tool).x, home.x, 1e-3f);
        EXPECT_NEAR(At(tool).y, home.y, 1e-3f);
        EXPECT_TRUE(Angry());
        EXPECT_NEAR(Rubbed("SoapCoat"), 1, 1e-4f) << "nothing painted";
        rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
    }
}

TEST_F(Level56Play, TheTowelLeavesALayerNoToolHasFinished) {
    ClearTheTable();
    Rub("Soap", kJuice);
    WipeBoth();
    EXPECT_FALSE(Shown("SoapCoatLayer"));
    EXPECT_TRUE(Shown("PolishCoatLayer")) << "still waiting for its polish";
    EXPECT_NEAR(Rubbed("PolishCoat"), 1, 1e-4f) << "the towel wiped nothing of it";
    EXPECT_TRUE(Shown("Towel"));
    EXPECT_EQ(level()->GetCountItem(), 1);
    Rub("Polish", kInk);
    WipeBoth();
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

}  // namespace
