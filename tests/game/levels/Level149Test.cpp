// "Level149", colouring, played with the pointer: the brush paints the
// three pictures in, each in its own box.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/levels/step_drag/Level149/ItemDrag_Draw_Lvl149.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kPictures[] = {"Sun", "Flower", "Fish"};
constexpr Vector2 kShown{3.0f, 2.5f};  // every picture's size on screen

class Level149Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level149"); }

    float Bare(const std::string& picture) { return Rubbed(picture + "Card"); }
    bool Finished(const std::string& picture) { return rt.Get<ItemTargetBox>(picture + "Box")->isDone; }

    // Picks the brush up and waits until it has turned to its painting slant.
    void TakeBrush() {
        input.PressObject("Brush").MoveTo({0, -3.5f}).Wait(20);
        PlayInput();
    }
    // The finger moves so that the brush's tip comes to the point.
    void TipTo(Vector2 point) {
        input.MoveTo(point - Reach("SunCard")).Wait(1);
        PlayInput();
    }
    // Strokes across the picture's whole width with the tip at these
    // heights above its bottom edge.
    void Paint(const std::string& picture, const std::vector<float>& heights) {
        const Vector2 c = At(picture);
        const float left = c.x - kShown.x / 2 - 0.6f, right = c.x + kShown.x / 2 + 0.6f;
        const float bottom = c.y - kShown.y / 2;
        const Vector2 reach = Reach(picture + "Card");
        bool forward = true;
        for (float h : heights) {
            const Vector2 from{forward ? left : right, bottom + h}, to{forward ? right : left, bottom + h};
            input.MoveTo(from - reach).Wait(2);
            for (int i = 1; i <= 12; ++i) input.MoveTo(from + (to - from) * (static_cast<float>(i) / 12) - reach);
            input.Wait(2);
            forward = !forward;
        }
        PlayInput();
    }
    void LetGo() {
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    // The winning input: the brush picked up, each picture painted in
    // full, the brush let go.
    void WinningInput();
};

// The heights (above a picture's bottom edge) of the strokes that paint it
// in full.
constexpr float kFull[] = {0.5f, 1.5f, 2.0f};

void Level149Play::WinningInput() {
    WaitForScene(0.05f);
    TakeBrush();
    for (const char* p : kPictures) Paint(p, {std::begin(kFull), std::end(kFull)});
    LetGo();
    for (const char* p : kPictures) {
        EXPECT_LE(Bare(p), 0.2f) << p;
        EXPECT_TRUE(rt.Get<eng::SpriteRenderer>(std::string(p) + "Done")->enabled()) << p << " shows clean";
    }
    EXPECT_TRUE(Shown("WellDone"));
    EXPECT_FALSE(Shown("Caption"));
    EXPECT_TRUE(PlayUntilWon(2));
}

PLAYER_SCRIPT(Level149, Level149Play, WinningInput);

TEST_F(Level149Play, ThreePicturesPaintedInWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    rt.StepFrames(3);
    for (const char* p : kPictures) {
        EXPECT_NEAR(Bare(p), 1, 1e-4f) << p << " starts wiped away";
        EXPECT_FALSE(rt.Get<eng::SpriteRenderer>(std::string(p) + "Done")->enabled());
    }
    PlayWinningInput("Level149");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level149Play, APictureAtAFifthBareIsFinishedAndOneJustAboveKeepsTheStepOpen) {
    rt.StepFrames(3);
    TakeBrush();
    Paint("Fish", {0.5f, 1.5f});  // 40 of 200 rows left bare
    EXPECT_FLOAT_EQ(Bare("Fish"), 0.2f);
    EXPECT_TRUE(Finished("Fish"));
    EXPECT_TRUE(rt.Get<eng::SpriteRenderer>("FishDone")->enabled());
    Paint("Sun", {0.5f, 1.475f});  // two rows more left bare
    EXPECT_GT(Bare("Sun"), 0.2f);
    EXPECT_LT(Bare("Sun"), 0.22f);
    EXPECT_FALSE(Finished("Sun"));
    KeepPicture("level149_painting");
    Paint("Flower", {std::begin(kFull), std::end(kFull)});
    LetGo();
    EXPECT_EQ(StepManager::index, 0) << "the sun is not finished";
    EXPECT_LT((At("Brush") - Vector2{0, -4.8f}).magnitude(), 1e-3f) << "the brush goes back";
    EXPECT_FALSE(level()->IsWon());

    TakeBrush();
    Paint("Sun", {2.0f});
    EXPECT_TRUE(Finished("Sun"));
    LetGo();
    EXPECT_TRUE(PlayUntilWon(2)) << "the fish at exactly a fifth counts as finished";
}

TEST_F(Level149Play, TheTipSwitchesCardsBetweenBoxesAndNeverTakesAFinishedOneAgain) {
    rt.StepFrames(3);
    auto* brush = rt.Get<ItemDrag_Draw_Lvl149>("Brush");
    auto* sun = rt.Get<RubsheetAsset::Rubsheet>("SunCard");
    auto* flower = rt.Get<RubsheetAsset::Rubsheet>("FlowerCard");
    TakeBrush();
    TipTo(At("Sun"));
    EXPECT_TRUE(sun->InputEnabled);
    EXPECT_TRUE(Shown("BrushHead0"));
    TipTo(At("Flower"));
    EXPECT_EQ(brush->indexDraw, 1);
    EXPECT_FALSE(sun->InputEnabled);
    EXPECT_TRUE(flower->InputEnabled);
    EXPECT_TRUE(Shown("BrushHead1"));
    EXPECT_FALSE(Shown("BrushHead0"));
    TipTo({0, 2.2f});  // between the boxes
    EXPECT_EQ(brush->indexDraw, 1) << "no box keeps the card last chosen";
    EXPECT_TRUE(flower->InputEnabled);

    Paint("Sun", {std::begin(kFull), std::end(kFull)});
    ASSERT_TRUE(Finished("Sun"));
    TipTo(At("Flower"));
    TipTo(At("Sun"));
    EXPECT_EQ(brush->indexDraw, 1) << "the finished sun is not chosen again";
    LetGo();
    EXPECT_FALSE(flower->InputEnabled) << "the release closes the card";
}

TEST_F(Level149Play, TheLastPictureFinishedWhileHeldWaitsForTheRelease) {
    rt.StepFrames(3);
    TakeBrush();
    for (const char* p : kPictures) Paint(p, {std::begin(kFull), std::end(kFull)});
    rt.StepSeconds(1);
    EXPECT_EQ(StepManager::index, 0);
    EXPECT_FALSE(level()->IsWon());
    LetGo();
    EXPECT_EQ(StepManager::index, 1);
}

}  // namespace
