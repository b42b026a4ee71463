// Scratch cards played through as a player would: the pointer over the card
// and the clock, nothing else.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ScratchScenes.h"
#include "engine/render/Camera.h"
#include "support/Screenshot.h"
#include "engine/core/GameObject.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"
#include "support/LevelFixture.h"

using namespace toolkit_test;
using RubsheetAsset::EraseProgress;
using RubsheetAsset::Rubsheet;
using eng::Vector2;

namespace {

// Starts a level by scene name, plays pointer input through it and then looks at the mask and at
// what the log has recorded. Start must come first in each test, since the other helpers use the
// card it finds.
class ScratchCardPlay : public eng::test::LevelFixture {
protected:
    // The scene names must be registered before StartLevel asks for one. The constructor runs for
    // each test, which is fine because the registration does its work only once.
    ScratchCardPlay() { RegisterScratchScenes(); }

    // Most scenes keep the card on "Card". The one set up by a manager has it on "Scratch", hence
    // the second parameter.
    void Start(const char* scene, const char* cardObject = "Card") {
        StartLevel(scene);
        eng::GameObject* go = rt.Find(cardObject);
        ASSERT_NE(go, nullptr);
        card = go->GetComponent<Rubsheet>();
        log = go->GetComponent<Level950_ProgressLog>();
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->RenderTexture, nullptr);
    }
    // Zig-zag rows across the card (and past its edges) from `fromY` up to
    // `toY`, `step` apart.
    void Sweep(float fromY, float toY, float step) {
        std::vector<Vector2> path;
        bool right = true;
        // Adding `step` again and again builds up float error. The small allowance keeps the last
        // row from being lost when y lands just above `toY`.
        for (float y = fromY; y <= toY + 1e-4f; y += step) {
            // The rows end at x = -5 and 5 while the card ends at -4 and 4, so the turn from one
            // row to the next happens off the card.
            path.push_back({right ? -5.0f : 5.0f, y});
            path.push_back({right ? 5.0f : -5.0f, y});
            right = !right;
        }
        input.DragPath(path, 10);
        PlayInput();
    }
    double Coverage() const { return card->RenderTexture->Coverage(); }

    Rubsheet* card = nullptr;
    Level950_ProgressLog* log = nullptr;
};

TEST_F(ScratchCardPlay, EraseDragRaisesTheFractionMonotonicallyAndCompletesOnceAtExactlyOne) {
    Start(kEraseCard);
    EXPECT_EQ(Coverage(), 0.0) << "the first update clears the new mask";
    input.Drag({-3, 0}, {3, 0}, 12);
    PlayInput();
    ASSERT_FALSE(log->values.empty());
    // Sorted allows equal neighbours, so frames that add nothing new are fine. Only a drop in the
    // fraction fails.
    EXPECT_TRUE(std::is_sorted(log->values.begin(), log->values.end()));
    EXPECT_GT(log->values.back(), 0.0f);
    EXPECT_LT(log->values.back(), 1.0f);
    EXPECT_EQ(log->completions, 0);

    // The 32-pixel brush is one unit high and the rows are half a unit apart, so each row overlaps
    // its neighbours and no gap is left between them.
    Sweep(-4.5f, 4.5f, 0.5f);
    EXPECT_TRUE(std::is_sorted(log->values.begin(), log->values.end()));
    // Compared exactly on purpose: completion depends on the fraction reaching 1 itself, not a
    // value close to it.
    EXPECT_EQ(log->values.back(), 1.0f);
    EXPECT_EQ(Coverage(), 1.0);
    EXPECT_EQ(log->completions, 1);

    // Completed: scratching on measures nothing more and completes no more.
    size_t measured = log->values.size();
    input.Drag({-3, 1}, {3, 1}, 6);
    PlayInput();
    EXPECT_EQ(log->values.size(), measured);
    EXPECT_EQ(log->completions, 1);
}

TEST_F(ScratchCardPlay, ANearlyScratchedCardDoesNotComplete) {
    Start(kEraseCard);
    // The 32-pixel brush reaches 0.5 above each row: rows up to 3.43 leave a
    // strip about two pixels high along the top edge untouched.
    Sweep(-4.57f, 3.43f, 0.5f);
    ASSERT_FALSE(log->values.empty());
    float nearly = log->values.back();
    EXPECT_LT(nearly, 1.0f);
    // Two rows of pixels out of 256 are under 0.8 percent of the card, so the fraction should end
    // near 0.992.
    EXPECT_GT(nearly, 0.98f);
    EXPECT_EQ(log->completions, 0);
    // The point (0, 3.99) falls in texel row 255, the topmost one: 7.99 / 8 * 256 is 255.68,
    // rounded down.
    EXPECT_EQ(MaskAt(*card, {0, 3.99f}), 0);

    // A row at 3.9 reaches up to 4.4, past the card's top edge at 4, and so takes away the strip
    // that was left.
    input.Drag({-5, 3.9f}, {5, 3.9f}, 10);
    PlayInput();
    EXPECT_EQ(log->values.back(), 1.0f);
    EXPECT_EQ(log->completions, 1);
}

