// "SPCLV4", the steak sandwich, played with the pointer: the egg into the
// pan, the steak and then the tomato onto the board for their knives, the
// sauce over the bread's marks, the three fillings onto the bread, and,
// once the cheese has melted on, the top of the bread.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

// Seconds one knife pass takes. The waits below are written as shares of it, so they must follow
// if the level's cutting speed changes.
constexpr float kPass = 0.6f;
// How far above a mark the bottle is held, added to the mark's y so that the sauce comes out on
// the mark and not above it.
constexpr float kSauceTip = 1.1f;
// Seconds a mark takes to give way to its dab; the sauce test waits this plus 0.2, so 0.5 s.
constexpr float kSauceFade = 0.3f;

// Drop and Sauce play whole gestures, while Line, Alpha and Drawn read how far a picture has got.
// Items reach the shelf only as earlier steps finish, so a test has to keep the order egg, steak,
// tomato and leave time for the cutting in between.
class SPCLV4Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(4); }
    void Drop(const std::string& name, Vector2 to) {
        input.PressObject(name).MoveTo({0, -3.8f}).Wait(3).MoveTo(to).Wait(3).Release();
        PlayInput();
    }
    // All the marks are visited in a single hold, with the release at {0, -4.2}, clear of the
    // bread. A second call is a fresh press, which is how the let-go case is played.
    void Sauce(std::initializer_list<int> marks) {
        input.PressObject("Sauce").MoveTo({0, -4.2f}).Wait(3);
        for (int i : marks) input.MoveTo(At("SauceSpot" + std::to_string(i)) + Vector2{0, kSauceTip}).Wait(3);
        input.MoveTo({0, -4.2f}).Wait(2).Release();
        PlayInput();
    }
    // The unit of "Process" depends on the picture: the oil and the juices run from 0 to 1, while
    // the lengthwise, half and quarter lines hold an x position that is compared with the knife's.
    float Line(const std::string& name) { return rt.Get<eng::SpriteRenderer>(name)->material()->GetFloat("Process"); }
    // Reads the alpha of the material's colour, not the renderer's own colour.
    float Alpha(const std::string& name) { return rt.Get<eng::SpriteRenderer>(name)->material()->color().a; }
    // A dab's object being active is not enough, since its renderer can still be switched off, so
    // both are asked.
    bool Drawn(const std::string& name) { return Shown(name) && rt.Get<eng::SpriteRenderer>(name)->enabled(); }
    void FryAndCutTheSteak() {
        WaitForScene(0.05f);
        Drop("Egg", At("PanSpot"));
        Drop("Steak", At("BoardSpot"));
        // Three passes of 0.6 s and a margin of 0.2 s make 2 s, after which the tomato is on the
        // shelf.
        rt.StepSeconds(3 * kPass + 0.2f);  // the steak's three knife passes
    }

    // ---- the winning input ----
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        KeepPicture("SPCLV4_start");
        FryAndCutTheSteak();
        KeepPicture("SPCLV4_steak_cut");
        Drop("Tomato", At("TomatoSpot"));
        rt.StepSeconds(0.8f * kPass);
        KeepPicture("SPCLV4_tomato_cutting");
        // The sauce goes on while the tomato is still being cut; the two jobs run side by side.
        Sauce({1, 2, 3});
        rt.StepSeconds(2 * kPass + 1.2f);  // the tomato's passes and its pieces fading in
        KeepPicture("SPCLV4_ready");
        Drop("Slices", At("SteakPlace"));
        Drop("TomatoPieces", At("TomatoPlace"));
        Drop("FriedEgg", At("EggPlace"));
        // The top of the bread reaches the shelf only after the last cheese slice, so a shorter
        // wait would leave the next drop nothing to press.
        rt.StepSeconds(1.1f);  // the cheese melts on, slice by slice
        KeepPicture("SPCLV4_cheese");
        Drop("TopBread", At("SandwichTop"));
        EXPECT_TRUE(PlayUntilWon(level()->TimeDone + 2));
    }
};
PLAYER_SCRIPT(SPCLV4, SPCLV4Play, WinningInput);

