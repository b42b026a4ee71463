// "Level74", the spilt nails, played with the pointer: the magnet's tip
// held by each nail in turn, then the lid onto the box.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/step_drag/Level74/ItemDrag_Level_74.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kTip = 1.0f;     // the magnet's collecting point above the finger
constexpr int kNearFrames = 34;  // a nail needs half a second of drag events

class Level74Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level74"); }

    static std::string Nail(int i) { return "Nail" + std::to_string(i); }
    Level_74_Item* Item(int i) { return rt.Get<Level_74_Item>(Nail(i)); }
    // Drag events every frame with the tip at `at` (small moves keep them coming).
    void HoverTip(Vector2 at, int frames) {
        for (int f = 0; f < frames; ++f) input.MoveTo(at - Vector2{0, kTip} + Vector2{f % 2 ? 0.01f : -0.01f, 0});
    }
    void CollectAll() {
        input.PressObject("Magnet");
        for (int i = 1; i <= 4; ++i) HoverTip(At(Nail(i)), kNearFrames);
        input.Release();
        PlayInput();
    }

    // The winning input: every nail onto the magnet, then the lid on.
    void WinningInput() {
        WaitForScene(0.05f);
        CollectAll();
        input.PressObject("Lid").MoveTo({0, 0}).Wait(3).MoveTo(At("NailBoxTop")).Wait(2).Release();
        PlayInput();
        EXPECT_TRUE(Shown("LidOn"));
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level74, Level74Play, WinningInput);

TEST_F(Level74Play, TheNailsOntoTheMagnetThenTheLidWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level74");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(rt.Find(Nail(i))->transform()->parent(), rt.Find("Magnet")->transform()) << Nail(i) << " rides the magnet";
}

TEST_F(Level74Play, NearnessAddsUpOverPassesAndTheLastNailFinishesTheHeldMagnet) {
    rt.StepFrames(3);
    input.PressObject("Magnet");
    HoverTip(At("Nail1"), 18);
    HoverTip({0, 0}, 5);  // away: the time spent stays spent
    PlayInput();
    EXPECT_FALSE(Item(1)->isDone);
    EXPECT_LT(Item(1)->time, 0.25f);
    HoverTip(At("Nail1"), 14);
    PlayInput();
    EXPECT_TRUE(Item(1)->isDone) << "0.3 s, then the rest";
    for (int i = 2; i <= 4; ++i) HoverTip(At(Nail(i)), kNearFrames);
    PlayInput();
    EXPECT_TRUE(rt.Get<ItemDrag_Level_74>("Magnet")->isDone) << "finished while held";
    EXPECT_FALSE(rt.Get<eng::Collider2D>("Magnet")->enabled());
    EXPECT_EQ(StepManager::index, 1);
    input.Release();
    PlayInput();
}

TEST_F(Level74Play, ANailThreeUnitsAwayIsNotDrawnInAndTheMagnetStaysWhereLetGo) {
    rt.StepFrames(3);
    const Vector2 nail = At("Nail1");
    input.PressObject("Magnet");
    HoverTip(nail + Vector2{3.02f, 0}, kNearFrames);
    input.Release();
    PlayInput();
    EXPECT_FALSE(Item(1)->isDone);
    EXPECT_NEAR(Item(1)->time, 0.5f, 1e-4f) << "not even a tick";
    EXPECT_LT((At("Magnet") - (nail + Vector2{3.0f, -kTip})).magnitude(), 0.1f) << "left where let go";
}

TEST_F(Level74Play, TheLidOutOfTurnGoesHome) {
    rt.StepFrames(3);
    const Vector2 rest = At("Lid");
    input.PressObject("Lid").MoveTo({0, 0}).Wait(3).MoveTo(At("NailBoxTop")).Wait(2).Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("LidOn"));
    EXPECT_LT((At("Lid") - rest).magnitude(), 1e-3f);
}

}  // namespace
