// "Level89", the star finder, played with the pointer: each pointer turns to
// point at the finger, within 40 degrees of straight up and with the finger
// not below y -3; the release that finds all three within 5 degrees of
// their stars locks them onto their exact directions and wins. The finger
// on a pointer's centre leaves it as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LevelPlay.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/math/Mathf.h"
#include "game/levels/numbered/Level89/Level89_AllPhase.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kDegrees = 57.29577951308232f;

class Level89Play : public LevelPlay {
protected:
    Level89_DragDrop* Piece(int i) { return rt.Get<Level89_DragDrop>("Pointer" + std::to_string(i)); }
    float Turn(int i) { return Object("Pointer" + std::to_string(i))->transform()->eulerAngles().z; }
    // Presses the pointer and moves the finger to `to`, holding it there.
    void Aim(int i, Vector2 to) {
        input.PressObject("Pointer" + std::to_string(i));
        for (int f = 0; f < 3; ++f) input.MoveTo(to);
        input.Release();
        PlayInput();
    }
    // The point `degrees` off straight up (counter-clockwise), `reach` away.
    Vector2 Around(int i, float degrees, float reach = 4) {
        const Vector2 c = At("Pointer" + std::to_string(i));
        return {c.x - std::sin(degrees / kDegrees) * reach, c.y + std::cos(degrees / kDegrees) * reach};
    }
    int SuccessSounds() {
        eng::NullAudioBackend* audio = eng::NullAudioBackend::Installed();
        return audio ? audio->CountPlays("finish_sparkle") : -1;
    }

    // The winning input: each pointer aimed at its star.
    void AimAll() {
        for (int i = 1; i <= 3; ++i) Aim(i, At("Star" + std::to_string(i)));
    }
    void WinningInput() {
        const int sounds = SuccessSounds();
        AimAll();
        EXPECT_FALSE(Shown("Panda1"));
        EXPECT_TRUE(Shown("SkyLit"));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Pointer" + std::to_string(i))->enabled()) << "locked";
            const eng::Vector3 d = Piece(i)->directCorrect;
            EXPECT_NEAR(eng::Mathf::DeltaAngle(Turn(i), std::atan2(-d.x, d.y) * kDegrees), 0, 1e-3f);
        }
        if (sounds >= 0) {
            EXPECT_EQ(SuccessSounds(), sounds + 1) << "the winning release reports once";
        }
        EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level89, Level89Play, WinningInput);

TEST_F(Level89Play, EachPointerAimedAtItsStarLocksAllAndWinsAtTheLastRelease) {
    StartLevelWithHints("Level89");
    ASSERT_TRUE(HintPicturesLoad(1));
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Piece(i)->CheckCorrect()) << "pointer " << i << " starts off its star";
    EXPECT_EQ(SuccessSounds(), 0);
    PlayWinningInput("Level89");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
    EXPECT_EQ(SuccessSounds(), 1);
}

TEST_F(Level89Play, AFingerBelowTheLineOrOutsideTheArcTurnsNothing) {
    StartLevel("Level89");
    struct Case {
        const char* what;
        float degrees, reach;
        bool turns;
    };
    const Case cases[] = {
        {"39 degrees off vertical", 39, 4, true},
        {"41 degrees off vertical", 41, 4, false},
        {"-41 degrees off vertical", -41, 4, false},
        {"in the arc but below y -3", 5, 0.5f, false},  // its centre is at y -3.6
    };
    for (const Case& c : cases) {
        const float before = Turn(2);
        const Vector2 to = Around(2, c.degrees, c.reach);
        Aim(2, to);
        if (c.turns)
            EXPECT_NEAR(eng::Mathf::DeltaAngle(Turn(2), c.degrees), 0, 0.01f) << c.what;
        else
            EXPECT_FLOAT_EQ(Turn(2), before) << c.what;
    }
}

TEST_F(Level89Play, TheFingerOnThePointersCentreLeavesItsTurn) {
    StartLevel("Level89");
    const float before = Turn(1);
    ASSERT_GT(std::fabs(eng::Mathf::DeltaAngle(before, 0)), 1) << "it starts turned";
    input.PressObject("Pointer1");
    for (int f = 0; f < 3; ++f) input.MoveTo(At("Pointer1"));
    input.Release();
    PlayInput();
    EXPECT_FLOAT_EQ(Turn(1), before) << "no direction to point along: it does not snap upright";
}

TEST_F(Level89Play, WithinFiveDegreesStrictlyCounts) {
    StartLevel("Level89");
    Level89_DragDrop* piece = Piece(1);
    piece->directCorrect = {0, 1, 0};
    struct Case {
        float turn;
        bool correct;
    };
    for (Case c : {Case{4.9f, true}, Case{-4.9f, true}, Case{5.0f, false}, Case{-5.0f, false}, Case{0, true}}) {
        piece->transform()->SetEulerAngles({0, 0, c.turn});
        EXPECT_EQ(piece->CheckCorrect(), c.correct) << c.turn << " degrees off";
    }
    piece->directCorrect = {0, 0, 0};
    piece->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(piece->CheckCorrect()) << "no direction of its own: any turn counts";
}

TEST_F(Level89Play, EveryReleaseTestsTheWinAlsoOfAPointerNotMoved) {
    StartLevel("Level89");
    Aim(1, At("Star1"));
    Aim(2, At("Star2"));
    Piece(3)->directCorrect = {0, 0, 0};  // counts whatever its turn
    EXPECT_EQ(level()->GetCountItem(), 1);
    Tap("Pointer3");
    EXPECT_EQ(level()->GetCountItem(), 0) << "a tap's release wins";
}

}  // namespace