TEST_F(SPCLV4Play, FriedCutSaucedStackedAndClosedWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("SPCLV4");
    for (const char* laid : {"SlicesOnBread", "TomatoPiecesOnBread", "FriedEggOnBread", "SandwichLid"})
        EXPECT_TRUE(Shown(laid)) << laid;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(Alpha("Cheese" + std::to_string(i)), 1, 0.01f) << "cheese " << i << " melted on";
        EXPECT_TRUE(Drawn("SauceDab" + std::to_string(i)));
    }
    EXPECT_FALSE(Shown("SteakOnBoard"));
    EXPECT_FALSE(Shown("Sauce")) << "the bottle is put away once the fillings are on";
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(SPCLV4Play, TheOilFillsThePanAndTheDroppedEggCracksInTurnThenFries) {
    rt.StepFrames(2);
    EXPECT_LT(Line("PanOil"), 0.1f) << "the pan starts empty";
    EXPECT_FALSE(Shown("Steak")) << "only the egg waits on the shelf";
    Drop("Egg", At("PanSpot"));
    ASSERT_TRUE(Shown("EggCracked"));
    EXPECT_FALSE(Shown("EggOpening"));
    EXPECT_TRUE(Shown("Steak")) << "the next item comes to the shelf";
    // The checks fall 0.25, 0.45, 0.7 and 0.85 s after the drop, which fits pictures 0.2 s apart
    // with the last one held for 0.4 s.
    rt.StepSeconds(0.25f);
    EXPECT_FALSE(Shown("EggCracked")) << "one picture at a time";
    EXPECT_TRUE(Shown("EggOpening"));
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Shown("EggOpen"));
    rt.StepSeconds(0.25f);
    EXPECT_FALSE(Shown("FriedEgg")) << "the last picture holds for two frames' waits";
    rt.StepSeconds(0.15f);
    EXPECT_TRUE(Shown("FriedEgg"));
    EXPECT_GT(Alpha("ShellLeft"), 0.5f) << "the shells fade out from there";
    rt.StepSeconds(1.05f);
    EXPECT_LT(Alpha("ShellLeft"), 0.01f);
    EXPECT_LT(Alpha("RawEgg"), 0.01f);
    // The oil has been filling since the scene began, independently of the egg, so the 2.2 s
    // waited since the drop already cover its two seconds.
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(Line("PanOil"), 1, 1e-3f) << "the oil filled in its two seconds";
}

