// "SPCLV3", the rainy-day crafts, played with drags and taps: the intro
// brings phase 1 in; the cut and the glue traced along their lines; the
// umbrella put together; each craft tapped out of its box and hung on the
// rope; the girl dressed for the rain, which stops the rain and wins. A
// piece lands within 1 of its place and goes back beyond; a piece with its
// requirement open goes back even on its place; with sound off the rain
// stays silent.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "game/levels/special/SPCLV3/SPCLV3_Pieces.h"

namespace {

using eng::Vector2;
using levels_test::Rows;
using special_test::SpecialPlay;

const char* const kUmbrella[] = {"Canopy", "Handle", "Tassel"};
const char* const kDress[] = {"Raincoat", "Boots", "Hat"};
constexpr Vector2 kLine{0, 1.2f}, kLineSize{6.0f, 0.6f};

class SPCLV3Play : public SpecialPlay {
protected:
    void TearDown() override { GameConfig::Data.VolumeSound = true; }
    float RainVolume() const { return rt.Get<eng::AudioSource>("Rain")->volume; }
    void Trace(const char* tool) { DragAlong(tool, Rows(kLine, kLineSize, 0.4f, 0.6f, {.marginY = 0.2f}), 8); }
    // A craft is handed out by a tap on the box, then lies still.
    std::string HandOut(const char* craft) {
        Tap("CraftBox");
        rt.StepSeconds(0.5f);
        return craft;
    }

