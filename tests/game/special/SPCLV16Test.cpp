// "SPCLV16", the zebra groomed into a unicorn, played with drags and the
// clock: the intro; the straws thrown away, the long hairs cut, two washes
// of gel, sponge and shower, the head dried and the tangles combed out; the
// mane painted pink and the stripes brushed white; the horn and the wings
// on, and the win only once the unicorn's action has played. The dryer
// refuses after the first rinse; it dries for three seconds over the head,
// the time carrying over between holds.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/SPCLV16/Level7_Zebra.h"

namespace {

using eng::Vector2;
using levels_test::Rows;
using special_test::SpecialPlay;

constexpr float kIntro = 1 + 2 + 1 + 1 + 1 + 0.3f;  // rope, walk, eat, idle, plank, margin
constexpr Vector2 kFoamTip{0, 0.28f}, kRinseTip{-1.317f, 0.557f};
constexpr Vector2 kTip{0, 0.8f}, kFanBlades{0, 0.9f}, kFanNozzle{0, 0.9f};
constexpr Vector2 kCoat{4.0f, 1.8f};

class SPCLV16Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(16); }

    void Rub(const std::string& tool, const std::string& card, Vector2 size, Vector2 tip = {0, 0}) {
        DragAlong(tool, Rows(At(card), size, 0.3f, 0.4f, {.marginY = 0.3f, .tip = tip}), 4);
        rt.StepSeconds(0.3f);
    }
    void Dab(const std::string& tool, const std::vector<Vector2>& at, Vector2 tip) {
        std::vector<Vector2> path;
        for (Vector2 p : at) {
            path.push_back(p - tip);
            path.push_back(p - tip);
        }
        DragAlong(tool, path, 6);
        rt.StepSeconds(0.3f);
    }
    std::vector<Vector2> Spots(const char* prefix, int n) const {
        std::vector<Vector2> at;
        for (int i = 1; i <= n; ++i) at.push_back(At(prefix + std::to_string(i)));
        return at;
    }
    // Holds the dryer with its nozzle over the head for that long.
    void DryFor(float seconds) {
        const Vector2 to = At("Head") - kFanNozzle;
        input.PressObject("Dryer").MoveTo(to).Wait(static_cast<int>(seconds * 60)).ReleaseAt(to);
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    zebra::Level7_HairDryer* Dryer() const { return rt.Get<zebra::Level7_HairDryer>("Dryer"); }

    // ---- the winning input ----
    void CleanUp() {
        Drop("Straw1", {-3.0f, 0.5f});
        Drop("Straw2", {3.0f, 0.5f});
        Dab("Scissors", Spots("LongHair", 3), kFanBlades);
    }
    void Drop(const std::string& item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.6f);
    }
    void WashOnce() {
        Dab("Gel", Spots("GelBlob", 4), kTip);
        Rub("Sponge", "FoamCoat", kCoat, kFoamTip);
        Rub("Shower", "FoamCoat", kCoat, kRinseTip);
    }
    void DryAndComb() {
        DryFor(3.2f);
        Dab("Comb", Spots("Tangle", 2), {0, 0});
        rt.StepSeconds(2.2f);  // phase 2 comes in
    }
    void PaintAndBrush() {
        Rub("Pink", "Mane", {2.6f, 0.8f});
        Rub("White", "Stripes", {4.0f, 1.6f});
        rt.StepSeconds(3.2f);  // the plank goes down and phase 3 comes in
    }
    void DressUp() {
        Drop("Horn", At("HornSpot"));
        Drop("Wings", At("WingsSpot"));
    }
    // From the level's first frame to phase 3.
    void GroomIt() {
        WaitForScene(kIntro);
        CleanUp();
        WashOnce();
        WashOnce();
        DryAndComb();
        PaintAndBrush();
    }
    void WinningInput() {
        GroomIt();
        DressUp();
        EXPECT_TRUE(PlayUntilWon(3));
    }
};
PLAYER_SCRIPT(SPCLV16, SPCLV16Play, WinningInput);

TEST_F(SPCLV16Play, ItsPlayerScriptWins) {
    ASSERT_TRUE(HintPicturesLoad(2));
    PlayWinningInput("SPCLV16");
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_EQ(level()->Phase, 1);
}

