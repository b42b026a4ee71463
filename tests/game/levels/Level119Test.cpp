// Level 119 played by pointer: the ear-care chain of thirteen tools on one
// spot, after the intro. Four of the tools rub scratch surfaces (two wipe a
// layer away, two lay one on); the patient's bubble shows one feeling at a
// time.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "LevelPlay.h"
#include "support/Screenshot.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

// A dropper held is tilted 30 degrees clockwise: its tip then lies this far
// from its middle.
Vector2 Tilted(Vector2 tip) {
    const float c = std::cos(0.5235988f), sn = std::sin(0.5235988f);
    return {tip.x * c + tip.y * sn, tip.y * c - tip.x * sn};
}

class Level119Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level119");
        // The intro starts after 1.5 s and plays 2.5 s; then the screens
        // slide (1 s) and the jewel box comes in (1 s).
        rt.StepSeconds(6.2f);
    }
    bool Bubble() const { return Shown("Bubble"); }
    int Feeling() const {
        for (int i = 0; i < 6; ++i)
            if (Shown("Emo" + std::to_string(i))) return i;
        return -1;
    }
    void Settle(float seconds = 1.2f) { rt.StepSeconds(seconds); }

    // The pierced spot on the lobe, where every tool works.
    Vector2 Spot() const { return At("Piercing"); }
    // The finger's rows over a rubbing surface, as the player sees it: the
    // card's picture, the tool working `Reach` from the finger.
    std::vector<Vector2> Over(const std::string& card, float step, float margin) const {
        const Box box = SpriteBox(card);
        return Rows(box.centre, box.size, step, margin, {.marginY = margin, .tip = Reach(card)});
    }
    // The surface's lower `share` only, its rows kept inside that part.
    std::vector<Vector2> OverLower(const std::string& card, float share, float step, float margin) const {
        const Box box = SpriteBox(card);
        const Vector2 size{box.size.x, box.size.y * share};
        const Vector2 centre{box.centre.x, box.centre.y - box.size.y / 2 + size.y / 2};
        return Rows(centre, size, step, margin, {.tip = Reach(card)});
    }

    void TakeOffEarring() {
        DragTo("Earring", At("JewelBox"));
        Settle(1.6f);
    }
    void WipePus() {
        DragTo("Paper", Spot());
        Settle(2.4f);
    }
    void PullOut() {
        const Vector2 at = At("Splinter");
        DragAlong("Splinter", {at + Vector2{0, 1.3f}, at + Vector2{0, 3.2f}}, 6);
        Settle();
    }
    void SprayWater() {
        std::vector<Vector2> path;
        const Vector2 reach = Local("SprayTip");
        for (int i = 1; i <= 3; ++i) path.push_back(At("WetMark" + std::to_string(i)) - reach);
        DragAlong("SprayBottle", path, 8);
        Settle();
    }
    void WipeFluid() {
        DragAlong("CottonPad", Over("Fluid", 0.5f, 0.4f), 5);
        Settle();
    }
    void WipeCrust() {
        DragAlong("Swab", Over("Crust", 0.35f, 0.3f), 5);
        Settle();
    }
    void PickLumps() {
        const Vector2 reach = Local("TweezerTip");
        for (int i = 1; i <= 3; ++i) {
            DragTo("Tweezers", At("Lump" + std::to_string(i)) - reach);
            Settle(0.8f);
        }
        Settle();
    }
    void DropMedicine() {
        DragAlong("Dropper", {Spot() - Tilted(Local("DropperTip"))}, 16);
        Settle(1.7f);
    }
    void DryWithPaper() {
        DragTo("Paper2", Spot());
        Settle(2.4f);
    }
    // The mineral mist laid over the lower `share` of its patch.
    void Mist(float share) {
        DragAlong("MineralSpray", OverLower("Mist", share, 0.7f, 0.2f), 5);
        rt.StepSeconds(0.3f);
    }
    void DropOil() {
        std::vector<Vector2> path;
        const Vector2 tip = Tilted(Local("OilTip"));
        for (int i = 1; i <= 4; ++i) path.push_back(At("OilMark" + std::to_string(i)) - tip);
        DragAlong("OilDropper", path, 16);
        Settle();
    }
    void Massage(float share = 1) {
        DragAlong("Roller", share < 1 ? OverLower("OilFilm", share, 0.5f, 0.1f) : Over("OilFilm", 0.5f, 0.4f), 5);
        rt.StepSeconds(0.3f);
    }
    void PutBackEarring() {
        DragTo("EarringBack", Spot());
        rt.StepSeconds(0.3f);
    }
    // Through the chain up to the mineral spray, which is then in place.
    void UpToTheMineralSpray() {
        TakeOffEarring();
        WipePus();
        PullOut();
        SprayWater();
        WipeFluid();
        WipeCrust();
        PickLumps();
        DropMedicine();
        DryWithPaper();
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(6.2f);
        ASSERT_EQ(level()->GetCountItem(), 1);
        EXPECT_FALSE(Shown("Intro")) << "the intro has left";
        EXPECT_NEAR(At("Phase1").x, 0, 1e-3f);
        EXPECT_NEAR(At("JewelBox").x, 0, 1e-3f);

        TakeOffEarring();
        EXPECT_NEAR(At("JewelBox").x, 14.5f, 1e-3f) << "the box leaves with the earring";
        EXPECT_EQ(Object("Earring")->transform()->parent()->gameObject()->name, "JewelBox");
        EXPECT_NEAR(Object("Pus")->transform()->localScale().x, 1, 1e-3f);
        EXPECT_NEAR(At("Paper").x, 0, 1e-3f);

        WipePus();
        EXPECT_FALSE(Shown("Pus"));
        EXPECT_NEAR(At("Splinter").x, 0, 1e-3f);

        PullOut();
        EXPECT_FALSE(Shown("PullUp"));
        EXPECT_NEAR(At("SprayBottle").x, 0, 1e-3f);

        SprayWater();
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(Object("Wet" + std::to_string(i))->GetComponent<eng::SpriteRenderer>()->color().a, 1, 1e-3f);
        EXPECT_NEAR(At("CottonPad").x, 0, 1e-3f);

        WipeFluid();
        EXPECT_FALSE(Shown("FluidLayer"));
        WipeCrust();
        EXPECT_FALSE(Shown("CrustLayer"));
        EXPECT_NEAR(At("Tweezers").x, 0, 1e-3f);

        PickLumps();
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Shown("Lump" + std::to_string(i)));
        EXPECT_NEAR(At("MedicineBox").x, 0, 1e-3f);

        const int phaseBefore = level()->Phase;
        DropMedicine();
        EXPECT_EQ(level()->Phase, phaseBefore + 1) << "the medicine advances the hint";
        EXPECT_NEAR(At("Paper2").x, 0, 1e-3f);

        DryWithPaper();
        EXPECT_NEAR(Object("MedicineSpot")->GetComponent<eng::SpriteRenderer>()->color().a, 0, 1e-3f) << "dried";
        EXPECT_NEAR(At("MineralSpray").x, 0, 1e-3f);

        Mist(1);
        Settle(2.2f);
        EXPECT_FALSE(Shown("MistLayer"));
        EXPECT_NEAR(At("OilBox").x, 0, 1e-3f);

        DropOil();
        for (int i = 1; i <= 4; ++i)
            EXPECT_NEAR(Object("OilDrop" + std::to_string(i))->GetComponent<eng::SpriteRenderer>()->color().a, 1, 1e-3f);
        EXPECT_NEAR(Object("Oil")->transform()->localScale().y, 0, 1e-3f) << "the bottle is empty";
        EXPECT_NEAR(At("Roller").x, 0, 1e-3f);

        Massage();
        Settle(2.3f);
        EXPECT_FALSE(Shown("OilFilmLayer"));
        EXPECT_NEAR(At("JewelBox2").x, 0, 1e-3f);
        EXPECT_EQ(Object("EarringBack")->transform()->parent()->gameObject()->name, "Level119_AllPhase");

        PutBackEarring();
        EXPECT_TRUE(Shown("EarringOn"));
        EXPECT_FALSE(Shown("EarringBack"));
        EXPECT_EQ(level()->GetCountItem(), 1) << "the level reports once the box has left";
        EXPECT_TRUE(PlayUntilWon(1.5f));
    }
};