    // ---- the winning input ----
    void WatchTheIntro() { rt.StepSeconds(2.0f + 2.6f + 1.1f); }
    void CutAndGlue() {
        Trace("Cutter");
        rt.StepSeconds(2.1f);  // the cutter leaves, then the cut paper, then the glue comes in
        EXPECT_TRUE(ComesToRest("Glue", 3)) << "the glue never came in";
        Trace("Glue");
        rt.StepSeconds(1.1f);  // the pieces come in
    }
    void MakeTheUmbrella() {
        for (const char* piece : kUmbrella) {
            DragTo(piece, At(std::string(piece) + "Spot"));
            rt.StepSeconds(0.3f);
        }
        rt.StepSeconds(1.6f);  // 0.5 s, then the 1 s slide
    }
    void HangTheCrafts() {
        const char* const crafts[] = {"Star", "Heart", "Moon"};
        for (int i = 0; i < 3; ++i) {
            HandOut(crafts[i]);
            // The craft rides 1.5 above the finger.
            const Vector2 hook = At("Hook" + std::to_string(i + 1)) - Vector2{0, 1.5f};
            DragTo(crafts[i], hook);
            rt.StepSeconds(0.2f);
        }
        rt.StepSeconds(1.6f);
    }
    void DressHer() {
        for (const char* piece : kDress) {
            DragTo(piece, At(std::string(piece) + "Spot"));
            rt.StepSeconds(0.3f);
        }
    }
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        // The intro brings phase 1 in within its first 5.7 s.
        WaitForScene(2.0f + 2.6f + 1.1f);
        CutAndGlue();
        MakeTheUmbrella();
        HangTheCrafts();
        DressHer();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};
PLAYER_SCRIPT(SPCLV3, SPCLV3Play, WinningInput);

TEST_F(SPCLV3Play, ItsPlayerScriptWins) {
    StartSpecial(3);
    PlayWinningInput("SPCLV3");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV3Play, TheIntroTheCraftsTheRopeAndTheRainCoatWin) {
    StartSpecial(3);
    ASSERT_TRUE(HintPicturesLoad(3));
    KeepPicture("SPCLV3_intro");
    WatchTheIntro();
    EXPECT_NEAR(At("Phase1").x, 0, 1e-3f) << "the intro brings phase 1 in";
    EXPECT_GT(Object("IntroRoot")->transform()->localPosition().x, 17) << "and leaves";
    KeepPicture("SPCLV3_cut");
    CutAndGlue();
    EXPECT_FALSE(Shown("Paper"));
    EXPECT_FALSE(TouchOn("Cutter"));
    EXPECT_FALSE(TouchOn("Glue"));
    EXPECT_NEAR(At("Pieces").x, 0, 1e-3f);
    KeepPicture("SPCLV3_umbrella");
    MakeTheUmbrella();
    EXPECT_EQ(level()->Phase, 1);
    EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
    KeepPicture("SPCLV3_rope");
    HangTheCrafts();
    for (int h = 1; h <= 3; ++h) EXPECT_TRUE(Shown("Hung" + std::to_string(h)));
    EXPECT_EQ(level()->Phase, 2);
    EXPECT_NEAR(At("Phase3").x, 0, 1e-3f);
    EXPECT_EQ(RainVolume(), 1) << "the rain is heard in phase 3";
    KeepPicture("SPCLV3_dress");
    DressHer();
    ASSERT_TRUE(PlayUntilWon(0.2f)) << OpenItems();
    EXPECT_FALSE(Shown("Rain"));
    EXPECT_EQ(RainVolume(), 0);
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV3Play, APieceLandsWithinOneAndGoesBackBeyondOrWhileItsRequirementIsOpen) {
    StartSpecial(3);
    WatchTheIntro();
    CutAndGlue();
    // Held still on the point, so it lies exactly there.
    auto dropAt = [&](const char* piece, Vector2 at) {
        DragAlong(piece, {at, at}, 40);
        rt.StepSeconds(0.3f);
    };
    const Vector2 handleStart = At("Handle");
    dropAt("Handle", At("HandleSpot"));
    EXPECT_TRUE(TouchOn("Handle")) << "the canopy is not there yet";
    EXPECT_NEAR(At("Handle").x, handleStart.x, 1e-3f) << "back where it started";

    const Vector2 canopyStart = At("Canopy");
    dropAt("Canopy", At("CanopySpot") + Vector2{1.01f, 0});
    EXPECT_TRUE(TouchOn("Canopy"));
    EXPECT_NEAR(At("Canopy").x, canopyStart.x, 1e-3f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Canopy")->sortingOrder(), 1) << "it rests in its layer";
    EXPECT_NEAR(Object("Canopy")->transform()->localScale().x, 1, 1e-4f);
    dropAt("Canopy", At("CanopySpot") + Vector2{0.99f, -0.99f});
    EXPECT_FALSE(TouchOn("Canopy")) << "just within 1 on both axes";
    EXPECT_NEAR(At("Canopy").x, At("CanopySpot").x, 1e-3f);
}

TEST_F(SPCLV3Play, ACraftNotHandedOutTakesNoTouchAndOneOffItsHookStaysEnlarged) {
    StartSpecial(3);
    WatchTheIntro();
    CutAndGlue();
    MakeTheUmbrella();
    const Vector2 waiting = At("Star");
    DragTo("Star", At("Hook1") - Vector2{0, 1.5f});
    EXPECT_NEAR(At("Star").x, waiting.x, 1e-3f) << "still in the box";
    HandOut("Star");
    DragTo("Star", At("Hook1") + Vector2{0.6f, -1.5f});
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("Star"));
    EXPECT_FALSE(Shown("Hung1"));
    EXPECT_NEAR(Object("Star")->transform()->localScale().x, 1.1f, 1e-3f) << "it stays enlarged";
    // Any craft takes the next free hook.
    DragTo("Star", At("Hook1") - Vector2{0, 1.5f});
    EXPECT_TRUE(Shown("Hung1"));
    EXPECT_FALSE(Shown("Star"));
}

TEST_F(SPCLV3Play, WithSoundOffTheRainStaysSilentAndEndsAtZero) {
    StartSpecial(3);
    GameConfig::Data.VolumeSound = false;
    WatchTheIntro();
    EXPECT_EQ(rt.Get<eng::AudioSource>("Intro")->volume, 0) << "the intro's rain too";
    CutAndGlue();
    MakeTheUmbrella();
    HangTheCrafts();
    EXPECT_EQ(RainVolume(), 0);
    DressHer();
    EXPECT_TRUE(level()->IsWon());
    EXPECT_EQ(RainVolume(), 0);
}

}  // namespace
