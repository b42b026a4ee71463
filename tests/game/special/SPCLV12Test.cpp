// "SPCLV12", bedtime, played with drags and a tap: the bed made, the girl
// got ready, the light switched off. A wrong item is refused on its area
// with the angry face and goes back; the hint moves on at the end of each
// step. The lights out darkens to exactly alpha 0.5859375 and wins only
// once the fade is over; before the second step is done, and a second
// time, it does nothing.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/SPCLV12/SPCLevel1_AllPhase.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

const char* const kMakeBed[] = {"Pillow", "Blanket", "Teddy"};
const char* const kGetReady[] = {"Pyjamas", "Nightcap"};

class SPCLV12Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(12); }
    float DarkAlpha() const { return rt.Get<eng::SpriteRenderer>("Dark")->color().a; }
    void Place(const char* item) {
        DragTo(item, At(std::string(item) + "Spot"));
        rt.StepSeconds(0.1f);
    }

    // ---- the winning input ----
    void MakeTheBed() {
        for (const char* item : kMakeBed) Place(item);
        rt.StepSeconds(2.1f);  // 1 s, then the 1 s slide
    }
    void GetHerReady() {
        for (const char* item : kGetReady) Place(item);
        rt.StepSeconds(2.6f);  // 1.5 s, then the 1 s slide
    }
    void LightsOut() {
        Tap("Switch");
        rt.StepSeconds(1.1f);
    }
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        MakeTheBed();
        GetHerReady();
        LightsOut();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};
PLAYER_SCRIPT(SPCLV12, SPCLV12Play, WinningInput);

TEST_F(SPCLV12Play, ItsPlayerScriptWins) {
    PlayWinningInput("SPCLV12");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV12Play, TheBedMadeTheGirlReadyAndTheLightsOutWin) {
    ASSERT_TRUE(HintPicturesLoad(3));
    KeepPicture("SPCLV12_start");
    // The ball on the bed: refused with the angry face, back where it was.
    const Vector2 ball = At("Ball");
    DragTo("Ball", At("Bed"));
    EXPECT_TRUE(Face()->IsAngry);
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Ball").x, ball.x, 1e-3f);
    EXPECT_NEAR(At("Ball").y, ball.y, 1e-3f);

    for (const char* item : kMakeBed) {
        SCOPED_TRACE(item);
        Place(item);
        EXPECT_FALSE(Shown(item)) << "the item gives way to its placed look";
        EXPECT_TRUE(Shown(std::string(item) + "Placed"));
    }
    EXPECT_EQ(level()->Phase, 1) << "the first step's end moves the hint on";
    rt.StepSeconds(0.75f);
    EXPECT_NEAR(At("Step2").x, -14.5f, 1e-3f) << "the next view waits 1 s";
    rt.StepSeconds(1.35f);
    EXPECT_NEAR(At("Step2").x, 0, 1e-3f);
    EXPECT_NEAR(At("Step1").x, 14.5f, 1e-3f);
    KeepPicture("SPCLV12_step2");

    for (const char* item : kGetReady) Place(item);
    EXPECT_TRUE(Shown("GirlSleepy")) << "the animated girl stands in for the still one";
    EXPECT_FALSE(Shown("GirlHead"));
    EXPECT_EQ(level()->Phase, 2);
    rt.StepSeconds(2.6f);
    EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
    KeepPicture("SPCLV12_night");

    LightsOut();
    ASSERT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    KeepPicture("SPCLV12_dark");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV12Play, TheLightsGoOutOnceAfterTheSecondStepAndWinWhenTheFadeIsOver) {
    SPCLevel1_AllPhase* phases = SPCLevel1_AllPhase::Instance.get();
    ASSERT_NE(phases, nullptr);
    phases->EndGame();
    rt.StepSeconds(1.2f);
    EXPECT_EQ(DarkAlpha(), 0) << "too early: nothing";
    EXPECT_FALSE(level()->IsWon());

    MakeTheBed();
    phases->EndGame();
    rt.StepSeconds(1.2f);
    EXPECT_EQ(DarkAlpha(), 0) << "after the first step: still nothing";

    GetHerReady();
    LightsOut();
    EXPECT_FLOAT_EQ(DarkAlpha(), 0.5859375f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Dark")->color().r, 0);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("LampLight")->color().a, 0);
    EXPECT_TRUE(level()->IsWon());
}

TEST_F(SPCLV12Play, TheWinComesOnlyWhenTheOverlayHasFinishedDarkening) {
    MakeTheBed();
    GetHerReady();
    Tap("Switch");
    rt.StepSeconds(0.9f);
    EXPECT_GT(DarkAlpha(), 0.3f) << "darkening";
    EXPECT_FALSE(level()->IsWon()) << "not before the fade is over";
    // A second tap while it darkens starts nothing new.
    Tap("Switch");
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(level()->IsWon());
    EXPECT_FLOAT_EQ(DarkAlpha(), 0.5859375f);
}

TEST_F(SPCLV12Play, ARightItemOffItsAreaGoesBackWithoutAFace) {
    const Vector2 start = At("Pillow");
    DragTo("Pillow", At("TeddySpot"));
    EXPECT_FALSE(Face()->IsAngry);
    EXPECT_FALSE(Face()->IsLove);
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Pillow").x, start.x, 1e-3f);
    EXPECT_NEAR(Object("Pillow")->transform()->localPosition().z, 0, 1e-6f) << "back at z 0";
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Pillow")->sortingOrder(), 0);
    EXPECT_EQ(level()->Phase, 0);
}

}  // namespace
