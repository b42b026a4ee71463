// "Level62", the face, played with the pointer and the clock: each piece is
// carried one unit above the finger onto its place and settles there in
// 0.3 s; a miss slides it back to its start, turned back; with the last
// piece in, the sad mouth gives way to the smile and the level is won. A
// placed piece pressed again while it settles stays where it was placed.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kPieces[] = {"EyeLeft", "EyeRight", "Nose", "Bow"};

class Level62Play : public LevelPlay {
protected:
    // The finger goes one unit below where the piece should end: the piece
    // rides above it.
    void Carry(const char* piece, Vector2 to) { DragTo(piece, {to.x, to.y - 1}); }
    Vector2 PlaceOf(const char* piece) { return At(std::string(piece) + "Place"); }

    // The winning input: every piece onto its place.
    void PlacePieces() {
        for (const char* piece : kPieces) {
            Carry(piece, PlaceOf(piece));
            rt.StepSeconds(0.35f);
        }
    }
    void WinningInput() {
        PlacePieces();
        for (const char* piece : kPieces) EXPECT_LT(Vector2::Distance(At(piece), PlaceOf(piece)), 1e-3f) << piece;
        EXPECT_FALSE(Shown("SadMouth"));
        EXPECT_TRUE(Shown("HappyMouth"));
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level62, Level62Play, WinningInput);

TEST_F(Level62Play, ThePiecesMakeTheFaceSmile) {
    StartLevelWithHints("Level62");
    EXPECT_EQ(level()->GetCountItem(), 5) << "four pieces and the face";

    // A miss slides back to its start, turned back to its start angle.
    const Vector2 start = At("Nose");
    const float angle = Object("Nose")->transform()->eulerAngles().z;
    Carry("Nose", {-2.0f, -1.0f});
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Nose"), start), 1e-3f);
    EXPECT_NEAR(Object("Nose")->transform()->eulerAngles().z, angle, 0.5f);

    PlayWinningInput("Level62");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level62Play, APlacedPieceCannotBeLiftedWhileItSettles) {
    StartLevelWithHints("Level62");
    const Vector2 place = PlaceOf("EyeLeft");
    const Vector2 startAt = At("EyeLeft");
    auto* sprite = rt.Get<eng::SpriteRenderer>("EyeLeft");
    // Let go on the place and grab it again at once, while it settles.
    input.Press(startAt);
    for (int i = 1; i <= 6; ++i) input.MoveTo({place.x, place.y - 1});
    input.Release();
    PlayInput();
    const int placedOrder = sprite->sortingOrder();
    input.Press({place.x, place.y - 0.4f});
    input.Wait(10);
    PlayInput();
    EXPECT_NEAR(Object("EyeLeft")->transform()->localScale().x, 1.0f, 1e-3f) << "the press does not pick it up";
    EXPECT_EQ(sprite->sortingOrder(), placedOrder);
    for (int i = 1; i <= 3; ++i) input.MoveTo({-3.0f, -1.0f});
    input.Release();
    PlayInput();
    rt.StepSeconds(0.4f);
    EXPECT_LT(Vector2::Distance(At("EyeLeft"), place), 1e-3f) << "it stays on the place it reported";
    EXPECT_FALSE(rt.Get<eng::Collider2D>("EyeLeft")->enabled()) << "its collider goes off once it has settled";
    EXPECT_EQ(level()->GetCountItem(), 4);
}

}  // namespace