TEST_F(ScratchCardPlay, RestoreCardReportsOneAfterItsArmingFillBeforeAnyInput) {
    Start(kRestoreCard);
    auto* tool = rt.Find("Tool")->GetComponent<Level953_ArmTool>();
    // The tool waits one second before it arms. This stops halfway, and the next step brings the
    // total to 1.2 seconds.
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(tool->armed);
    EXPECT_EQ(tool->progress, -1.0f) << "nothing measured before the arming";
    rt.StepSeconds(0.7f);
    ASSERT_TRUE(tool->armed);
    // The arming fill marks the whole mask as scratched, so the first measurement is a full 1.
    // Restoring then works downwards from there.
    EXPECT_EQ(tool->progress, 1.0f);
    EXPECT_EQ(card->Mode(), Rubsheet::ScratchMode::Restore);

    // Restoring lowers the mask only under the stroke.
    input.Drag({-3, 0}, {3, 0}, 12);
    PlayInput();
    EXPECT_LT(tool->progress, 1.0f);
    EXPECT_GT(tool->progress, 0.5f);
    EXPECT_EQ(MaskAt(*card, {0, 0}), 0);
    EXPECT_EQ(MaskAt(*card, {0, 3}), 255);
}

TEST_F(ScratchCardPlay, ClosedGateTracksThePointerAndTheFirstStrokeStartsAtThePreviousPoint) {
    Start(kRestoreCard);  // its tool keeps the gate closed for a second
    auto* tool = rt.Find("Tool")->GetComponent<Level953_ArmTool>();
    // Set while the tool is still waiting. It reads the mode only when the wait is over, so it
    // will clear the mask instead of filling it.
    tool->mode = Rubsheet::ScratchMode::Erase;
    input.Press({-3, -2}).MoveTo({-2, -2}).MoveTo({-1, -2});
    PlayInput();
    EXPECT_EQ(Coverage(), 0.0) << "nothing drawn while the gate is closed";
    // The finger stays down; the tool arms and opens the gate.
    ASSERT_TRUE(rt.StepUntil([&] { return tool->armed; }, 120));
    EXPECT_EQ(Coverage(), 0.0) << "the arming clear wiped nothing drawn";
    rt.StepFrame();  // still held: one stamp where the finger rests
    EXPECT_EQ(MaskAt(*card, {-1, -2}), 255);
    EXPECT_EQ(MaskAt(*card, {-3, -2}), 0) << "the press point was never stamped";
    // The stroke from (-1, -2) to (1, -2) passes through (0, -2), so a hit there shows that the
    // gap between two pointer positions is filled in.
    input.MoveTo({1, -2}).Release();
    PlayInput();
    EXPECT_EQ(MaskAt(*card, {0, -2}), 255);
}

// The scene's offset is (0, 2, 0), so holding at y = -2 stamps at y = 0. Its 8-pixel brush is a
// quarter of a unit wide, far too small to touch both points.
TEST_F(ScratchCardPlay, OffsetMovesTheStampTwoUnitsAboveThePointer) {
    Start(kOffsetCard);
    input.Hold({-1, -2}, 3);
    PlayInput();
    EXPECT_EQ(MaskAt(*card, {-1, 0}), 255);
    EXPECT_EQ(MaskAt(*card, {-1, -2}), 0);
}

// The scene pins the card to a transform at (2, -1). The drag stays in the upper left, so a stamp
// that followed the pointer would show at one of the last two points.
TEST_F(ScratchCardPlay, PinnedScratchPointStampsAtItsTransformWhereverThePointerIs) {
    Start(kPinnedCard);
    input.Drag({-3, 3}, {-2, 2}, 6);
    PlayInput();
    EXPECT_EQ(MaskAt(*card, {2, -1}), 255);
    EXPECT_EQ(MaskAt(*card, {-3, 3}), 0);
    EXPECT_EQ(MaskAt(*card, {-2.5f, 2.5f}), 0);
}

