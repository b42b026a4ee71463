// "Level16", peach jam in six screens, played with the pointer and the
// clock: washing, peeling and halving, blending, cooking, pouring, the lid.
// Each screen change is watched as the player sees it (the next screen in
// from the left with a spring, the finished one out to the right and
// gone), once at normal speed and once with the game clock at half speed,
// where the stove's calls keep their clocks. Also: a tap on a landed pot
// while its screen waits for the slide skips nothing, and flags an earlier
// play left set do not carry into a new one.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "game/levels/h_series/Level16/BlenderCup_H.h"
#include "game/levels/h_series/Level16/BlenderEngine_H.h"
#include "game/levels/h_series/Level16/KnifePhase3_H.h"
#include "game/levels/h_series/Level16/PeachPhase3_H.h"
#include "game/levels/h_series/Level16/PeachPhase4_H.h"
#include "game/levels/h_series/Level16/PlugPhase4_H.h"
#include "game/levels/h_series/Level16/PotPhase5_H.h"
#include "game/levels/h_series/framework/PhaseLevelManager_H.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kScreens[] = {"Phase2", "Phase3", "Phase4", "Phase5", "Phase6", "Phase7"};

class Level16Play : public LevelPlay {
protected:
    int PhaseIndex() const { return rt.Get<PhaseLevelManager_H>("PhaseLevelManager_H")->phaseIndex; }
    float LocalX(const char* name) const { return rt.Find(name)->transform()->localPosition().x; }
    // Waits (in real frames) until the condition holds; false after `seconds`.
    bool WaitFor(const std::function<bool()>& pred, float seconds) {
        return rt.StepUntil(pred, static_cast<int>(seconds / eng::test::kFrameDt) + 1);
    }
    // Game seconds as real ones at the current time scale.
    float Real(float gameSeconds) const { return gameSeconds / eng::Time::timeScale(); }
    void Drop(const char* item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(Real(0.25f));
    }

    // Screen `to` comes in: from local x -14 with a spring past 0, in 0.4 s,
    // while screen `to - 1` goes out to 15 and is hidden on arrival.
    void ExpectSlide(int to) {
        const char* in = kScreens[to];
        eng::GameObject* out = rt.Find(kScreens[to - 1]);
        ASSERT_NE(out, nullptr) << kScreens[to - 1] << " is not shown before its slide";
        ASSERT_TRUE(WaitFor([&] { return Shown(in); }, 10.0f)) << in << " never comes in";
        EXPECT_LT(LocalX(in), -11.0f) << in << " starts from the left (x -14, one frame on)";
        EXPECT_TRUE(out->activeSelf()) << out->name << " stays shown for its slide";
        float furthest = -100;
        const float until = Real(PhaseLevelManager_H::kSlideSeconds) + 0.05f;
        for (float t = 0; t < until; t += eng::test::kFrameDt) {
            rt.StepFrame();
            furthest = std::max(furthest, LocalX(in));
        }
        EXPECT_GT(furthest, 0.05f) << in << " springs past its place (back-out ease)";
        EXPECT_NEAR(LocalX(in), 0.0f, 1e-3f);
        EXPECT_NEAR(out->transform()->localPosition().x, PhaseLevelManager_H::kOutToX, 1e-3f);
        EXPECT_FALSE(out->activeSelf()) << out->name << " is hidden at the end of its slide";
        EXPECT_EQ(PhaseIndex(), to);
        KeepPicture(std::string("Level16_") + in);
    }