TEST_F(SPCLV4Play, TheFirstKnifeShowsItsSlicesInTurnThenTheSecondMakesTwoPassesAndTheSlicesAreReady) {
    WaitForScene(0.05f);
    Drop("Egg", At("PanSpot"));
    EXPECT_FALSE(Shown("SteakCut"));
    Drop("Steak", At("BoardSpot"));
    ASSERT_TRUE(Shown("SteakCut"));
    EXPECT_TRUE(Shown("KnifeAcross"));
    EXPECT_FALSE(Shown("CutAcross1"));
    // Slice i shows from a fifth of the pass times i + 1.
    rt.StepSeconds(0.25f * kPass);
    // Here i counts from 0 while the names count from 1: CutAcross1 is due at 0.2 of the pass and
    // CutAcross2 at 0.4, so 0.25 lies between them.
    EXPECT_TRUE(Shown("CutAcross1"));
    EXPECT_FALSE(Shown("CutAcross2"));
    EXPECT_NEAR(Line("SteakJuice"), 0.25f, 0.1f) << "the cut line follows the pass";
    rt.StepSeconds(0.4f * kPass);
    // Now at 0.65 of the pass, past the third slice's 0.6 and short of the fourth's 0.8.
    EXPECT_TRUE(Shown("CutAcross3"));
    EXPECT_FALSE(Shown("CutAcross4"));
    rt.StepSeconds(0.45f * kPass);
    EXPECT_TRUE(Shown("CutAcross4")) << "every slice shows at the pass's end";
    EXPECT_FALSE(Shown("KnifeAcross"));
    EXPECT_TRUE(Shown("KnifeAlong")) << "the second knife takes over";
    // The waits add up to 1.6 passes, the middle of the second knife's first run; one more pass
    // below gives 2.6, the middle of its second.
    rt.StepSeconds(0.5f * kPass);
    EXPECT_NEAR(Line("CutAlong1"), At("KnifeAlong").x, 0.2f) << "the first lengthwise line is drawn behind the knife";
    // A line not yet begun holds an x well to the left of its own picture, hence the comparison
    // with the centre minus 1.
    EXPECT_LT(Line("CutAlong2"), At("CutAlong2").x - 1) << "the second waits for the other pass";
    EXPECT_FALSE(Shown("SlicesReady"));
    rt.StepSeconds(kPass);
    EXPECT_TRUE(Shown("KnifeAlong")) << "its second pass";
    EXPECT_NEAR(Line("CutAlong2"), At("KnifeAlong").x, 0.2f);
    EXPECT_FALSE(Shown("SlicesReady"));
    EXPECT_FALSE(Shown("Tomato")) << "the tomato waits for the board";
    rt.StepSeconds(0.6f * kPass);
    EXPECT_FALSE(Shown("KnifeAlong"));
    EXPECT_TRUE(Shown("Slices"));
    EXPECT_TRUE(Shown("Tomato"));
    EXPECT_FALSE(Shown("SteakOnBoard"));
    EXPECT_EQ(StepManager::index, 2);
}

TEST_F(SPCLV4Play, TheTomatoKnifeSlicesThenHalvesAndQuartersAndThePiecesFadeIn) {
    FryAndCutTheSteak();
    Drop("Tomato", At("TomatoSpot"));
    ASSERT_TRUE(Shown("TomatoWhole"));
    EXPECT_FALSE(Shown("Tomato"));
    rt.StepSeconds(0.3f * kPass);
    EXPECT_TRUE(Shown("TomatoSlice1"));
    EXPECT_FALSE(Shown("TomatoSlice2"));
    EXPECT_NEAR(Line("TomatoJuice"), 0.3f, 0.1f);
    // 1.05 passes in all, just into the halving, so both the end of the slicing and the start of
    // the next cut can be seen.
    rt.StepSeconds(0.75f * kPass);
    EXPECT_TRUE(Shown("TomatoSlice4"));
    EXPECT_FALSE(Shown("TomatoWhole")) << "the whole tomato gives way to its slices";
    EXPECT_TRUE(Shown("TomatoRounds"));
    EXPECT_TRUE(Shown("TomatoHalving"));
    EXPECT_NEAR(Line("TomatoJuice"), 1, 1e-4f);
    rt.StepSeconds(0.5f * kPass);
    // Both half lines grow in the same pass, unlike the steak's two lengthwise lines, which take
    // one pass each.
    EXPECT_NEAR(Line("HalfLine1"), At("TomatoBlade").x, 0.2f);
    EXPECT_NEAR(Line("HalfLine2"), At("TomatoBlade").x, 0.2f);
    EXPECT_LT(Line("QuarterLine1"), At("TomatoSpot").x - 1) << "the quarters wait for the last pass";
    rt.StepSeconds(kPass);
    EXPECT_FALSE(Shown("TomatoHalving"));
    EXPECT_TRUE(Shown("TomatoQuartering"));
    EXPECT_NEAR(Line("QuarterLine1"), At("TomatoBlade").x, 0.2f);
    EXPECT_TRUE(Shown("TomatoStalk"));
    rt.StepSeconds(0.6f * kPass);
    EXPECT_FALSE(Shown("TomatoBlade"));
    EXPECT_FALSE(Shown("TomatoRounds"));
    EXPECT_FALSE(Shown("TomatoQuartering"));
    EXPECT_FALSE(Shown("TomatoStalk"));
    EXPECT_TRUE(Shown("TomatoSeeds"));
    ASSERT_TRUE(Shown("TomatoPieces"));
    rt.StepSeconds(0.5f);
    // A cross-fade: the pieces come in as the slices' lines go out.
    EXPECT_GT(Alpha("TomatoPieces"), 0.2f);
    EXPECT_LT(Alpha("TomatoPieces"), 0.95f);
    // The two fades start together and last equally long, so the alphas add up to 1 at any moment,
    // say 0.55 and 0.45; a late start of either would break the sum.
    EXPECT_NEAR(Alpha("TomatoPieces") + Alpha("TomatoSlice1"), 1, 0.01f);
    rt.StepSeconds(0.6f);
    EXPECT_NEAR(Alpha("TomatoPieces"), 1, 1e-3f);
    EXPECT_LT(Alpha("TomatoJuice"), 0.01f);
}