TEST_F(ScratchCardPlay, SlowDragOnALowQualityCardStillScratchesAlongItsPath) {
    Start(kLowQualityCard);
    // One picture pixel (1/32 unit) per frame: each frame's move is below
    // the four-pixel step; the moves add up into stamps.
    std::vector<Vector2> path;
    // 65 points, each 1/32 of a unit after the last, lead from x = -1 to x = 1.
    for (int i = 0; i <= 64; ++i) path.push_back({-1 + i / kPixelsPerUnit, 0.5f});
    input.DragPath(path, 1);
    PlayInput();
    EXPECT_EQ(MaskAt(*card, {-1, 0.5f}), 255);
    EXPECT_EQ(MaskAt(*card, {0, 0.5f}), 255) << "the middle of the slow drag was scratched";
    EXPECT_EQ(MaskAt(*card, {0.9f, 0.5f}), 255);
    EXPECT_EQ(MaskAt(*card, {0, 1.5f}), 0);
}

// The 32-pixel brush is scaled by 32 to 1024 pixels, so its corners lie 16 units out from the
// centre while the card ends at 4. A test that looked only for brush corners on the card would
// skip the stamp.
TEST_F(ScratchCardPlay, BrushCoveringTheWholeCardWithNoCornerInsideStillDraws) {
    Start(kHugeBrushCard);
    input.Hold({0, 0}, 2);
    PlayInput();
    EXPECT_EQ(Coverage(), 1.0);
}

// The manager's fill and the card's own clear both happen in the first frames. Full coverage after
// five frames shows that the fill had the last word.
TEST_F(ScratchCardPlay, ManagerFillSurvivesTheCardsFirstUpdateClear) {
    Start(kFillStartCard, "Scratch");
    rt.StepFrames(5);
    EXPECT_EQ(Coverage(), 1.0);
    EXPECT_FALSE(card->isFirstFrame);
    EXPECT_TRUE(card->enabled());
    EXPECT_EQ(card->Surface.get(), rt.Find("SpriteCard")->transform());
}

TEST_F(ScratchCardPlay, ScratchTextureIsACopyOwnedByTheCaller) {
    Start(kEraseCard);
    input.Hold({0, 0}, 2);
    PlayInput();
    // Watches the copy without keeping it alive. Once the block ends and `copy` is gone, any
    // reference still held elsewhere would keep this from expiring.
    std::weak_ptr<eng::Texture2D> watch;
    {
        std::shared_ptr<eng::Texture2D> copy = card->GetScratchTexture();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->width(), kPicture);
        Vector2 t = MaskTexel(*card, {0, 0});
        EXPECT_EQ(copy->GetPixel32(static_cast<int>(t.x), static_cast<int>(t.y)).r, 255);
        EXPECT_EQ(copy->GetPixel32(2, 2).r, 0);
        watch = copy;
    }
    EXPECT_TRUE(watch.expired()) << "the card keeps no reference to the copy";
}

TEST_F(ScratchCardPlay, ScreenshotOfAHalfScratchedCardShowsThePictureOnlyOnItsUntouchedHalf) {
    Start(kEraseCard);
    std::vector<Vector2> path;
    // The strokes stop at x = -0.5 and the brush reaches half a unit further, so the scratched
    // part ends at about the card's middle.
    for (float y = -4.5f; y <= 4.5f; y += 0.5f) {
        path.push_back({-5, y});
        path.push_back({-0.5f, y});
    }
    input.DragPath(path, 4);
    PlayInput();
    ASSERT_EQ(MaskAt(*card, {-2, 0}), 255);
    ASSERT_EQ(MaskAt(*card, {2, 0}), 0);

    std::optional<eng::ImageData> shot = eng::test::CaptureScreen();
    ASSERT_TRUE(shot);
    // Screen positions count upwards from the bottom and image rows downwards from the top, so the
    // row has to be turned over.
    auto pixelAt = [&](Vector2 world) {
        const eng::Vector3 sp = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return shot->At(static_cast<int>(sp.x), shot->height - 1 - static_cast<int>(sp.y));
    };
    // Allows each channel to be off by up to 8 for rounding while drawing. Alpha is left out of
    // the comparison.
    auto near = [](eng::Color32 a, eng::Color32 e) {
        return std::abs(a.r - e.r) <= 8 && std::abs(a.g - e.g) <= 8 && std::abs(a.b - e.b) <= 8;
    };
    const eng::Color32 ground = eng::ToColor32(eng::Camera::main()->backgroundColor);
    // The picture's texel under (2, 1) is (192, 160, 180).
    EXPECT_TRUE(near(pixelAt({2, 1}), {192, 160, 180, 255})) << "the untouched half shows the picture";
    EXPECT_TRUE(near(pixelAt({-2, 1}), ground)) << "the scratched half shows what is behind the card";
    // The picture is written to disk only when this variable names a folder. Otherwise the test
    // ends with the colour checks.
    if (const char* dir = std::getenv("VELTRA_SHOT_DIR"))
        EXPECT_TRUE(eng::test::WriteScreenshot(std::string(dir) + "/half_scratched_card.png"));
}

}  // namespace
