// "SPCLV14", soup from the garden, played with the pointer: each vegetable
// into the basin and out onto its place, then the carrot's slices into the
// pot once the knife has chopped it.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/SPCLV14/Join_LvlSp5.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

class SPCLV14Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(14); }
    void Drop(const std::string& name, Vector2 to) {
        input.PressObject(name).MoveTo({0, -3}).Wait(3).MoveTo(to).Wait(3).Release();
        PlayInput();
        rt.StepSeconds(0.5f);
    }
    void Wash(const std::string& name) { Drop(name, At("Basin")); }
    void Place(const std::string& name) { Drop(name, At(name + "Place")); }
    bool Washed(const std::string& name) { return rt.Get<ItemDrag_Clear_SP5>(name)->isClear; }
    float Line() { return rt.Get<eng::SpriteRenderer>("Carrot")->material()->GetFloat("Process"); }

    // ---- the winning input ----
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        WaitForScene(0.05f);
        for (const char* veg : {"Carrot", "Potato"}) {
            Wash(veg);
            Place(veg);
        }
        rt.StepSeconds(2.2f);  // the knife's three strokes
        Drop("Slices", At("PotTop"));
        EXPECT_TRUE(PlayUntilWon(level()->TimeDone + 2));
    }
};
PLAYER_SCRIPT(SPCLV14, SPCLV14Play, WinningInput);

TEST_F(SPCLV14Play, WashedPlacedChoppedAndPottedWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("SPCLV14");
    EXPECT_FALSE(Shown("Carrot")) << "the slices took the carrot's place";
    EXPECT_TRUE(Shown("Potato"));
    EXPECT_FALSE(Shown("Slices")) << "in the pot";
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
    EXPECT_GT(rt.Get<eng::SpriteRenderer>("Steam")->color().a, 0.9f) << "the steam rose";
}

TEST_F(SPCLV14Play, AMuddyVegetableGoesHomeFromTheBoardAndIsWashedOnlyInTheBasin) {
    rt.StepFrames(3);
    const Vector2 rest = At("Carrot");
    Place("Carrot");
    EXPECT_LT((At("Carrot") - rest).magnitude(), 1e-3f) << "muddy, it is not placed";
    EXPECT_FALSE(Washed("Carrot"));
    Wash("Carrot");
    EXPECT_TRUE(Washed("Carrot"));
    rt.StepSeconds(1.2f);
    EXPECT_LT(rt.Get<eng::SpriteRenderer>("CarrotMud")->color().a, 0.01f) << "the mud washes off";
    Place("Carrot");
    EXPECT_TRUE(rt.Get<ItemTarget_LvlSp5>("CarrotPlace")->isDone);
    EXPECT_EQ(StepManager::index, 0) << "the potato is still muddy";
    EXPECT_FALSE(Shown("SlicesReady"));
}

TEST_F(SPCLV14Play, TheKnifeChopsThreeTimesTheCutLineJumpingToEachStrokeThenTheSlicesShow) {
    rt.StepFrames(3);
    for (const char* veg : {"Carrot", "Potato"}) {
        Wash(veg);
        Place(veg);
    }
    ASSERT_EQ(StepManager::index, 1);
    const float chops[] = {At("Chop1").x, At("Chop2").x, At("Chop3").x};
    // Frame by frame up to the first stroke's bottom, where the line jumps;
    // the strokes follow each other every 0.5 s.
    for (int i = 0; i < 200 && std::abs(Line() - chops[0]) > 1e-3f; ++i) rt.StepFrames(1);
    ASSERT_NEAR(Line(), chops[0], 1e-3f) << "the line at the first stroke";
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Carrot")->material()->GetFloat("Arrow"), 0.0f);
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(Line(), chops[0], 1e-3f) << "it stays until the next stroke";
    EXPECT_TRUE(Shown("Carrot"));
    rt.StepSeconds(0.25f);
    EXPECT_NEAR(Line(), chops[1], 1e-3f) << "the line jumps to the second";
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(Line(), chops[2], 1e-3f) << "and to the third";
    EXPECT_FALSE(Shown("SlicesReady")) << "the knife is still on its way back";
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("SlicesReady"));
    EXPECT_TRUE(Shown("Slices"));
    EXPECT_FALSE(Shown("Carrot"));
    EXPECT_LT((At("Knife") - At("KnifeStart")).magnitude(), 1e-3f) << "the knife is back where it started";
}

}  // namespace
