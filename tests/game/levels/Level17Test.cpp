// "Level17", the shield, played with the pointer and the clock: the pieces
// stand a second, the whole shield shows and breaks, the pieces come back
// one after another 0.05 s apart; each goes back onto its place (a miss
// leaves it where it was let go, upright, at its start order); a second
// after the last the outro plays, and its end wins the level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/animation/Animator.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kPieces[] = {"PieceTopLeft", "PieceTopRight", "PieceBottomLeft", "PieceBottomRight"};

class Level17Play : public LevelPlay {
protected:
    const std::string& ShieldClip() const { return rt.Get<eng::Animator>("Shield")->CurrentStateName(); }

    // The winning input: every piece onto its place.
    void PlacePieces() {
        for (const char* piece : kPieces) {
            DragTo(piece, At(std::string(piece) + "Place"));
            rt.StepSeconds(0.25f);
        }
    }
    // Waits out the intro: the pieces stand, the shield shows, breaks, and
    // the pieces are back.
    void PiecesBack() {
        WaitForScene(1.1f);
        ASSERT_TRUE(rt.StepUntil(
            [&] {
                for (const char* piece : kPieces)
                    if (!Shown(piece)) return false;
                return true;
            },
            4 * 60));
        rt.StepSeconds(0.3f);
    }
    void WinningInput() {
        PiecesBack();
        PlacePieces();
        EXPECT_TRUE(Shown("Shield")) << "the whole shield shows again";
        EXPECT_FALSE(Shown("Pieces"));
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level17, Level17Play, WinningInput);

TEST_F(Level17Play, TheBrokenShieldIsPutTogetherAndShinesOnce) {
    StartLevelWithHints("Level17");
    for (const char* piece : kPieces) EXPECT_TRUE(Shown(piece));
    EXPECT_FALSE(Shown("Shield"));
    rt.StepSeconds(0.95f);
    EXPECT_FALSE(Shown("Shield")) << "the pieces stand for a second";
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(Shown("Shield"));
    EXPECT_FALSE(Shown("Pieces"));

    // The break: the shield goes, the pieces come back 0.05 s apart.
    ASSERT_TRUE(rt.StepUntil([&] { return !Shown("Shield"); }, 120));
    std::vector<float> cameAt(4, -1);
    float t = 0;
    for (int frame = 0; frame < 30; ++frame, t += eng::test::kFrameDt) {
        for (int i = 0; i < 4; ++i)
            if (cameAt[i] < 0 && Shown(kPieces[i])) cameAt[i] = t;
        rt.StepFrame();
    }
    EXPECT_EQ(cameAt[0], 0.0f) << "the first piece comes back at once";
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(cameAt[i] - cameAt[i - 1], 0.05f, eng::test::kFrameDt + 1e-4f) << kPieces[i];

    // A miss: left where it was let go, upright, at its start order.
    const int startOrder = rt.Get<eng::SpriteRenderer>(kPieces[0])->sortingOrder();
    const Vector2 miss{0, -2.0f};
    DragTo(kPieces[0], miss);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At(kPieces[0]), miss), 0.05f);
    EXPECT_NEAR(rt.Find(kPieces[0])->transform()->eulerAngles().z, 0.0f, 0.5f) << "it keeps the turn of its press";
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>(kPieces[0])->sortingOrder(), startOrder);
    EXPECT_EQ(level()->GetCountItem(), 5) << "four pieces and the shield";

    PlayWinningInput("Level17");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(Shown("Sparkle"));
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level17Play, TheOutroPlaysASecondAfterTheLastPiece) {
    StartLevel("Level17");
    PiecesBack();
    PlacePieces();
    rt.StepSeconds(0.6f);  // the last piece was let go 0.25 s ago
    EXPECT_NE(ShieldClip(), "outro");
    rt.StepSeconds(0.25f);
    EXPECT_EQ(ShieldClip(), "outro") << "the outro a second after the last piece";
    EXPECT_EQ(level()->GetCountItem(), 1) << "the shield waits for its outro";
    EXPECT_TRUE(PlayUntilWon(2));
}

}  // namespace
