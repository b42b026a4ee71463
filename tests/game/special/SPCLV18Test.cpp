// "SPCLV18", the frosty windscreen, played with the pointer: the scraper
// over each patch of frost, then the key into the ignition.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/step_drag/common/ReachTargets.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

// The helpers build a pointer script on `input` and run it with PlayInput, and the checks then
// read the scene back by object name. Neither Scrape nor TurnKey asserts that its gesture was
// accepted, so the same helpers serve the refused moves as well as the winning ones.
class SPCLV18Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(18); }
    // An empty string stands for an idle track 0, so a comparison fails cleanly instead of reading
    // through a null track.
    std::string Playing() {
        auto track = rt.Get<eng::SkeletonAnimation>("Driver")->state().GetCurrent(0);
        return track ? track->animationName() : std::string{};
    }
    bool Scraped(int i) { return rt.Get<ItemTarget_Lv133>("Frost" + std::to_string(i))->isDone; }
    // The scraper held over the patches `from` to `to`, one after another.
    void Scrape(int from, int to) {
        // One press covers the whole range and is let go at {0, -3}, away from the frost;
        // Scrape(1, 2) followed by Scrape(3, 4) therefore has a real release in between.
        input.PressObject("Scraper").MoveTo({0, -3}).Wait(3);
        for (int i = from; i <= to; ++i) input.MoveTo(At("Frost" + std::to_string(i))).Wait(3);
        input.MoveTo({0, -3}).Wait(2).Release();
        PlayInput();
    }
    void TurnKey() {
        input.PressObject("Key").MoveTo({1, -3}).Wait(3).MoveTo(At("Ignition")).Wait(3).Release();
        PlayInput();
    }

    // ---- the winning input ----
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        WaitForScene(0.05f);
        Scrape(1, 4);
        // By 2.5 s the wiper has come to rest and the driver's first greeting is still running, so
        // here the key goes in during it; the wiper test below turns it after the nod.
        rt.StepSeconds(2.5f);
        TurnKey();
        EXPECT_TRUE(PlayUntilWon(level()->TimeDone + 2));
    }
};
PLAYER_SCRIPT(SPCLV18, SPCLV18Play, WinningInput);

TEST_F(SPCLV18Play, FrostScrapedThenTheKeyTurnedWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("SPCLV18");
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Shown("Frost" + std::to_string(i) + "Patch")) << i;
    EXPECT_TRUE(Shown("KeyIn"));
    EXPECT_TRUE(Shown("WiperRest"));
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(SPCLV18Play, ScrapedPatchesGlintAndFadeAndLettingGoBetweenPatchesKeepsTheScraper) {
    rt.StepFrames(3);
    Scrape(1, 2);
    EXPECT_TRUE(Scraped(1));
    EXPECT_TRUE(Scraped(2));
    EXPECT_FALSE(Scraped(3));
    EXPECT_TRUE(Shown("Frost1Glint")) << "a scraped patch glints";
    EXPECT_FALSE(Shown("Frost1Patch"));
    EXPECT_EQ(StepManager::index, 0);
    rt.StepSeconds(2.6f);
    EXPECT_LT(rt.Get<eng::SpriteRenderer>("Frost1Glint")->color().a, 0.01f) << "the glint fades away";
    EXPECT_TRUE(rt.Get<eng::Collider2D>("Scraper")->enabled()) << "the scraper stays in play with frost left";

    Scrape(3, 4);
    // Two patches were done in the first hold and two in this one, so reaching 1 shows that the
    // earlier progress was kept.
    EXPECT_EQ(StepManager::index, 1);
    EXPECT_FALSE(rt.Get<eng::Collider2D>("Scraper")->enabled());
    EXPECT_FALSE(level()->IsWon()) << "the key is still to turn";
}

TEST_F(SPCLV18Play, TheWiperSweepsFrameByFrameThenTheDriverGreetsAndASecondGreetingRunsTheEndOnce) {
    rt.StepFrames(3);
    EXPECT_EQ(Playing(), "sit");
    EXPECT_TRUE(Shown("Wiper1")) << "the wiper at rest";
    Scrape(1, 4);
    EXPECT_FALSE(Shown("Wiper2"));
    // Pictures are due to change at about 0.55, 0.8, 1.05 and 1.3 s, and the checks at 0.6, 0.85
    // and 1.35 s each fall just after a change; retiming one wait shifts all the later ones.
    rt.StepSeconds(0.6f);  // 0.3 s delay and one 0.25 s frame
    EXPECT_TRUE(Shown("Wiper1"));
    EXPECT_FALSE(Shown("Wiper2"));
    rt.StepSeconds(0.25f);
    EXPECT_TRUE(Shown("Wiper2"));
    EXPECT_FALSE(Shown("Wiper1")) << "one frame at a time";
    rt.StepSeconds(0.5f);
    EXPECT_TRUE(Shown("Wiper4"));
    EXPECT_FALSE(Shown("WiperRest")) << "the resting wiper waits for the half second after the last frame";
    rt.StepSeconds(0.5f);
    EXPECT_TRUE(Shown("WiperRest"));
    EXPECT_FALSE(Shown("Wiper4"));
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Playing(), "wave");
    rt.StepSeconds(0.6f);
    EXPECT_EQ(Playing(), "smile");
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Playing(), "nod");
    EXPECT_TRUE(Shown("Heart1"));

    // The first greeting has reached its nod by now, so what plays next comes from the key.
    TurnKey();
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Playing(), "smile") << "the last move again";
    rt.StepSeconds(0.6f);
    EXPECT_EQ(Playing(), "nod");
    EXPECT_FALSE(Shown("Heart1"));
    EXPECT_TRUE(Shown("Heart2")) << "the end ran once for the second greeting";
}

TEST_F(SPCLV18Play, TheKeyBeforeTheFrostIsGoneGoesHome) {
    rt.StepFrames(3);
    // Read before the drag, as the key's position changes with it.
    const Vector2 rest = At("Key");
    TurnKey();
    rt.StepSeconds(0.3f);
    EXPECT_LT((At("Key") - rest).magnitude(), 1e-3f);
    EXPECT_FALSE(Shown("KeyIn"));
}

}  // namespace