PLAYER_SCRIPT(Level119, Level119Play, WinningInput);

TEST_F(Level119Play, TheWholeChainWinsTheLevel) {
    EXPECT_TRUE(HintPicturesLoad(2));
    PlayWinningInput("Level119");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(Shown("CleanLook"));
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level119Play, TheBubbleShowsOneFeelingAtATimeAndDropsRequestsMeanwhile) {
    EXPECT_FALSE(Bubble());
    DragTo("Earring", At("JewelBox"));
    EXPECT_TRUE(Bubble());
    EXPECT_EQ(Feeling(), 1) << "it hurts when the pus shows";
    rt.StepSeconds(0.95f);
    EXPECT_FALSE(Bubble()) << "one showing lasts 0.9 s";
    EXPECT_EQ(Feeling(), -1);
    rt.StepSeconds(0.7f);
    WipePus();
    PullOut();
    SprayWater();
    rt.StepSeconds(1.0f);
    ASSERT_FALSE(Bubble());

    // The pad's first press asks for "ouch"; wiped clean within 0.9 s, its
    // happy bubble comes while that one shows and is dropped, not queued.
    DragAlong("CottonPad", Over("Fluid", 0.5f, 0.4f), 2);
    EXPECT_FALSE(Shown("FluidLayer")) << "wiped";
    EXPECT_TRUE(Bubble());
    EXPECT_EQ(Feeling(), 1);
    EXPECT_TRUE(rt.StepUntil([&] { return !Bubble(); }, 60));
    rt.StepSeconds(1.0f);
    EXPECT_FALSE(Bubble()) << "the happy bubble asked for meanwhile never shows";

    // Later requests show again; a happy one is any of the icons from 2 up.
    DragAlong("Swab", {{0, 1.0f}}, 4);
    EXPECT_TRUE(Bubble());
    EXPECT_EQ(Feeling(), 3);
    rt.StepSeconds(1.0f);
    DragAlong("Swab", Over("Crust", 0.35f, 0.3f), 5);
    EXPECT_FALSE(Shown("CrustLayer"));
    EXPECT_TRUE(Bubble());
    EXPECT_GE(Feeling(), 2);
}