TEST_F(SPCLV4Play, TheSauceIsDoneOnlyWhenEveryMarkHasItsDabAndKeepsWorkingAfterALetGo) {
    FryAndCutTheSteak();
    Drop("Tomato", At("TomatoSpot"));
    ASSERT_TRUE(Shown("Sauce"));
    EXPECT_FALSE(Drawn("SauceDab1"));
    Sauce({1, 2});
    rt.StepSeconds(kSauceFade + 0.2f);
    EXPECT_TRUE(Drawn("SauceDab1"));
    EXPECT_NEAR(Alpha("SauceDab2"), 1, 0.01f);
    EXPECT_FALSE(Shown("SauceMark1")) << "a mark fades and goes once its sauce is on";
    EXPECT_TRUE(Shown("SauceMark3"));
    EXPECT_FALSE(Drawn("SauceDab3"));
    EXPECT_EQ(StepManager::index, 3) << "two marks of three do not finish the sauce";
    // Only the missing mark is visited, so the step can finish only if the first two dabs still
    // count.
    Sauce({3});
    rt.StepSeconds(kSauceFade + 0.2f);
    EXPECT_TRUE(Drawn("SauceDab3"));
    EXPECT_EQ(StepManager::index, 4);
}

TEST_F(SPCLV4Play, NothingIsTakenFromTheBoardOrThePanBeforeItIsReadyAndTheTopWaitsForTheCheese) {
    WaitForScene(0.05f);
    Drop("Egg", At("PanSpot"));
    Drop("Steak", At("BoardSpot"));
    rt.StepSeconds(0.5f * kPass);
    EXPECT_FALSE(Shown("Slices")) << "nothing on the board to take yet";
    EXPECT_FALSE(Shown("Tomato"));
    // With the half pass before, 3.5 passes have gone by, enough for the steak's three.
    rt.StepSeconds(3 * kPass);
    Drop("Tomato", At("TomatoSpot"));
    Sauce({1, 2, 3});
    rt.StepSeconds(3 * kPass + 1.2f);
    Drop("Slices", At("SteakPlace"));
    Drop("TomatoPieces", At("TomatoPlace"));
    EXPECT_FALSE(Shown("CheeseLayer")) << "the egg is still to go on";
    Drop("FriedEgg", At("EggPlace"));
    ASSERT_TRUE(Shown("CheeseLayer"));
    EXPECT_FALSE(Shown("TopBread"));
    // At 0.4 s the second slice is in and the third is not, which fits slices 0.3 s apart; 0.6 s
    // later all three are done and the top is out.
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(Shown("Cheese2")) << "the second slice comes a fade after the first";
    EXPECT_FALSE(Shown("Cheese3"));
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(Shown("TopBread"));
    EXPECT_FALSE(level()->IsWon());
}

}  // namespace