    // ---- the winning input, screen by screen ----
    void WashPeaches() {
        for (const char* peach : {"Peach1", "Peach2"}) {
            Drop(peach, At("WaterPot"));
            ASSERT_TRUE(WaitFor([&] { return !Shown((std::string(peach) + "Dirt").c_str()); }, Real(1.0f)))
                << peach << " washes in the water";
            Drop(peach, At("WhitePlate"));
        }
    }
    // Each step below is played again until the level shows it done: a
    // careless hand between tries may have undone it or held it up.
    void Cut(const char* peach, const char* halfA, const char* halfB) {
        for (int tries = 0; tries < 12 && !(Shown(halfA) && Shown(halfB)); ++tries) {
            if (Shown(peach) && Vector2::Distance(At(peach), At("CutSpot")) > 1e-3f) {
                // Let go right on the cutting spot: the peach in the hand
                // is no occupant of the spot it is let go on.
                Drop(peach, At("CutSpot"));
                EXPECT_LT(Vector2::Distance(At(peach), At("CutSpot")), 1e-3f) << peach << " takes the spot";
                continue;
            }
            Drop("Knife", At("CutSpot"));
            // Back where it was taken from, standing still off the spot.
            Vector2 was = At("Knife");
            EXPECT_TRUE(WaitFor(
                [&] {
                    const Vector2 now = At("Knife");
                    const bool still = Vector2::Distance(now, was) < 1e-4f;
                    was = now;
                    return still && Vector2::Distance(now, At("CutSpot")) > 1.0f;
                },
                Real(2.0f)))
                << "the knife comes back after its cut";
        }
        ASSERT_TRUE(Shown(halfA) && Shown(halfB)) << "the second cut halves the peach";
        for (const char* half : {halfA, halfB})
            for (int tries = 0; tries < 12 && !rt.Get<PeachSlicedPhase3_H>(half)->finish; ++tries)
                Drop(half, At("PeachBox"));
    }
    void CutPeaches() {
        Cut("WholePeach1", "Half1", "Half2");
        Cut("WholePeach2", "Half3", "Half4");
    }
    void Blend() {
        for (int i = 1; i <= 6; ++i) {
            const std::string piece = "Piece" + std::to_string(i);
            for (int tries = 0; tries < 12 && !rt.Get<PeachPhase4_H>(piece)->finish; ++tries)
                Drop(piece.c_str(), At("JarOpening"));
        }
        auto* lid = rt.Get<LidPhase4_H>("BlenderLid");
        for (int tries = 0; tries < 12 && !lid->donePhaseBefore; ++tries) Drop("BlenderLid", At("LidBefore"));
        for (int tries = 0; tries < 12 && !rt.Get<PlugPhase4_H>("BlenderPlug")->finish; ++tries)
            Drop("BlenderPlug", At("SocketPhase4"));
        for (int tries = 0; tries < 12 && !Shown("Puree"); ++tries) Tap("BlenderBase");
        ASSERT_TRUE(Shown("Puree"));
        rt.StepSeconds(2.3f);  // the blend runs in real time
        // Aside, the lid is off the blender with its collider off for good.
        auto aside = [&] { return !BlenderLid::IsClosed(lid->gameObject()) && !lid->col->enabled(); };
        for (int tries = 0; tries < 12 && !aside(); ++tries) {
            // A tap on the base while the lid is on blends again, and the
            // lid waits for that blend too.
            WaitFor([&] { return lid->canMove; }, 3.0f);
            Drop("BlenderLid", At("LidAfter"));
            rt.StepSeconds(Real(0.3f));
        }
        for (int tries = 0; tries < 12 && rt.Get<BlenderCup_H>("BlenderCup")->col->enabled(); ++tries)
            Drop("BlenderCup", At("PotPhase4"));
    }
    void SetPotOnTheStove() {
        for (int tries = 0; tries < 12 && !rt.Get<PotPhase5_H>("PotPhase5")->finish; ++tries)
            Drop("PotPhase5", At("StovePlate"));
        for (int tries = 0; tries < 12 && !rt.Get<PluginPhase5_H>("StovePlug")->finish; ++tries)
            Drop("StovePlug", At("SocketPhase5"));
    }
    void PourJam() { Drop("PotPhase6", At("JamJar")); }
    void CloseJar() { Drop("JarLid", At("JarLidPlace")); }

    // The first three screens, the pot and plug of the fourth, the press.
    void PlayToTheStovesButton() {
        WashPeaches();
        EXPECT_EQ(PhaseIndex(), 1) << "the index moves on as the screen empties";
        ExpectSlide(1);
        CutPeaches();
        ExpectSlide(2);
        Blend();
        ExpectSlide(3);
        SetPotOnTheStove();
        Tap("StoveButton");
    }

    // The whole road, with the screen changes watched.
    void PlayToTheWin() {
        EXPECT_EQ(PhaseIndex(), 0);
        EXPECT_TRUE(Shown("Phase2"));
        for (int k = 1; k < 6; ++k) EXPECT_FALSE(Shown(kScreens[k])) << kScreens[k] << " waits hidden";

        PlayToTheStovesButton();
        ExpectStoveTimes();
        ExpectSlide(4);
        EXPECT_FALSE(LidPhase7_H::canDrag) << "no jam has poured in this play";
        PourJam();
        ExpectSlide(5);
        CloseJar();
    }
    void WinningInput() {
        PlayToTheWin();
        EXPECT_TRUE(PlayUntilWon(1));
    }

    // The stove cooks 2 s of game time after its press and reports its
    // screen 5.2 s of real time after it.
    void ExpectStoveTimes() {
        const float cookAt = Real(ElectricStovePhase5_H::kCookAt);
        rt.StepSeconds(cookAt - 0.1f);
        EXPECT_FALSE(Shown("Smoke"));
        rt.StepSeconds(0.2f);
        EXPECT_TRUE(Shown("Smoke")) << "\"Cook\" runs on the game clock";
        rt.StepSeconds(ElectricStovePhase5_H::kReportAt - cookAt - 0.2f);
        EXPECT_EQ(PhaseIndex(), 3) << "not yet reported at " << ElectricStovePhase5_H::kReportAt - 0.1f << " s";
        rt.StepSeconds(0.2f);
        EXPECT_EQ(PhaseIndex(), 4) << "the stove reports at 5.2 s of real time";
    }
};