TEST_F(Level119Play, ThePullOutRisesOnlyWithTheFingerAboveItsHighestPoint) {
    TakeOffEarring();
    WipePus();
    const Vector2 start = Local("Splinter");
    ASSERT_NEAR(start.x, 0, 1e-3f);
    const Vector2 press{start.x, start.y};
    input.Press(press).MoveTo({0, press.y - 1}).MoveTo({1, press.y - 1}).MoveTo({1, press.y - 0.2f});
    PlayInput();
    EXPECT_NEAR(Local("Splinter").y, start.y, 1e-4f) << "down and sideways do nothing";
    input.MoveTo({1, press.y + 0.8f}).MoveTo({-1, press.y + 0.3f}).MoveTo({-1, press.y + 0.7f}).Release();
    PlayInput();
    EXPECT_NEAR(Local("Splinter").y, start.y + 0.8f, 1e-3f) << "only the climb above the highest point counts";
    EXPECT_NEAR(Local("Splinter").x, start.x, 1e-4f) << "it comes out straight";
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(Local("Splinter").y, start.y + 0.8f, 1e-3f) << "released low it stays where it is";
    EXPECT_TRUE(Shown("PullUp"));

    const Vector2 now = At("Splinter");
    DragAlong("Splinter", {{now.x, now.y + 1.0f}, {now.x, now.y + 2.0f}}, 6);
    EXPECT_FALSE(Shown("PullUp")) << "out";
    Settle();
    EXPECT_NEAR(At("SprayBottle").x, 0, 1e-3f);
}

TEST_F(Level119Play, TheMineralSprayIsDoneAtSixtyPercentAndTheMassageAtFive) {
    UpToTheMineralSpray();
    Mist(0.2f);
    EXPECT_GT(Rubbed("Mist"), 0.6f);
    EXPECT_TRUE(Shown("MineralSpray"));
    EXPECT_NEAR(Local("MineralSpray").y, -5, 1e-3f) << "short of the mark it goes back";
    EXPECT_NEAR(Local("MineralSpray").x, 0, 1e-3f);

    Mist(0.6f);
    EXPECT_LE(Rubbed("Mist"), 0.6f);
    EXPECT_GT(Rubbed("Mist"), 0.05f) << "well short of a full coat";
    rt.StepSeconds(1.0f);
    EXPECT_GT(Local("MineralSpray").x, 14) << "done: the spray has left";
    Settle(1.2f);
    EXPECT_FALSE(Shown("MistLayer"));
    EXPECT_NEAR(At("OilBox").x, 0, 1e-3f);

    DropOil();
    Massage(0.6f);
    EXPECT_LE(Rubbed("OilFilm"), 0.6f);
    EXPECT_GT(Rubbed("OilFilm"), 0.05f);
    EXPECT_NEAR(Local("Roller").y, -5, 1e-3f) << "the massage needs all but 5 %";
    Massage();
    EXPECT_LE(Rubbed("OilFilm"), 0.05f);
    Settle(2.3f);
    EXPECT_FALSE(Shown("OilFilmLayer"));
    EXPECT_NEAR(At("JewelBox2").x, 0, 1e-3f);
}

// Mid-chain the window shows the fluid only where the pad has not been.
TEST_F(Level119Play, AHalfWipedSpotShowsTheFluidOnlyWhereThePadWasNot) {
    TakeOffEarring();
    WipePus();
    PullOut();
    SprayWater();
    // The pad over the left 1.2 of the fluid, and a little past its edge.
    const Box fluid = SpriteBox("Fluid");
    const float edge = fluid.centre.x - fluid.size.x / 2;
    DragAlong("CottonPad", Rows({edge + 0.55f, fluid.centre.y}, {1.3f, fluid.size.y}, 0.5f, 0.3f, {.marginY = 0.3f}), 5);
    rt.StepSeconds(0.3f);
    ASSERT_TRUE(Shown("FluidLayer")) << "half wiped is not done";
    const WindowPicture shot = Picture();
    ASSERT_TRUE(shot.image);
    const eng::Color32 wiped = shot.At(Spot() + Vector2{-1.35f, -0.5f});
    const eng::Color32 left = shot.At(Spot() + Vector2{1.35f, -0.5f});
    // The fluid is yellow (little blue); the skin under it is pink.
    EXPECT_GT(wiped.b, 150) << "skin where the pad went";
    EXPECT_LT(left.b, 130) << "fluid where it did not";
    KeepPicture("level119_half_wiped");
}

}  // namespace