TEST_F(SPCLV16Play, TheIntroBringsTheZebraOntoThePlank) {
    rt.StepSeconds(0.5f);
    EXPECT_TRUE(Shown("Zebra"));
    EXPECT_LT(At("Zebra").x, -7) << "it waits for the rope";
    rt.StepSeconds(kIntro);
    EXPECT_FALSE(Shown("Zebra")) << "its figure stands in for it";
    EXPECT_FALSE(Shown("Leaf"));
    EXPECT_NEAR(At("ZebraFigure").x, -0.33f, 1e-3f);
    EXPECT_NEAR(At("ZebraFigure").y, 3.68f, 1e-3f);
    KeepPicture("SPCLV16_start");
}

TEST_F(SPCLV16Play, TheDryerRefusesAfterTheFirstRinseAndDriesOverTime) {
    rt.StepSeconds(kIntro);
    CleanUp();
    WashOnce();
    EXPECT_EQ(rt.Get<zebra::Level7_Shower>("Shower")->IsReset, 1);
    CalmFace();
    DryFor(1);
    EXPECT_TRUE(Face()->IsAngry) << "one rinse is not enough";
    EXPECT_FLOAT_EQ(Dryer()->timeDry, 3) << "no drying spent";
    WashOnce();
    ASSERT_EQ(rt.Get<zebra::Level7_Shower>("Shower")->IsReset, 2);
    KeepPicture("SPCLV16_washed");

    // Two seconds, then one: a fluff piece a second, the wet look fading
    // by a third a second, finished on the second release.
    DryFor(2.05f);  // a few frames more, for the nozzle's way to the head
    EXPECT_NEAR(Dryer()->timeDry, 1, 0.1f);
    EXPECT_TRUE(Shown("Fluff1"));
    EXPECT_TRUE(Shown("Fluff2"));
    EXPECT_FALSE(Shown("Fluff3"));
    EXPECT_NEAR(rt.Get<eng::SpriteRenderer>("Wet")->color().a, Dryer()->timeDry / 3, 1e-4f);
    EXPECT_NEAR(rt.Get<eng::SpriteRenderer>("Wet")->color().a, 1.0f / 3, 0.04f);
    EXPECT_TRUE(TouchOn("Dryer")) << "not dry yet";
    DryFor(1.05f);
    EXPECT_FLOAT_EQ(rt.Get<eng::SpriteRenderer>("Wet")->color().a, 0);
    EXPECT_TRUE(Shown("Fluff3"));
    EXPECT_FALSE(TouchOn("Dryer"));
}

TEST_F(SPCLV16Play, TheWinWaitsForTheUnicornsAction) {
    WaitForScene(kIntro);
    CleanUp();
    WashOnce();
    WashOnce();
    DryAndComb();
    EXPECT_FALSE(Shown("Phase1"));
    PaintAndBrush();
    EXPECT_EQ(level()->Phase, 1) << "the whitening moves the hint on";
    KeepPicture("SPCLV16_dress");
    Drop("Horn", At("HornSpot"));
    EXPECT_TRUE(Shown("HornOn"));
    DragTo("Wings", At("WingsSpot"));
    EXPECT_TRUE(Shown("Zebra")) << "the unicorn comes out";
    rt.StepSeconds(1.2f);
    EXPECT_FALSE(level()->IsWon()) << "its action plays first";
    ASSERT_TRUE(PlayUntilWon(1));
    KeepPicture("SPCLV16_won");
}

// The unicorn without a skeleton to play (its action cannot start): the
// win used to wait for a callback that never came.
class SPCLV16Controller : public SPCLV16Play {};

TEST_F(SPCLV16Controller, AnActionThatCannotPlayStillWins) {
    GroomIt();
    auto* unicorn = rt.Get<SpineAnim>("Zebra");
    unicorn->bone = nullptr;
    eng::DestroyImmediate(rt.Get<eng::SkeletonAnimation>("Zebra"));
    rt.StepFrames(1);
    DressUp();
    EXPECT_TRUE(PlayUntilWon(0.2f)) << "reported at once";
}

}  // namespace