PLAYER_SCRIPT(Level16, Level16Play, WinningInput);

TEST_F(Level16Play, SixScreensInTurnEndWithTheJarsLid) {
    // What an earlier play in the same run left set.
    KnifePhase3_H::canCut = true;
    LidPhase7_H::canDrag = true;
    StartLevelWithHints("Level16");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level16");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_EQ(PhaseIndex(), 5) << "the last screen's report after the win changes nothing";
    // The sound manager's effects: a cut each time the knife goes in, a
    // pour for each peach's first time in the water and for the jam, the
    // blender once.
    const eng::NullAudioBackend* audio = eng::NullAudioBackend::Installed();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->CountPlays("knife_slice"), 4);
    EXPECT_EQ(audio->CountPlays("pour_water"), 3);
    EXPECT_EQ(audio->CountPlays("blender_whirr"), 1);
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level16Play, AtHalfSpeedTheStoveKeepsItsTwoClocks) {
    StartLevelWithHints("Level16");
    rt.SetTimeScale(0.5f);
    PlayToTheWin();
    EXPECT_TRUE(PlayUntilWon(2));
}

// A tap on the landed pot while its screen waits for the slide used to
// report the pot again and skip the pouring screen for good.
TEST_F(Level16Play, ATapOnTheLandedPotInTheTransitionSkipsNothing) {
    StartLevelWithHints("Level16");
    PlayToTheStovesButton();
    ASSERT_TRUE(WaitFor([&] { return PhaseIndex() == 4; }, 6.0f));
    Tap("PotPhase5");
    rt.StepSeconds(0.2f);
    EXPECT_EQ(PhaseIndex(), 4) << "the landed pot's tap is not a second report";
    ExpectSlide(4);
    rt.StepSeconds(2);
    EXPECT_EQ(PhaseIndex(), 4);
    EXPECT_TRUE(Shown("Phase6")) << "the pouring screen stays";

    PourJam();
    rt.StepSeconds(0.5f);
    Tap("PotPhase6");
    rt.StepSeconds(0.5f);
    EXPECT_TRUE(Shown("JamStream")) << "the pour goes on";
    EXPECT_LT(Vector2::Distance(At("PotPhase6"), At("PourPlaceJar")), 0.05f) << "the pot stays over the jar";
    ExpectSlide(5);
    CloseJar();
    EXPECT_TRUE(PlayUntilWon(1));
}

// A whole peach let go right on the cutting spot, or a little off it
// towards the board's centre, takes the spot: the peach in the hand does
// not count as one lying there. A second one let go there while the first
// lies on it jumps back.
TEST_F(Level16Play, APeachLetGoOnTheSpotsCentreTakesTheSpot) {
    for (const Vector2 off : {Vector2{0, 0}, Vector2{0, -0.05f}}) {
        StartLevelWithHints("Level16");
        WashPeaches();
        ExpectSlide(1);
        Drop("WholePeach1", At("CutSpot") + off);
        EXPECT_LT(Vector2::Distance(At("WholePeach1"), At("CutSpot")), 1e-3f)
            << "let go " << off.y << " from the spot, the first peach takes it";
        EXPECT_TRUE(KnifePhase3_H::canCut);
    }

    const Vector2 home = At("WholePeach2");
    Drop("WholePeach2", At("CutSpot"));
    EXPECT_LT(Vector2::Distance(At("WholePeach2"), home), 1e-3f) << "the board is taken: the second jumps back";
    EXPECT_LT(Vector2::Distance(At("WholePeach1"), At("CutSpot")), 1e-3f);
}

// The board's flag, shared by the class and left set by an earlier play, is
// cleared as the new play's knife starts: it does not cut an empty board.
TEST_F(Level16Play, ANewPlayFindsTheBoardFree) {
    KnifePhase3_H::canCut = true;
    StartLevelWithHints("Level16");
    WashPeaches();
    ExpectSlide(1);
    EXPECT_FALSE(KnifePhase3_H::canCut);
    const Vector2 empty = At("CutSpot");
    Drop("Knife", empty);
    rt.StepSeconds(0.8f);
    EXPECT_NEAR(At("Knife").x, empty.x, 0.05f) << "with nothing on the board the knife stays where it was let go";
    EXPECT_NEAR(At("Knife").y, empty.y, 0.05f);
}

}  // namespace
