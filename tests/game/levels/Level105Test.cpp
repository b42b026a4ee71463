// Level 105 played by pointer: eight tools in a chain, each brought in by
// the one before, three of them rubbing surfaces (the swab wipes the dirt,
// the cotton pad the old polish, the brush paints the cream), and the
// soaking of the hand between swab and pliers.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

// Simulates a player working through the level's single task with a scripted pointer. Each helper
// drags or taps one tool and then steps the clock, so the next drag meets a scene that has stopped
// moving. The helpers keep no state of their own and read visibility, positions and colliders from
// the running scene. Their order matters: Swab, Soak, Pluck, Cut, WipePolish, File, Gel,
// PlaceNails and Cream each rely on what earlier steps brought in. The winning run checks after
// every stage, while the other tests break off a stage to see that a tool returns to rest or
// cannot be taken.
constexpr float kFingerX[] = {-1.35f, 0.1f, 1.55f, 3.0f};
constexpr float kNailY = 3.25f;
constexpr float kLongNailY = 3.6f;
const Vector2 kHandRest{-2.21f, 7.22f};

class Level105Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level105");
        rt.StepSeconds(1.2f);  // the rubbing tools arm their surfaces
    }
    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    // Waits only while a reaction is running, so that a face check made afterwards sees a new
    // reaction and not one left from an earlier move.
    void CalmFace() {
        if (face()->IsAngry || face()->IsLove) rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
    }
    // A tray in play stands at x 0 and one that has left stands at x -14.5, so this one number
    // tells which stage the level has reached.
    float ScreenX(const std::string& screen) const { return At(screen).x; }
    void Settle(float seconds = 1.1f) { rt.StepSeconds(seconds); }
    bool BoxOn(const std::string& tool) const { return Object(tool)->GetComponent<eng::BoxCollider2D>()->enabled(); }

    void Swab() {
        DragAlong("Swab", Rows({0.6f, -2.0f}, {3.6f, 2.4f}, 0.5f, 0.4f), 8);
        rt.StepSeconds(0.3f);
    }
    // The 4.2 s cover the whole soak: 0.5 s for the bowl to rise, 0.5 s for the hand to lift and
    // 3.2 s until the hand is back and the pliers are in.
    void Soak() {
        Tap("Bowl");
        rt.StepSeconds(4.2f);
    }
    void Pluck() {
        // Finger 1 is left out: the pliers are gone after drops at fingers 0, 2 and 3.
        for (int i : {0, 2, 3}) {
            // For finger 0 this is a drop at (-1.70, -0.38). The 1.5 s afterwards outlast the
            // snipping, during which the pliers' collider is off and the next drag would miss
            // them.
            DragTo("Pliers", {kFingerX[i] - 0.35f, 2.3f - 2.68f});
            rt.StepSeconds(1.5f);
        }
        Settle();
    }
    void Cut() {
        for (float x : kFingerX) {
            DragTo("Clippers", {x, kLongNailY - 1.2f});
            rt.StepSeconds(0.3f);
        }
        Settle();
    }
    void WipePolish() {
        DragAlong("CottonPad", Rows({0.8f, 3.3f}, {5.4f, 1.0f}, 0.5f, 0.5f), 10);
        rt.StepSeconds(0.3f);
    }
    // Each nail in turn. The file let go near a nail files that one, and
    // while it files it cannot be taken: so the file is taken once it is
    // free again, and any nail still unfiled is filed in another round.
    void File() {
        // The NailFile test in both loops ends the work once the file has left, since there is
        // then nothing to drag.
        for (int round = 0; round < 3 && Shown("NailFile"); ++round)
            for (size_t i = 0; i < std::size(kFingerX) && Shown("NailFile"); ++i) {
                if (Shown("FiledNail" + std::to_string(i + 1))) continue;
                // A filed nail shows as soon as filing starts, so it does not tell that the file
                // is free; the collider does. The wait is capped at 120 frames and its result is
                // not used, because a drop that fails is tried again in the next round.
                rt.StepUntil([&] { return BoxOn("NailFile"); }, 120);
                DragTo("NailFile", {kFingerX[i], kNailY});
                rt.StepSeconds(1.6f);
            }
        Settle();
    }
    void Gel() {
        std::vector<Vector2> path;
        // Each point goes in twice, making eight points for four nails, so the finger has a leg of
        // no length at each nail before it moves on.
        for (float x : kFingerX) path.insert(path.end(), 2, Vector2{x, kNailY - 1.0f});
        DragAlong("GelBrush", path, 6);
        rt.StepSeconds(0.3f);
    }
    // Gel() has to come first, because a nail dropped where there is no gel dot goes back to the
    // tray.
    void PlaceNails() {
        for (int i = 0; i < 4; ++i) {
            DragTo("NewNail" + std::to_string(i + 1), {kFingerX[i], kNailY});
            rt.StepSeconds(0.3f);
        }
        Settle();
    }
    // The jar need not be opened first: the early release test paints and wins without tapping
    // CreamLid.
    void Cream() {
        DragAlong("CreamBrush", Rows({1.62f, -3.46f}, {2.6f, 2.0f}, 0.4f, 0.4f), 8);
        rt.StepSeconds(0.3f);
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(1.2f);
        // The whole chain is one task, so the count cannot show progress and the stages are judged
        // by layers and trays.
        ASSERT_EQ(level()->GetCountItem(), 1);

        Swab();
        EXPECT_FALSE(Shown("DirtLayer")) << "the dirt is wiped off";
        EXPECT_FALSE(Shown("Swab"));
        Settle();
        EXPECT_NEAR(ScreenX("Bowl"), 0, 1e-3f) << "the bowl came in";

        Tap("Bowl");
        // The bowl rises in 0.5 s, then the hand lifts out of the way in 0.5 s.
        EXPECT_TRUE(rt.StepUntil([&] { return std::abs(At("Hand").y - 12) < 1e-3f; }, 70)) << "the hand lifts";
        // The step above stops on the first frame with the hand at the top, so these two checks
        // read that same moment. This is why the bowl is tapped here directly and not through
        // Soak().
        EXPECT_NEAR(At("Hand").x, -4.13f, 1e-3f);
        EXPECT_NEAR(At("Bowl").y, 1.56f, 1e-3f);
        rt.StepSeconds(3.2f);
        EXPECT_NEAR(At("Hand").x, kHandRest.x, 1e-3f) << "back from soaking";
        EXPECT_NEAR(At("Hand").y, kHandRest.y, 1e-3f);
        EXPECT_NEAR(ScreenX("Bowl"), -14.5f, 1e-3f);
        EXPECT_NEAR(ScreenX("PliersTray"), 0, 1e-3f);

        Pluck();
        EXPECT_FALSE(Shown("Pliers"));
        EXPECT_NEAR(ScreenX("ClipperTray"), 0, 1e-3f);

        Cut();
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FALSE(Shown("LongNail" + std::to_string(i)));
            EXPECT_TRUE(Shown("CutNail" + std::to_string(i)));
        }
        EXPECT_FALSE(Shown("Clippers"));
        EXPECT_NEAR(ScreenX("FileTray"), 0, 1e-3f);

        WipePolish();
        EXPECT_FALSE(Shown("PolishLayer")) << "the old polish is off";
        EXPECT_FALSE(Shown("CottonPad"));

        File();
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Shown("FiledNail" + std::to_string(i)));
        EXPECT_FALSE(Shown("NailFile"));
        EXPECT_NEAR(ScreenX("NailTray"), 0, 1e-3f);

        // A new nail before its gel dot is refused; after it, the same drop holds.
        CalmFace();
        DragTo("NewNail1", {kFingerX[0], kNailY});
        // Long enough for the nail to return, yet shorter than the face's guard time, so the anger
        // can still be read.
        rt.StepSeconds(0.3f);
        EXPECT_TRUE(face()->IsAngry);
        EXPECT_TRUE(Shown("NewNail1"));
        EXPECT_NEAR(At("NewNail1").y, -6.7f, 1e-3f) << "back in the tray";

        Gel();
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Shown("GelDot" + std::to_string(i)));
        EXPECT_FALSE(Shown("GelBrush")) << "the brush leaves once every dot is on";

        PlaceNails();
        for (int i = 1; i <= 4; ++i) {
            EXPECT_TRUE(Shown("PlacedNail" + std::to_string(i)));
            EXPECT_FALSE(Shown("GelDot" + std::to_string(i)));
        }
        EXPECT_NEAR(ScreenX("NailTray"), -14.5f, 1e-3f);
        EXPECT_NEAR(ScreenX("CreamTray"), 0, 1e-3f);

        Tap("CreamLid");
        rt.StepSeconds(0.6f);
        EXPECT_NEAR(Object("CreamLid")->transform()->localPosition().x, -2.9f, 1e-3f) << "the jar is open";

        Cream();
        EXPECT_FALSE(Shown("DrySkin"));
        EXPECT_FALSE(Shown("CreamBrush"));
        // This lands inside the outro, after the glow has appeared and before the task is
        // reported.
        rt.StepSeconds(2.1f);
        EXPECT_TRUE(Shown("CleanGlow"));
        EXPECT_EQ(level()->GetCountItem(), 1) << "the level reports at the end of the outro";
        EXPECT_TRUE(PlayUntilWon(2.5f));
    }
};

PLAYER_SCRIPT(Level105, Level105Play, WinningInput);

TEST_F(Level105Play, TheWholeChainWinsTheLevel) {
    EXPECT_TRUE(HintPicturesLoad(3));
    PlayWinningInput("Level105");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(Shown("OutroBackground"));
    EXPECT_NEAR(ScreenX("CreamTray"), -14.5f, 1e-3f);
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level105Play, ASwabReleasedHalfWayGoesBackAndKeepsTheRest) {
    // One stroke along y -3.0 leaves the dirt above it, so the layer must survive and the swab
    // must return to its rest place.
    DragAlong("Swab", {{-1.6f, -3.0f}, {2.8f, -3.0f}}, 8);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("Swab"));
    EXPECT_TRUE(Shown("DirtLayer"));
    EXPECT_NEAR(At("Swab").x, -3.6f, 1e-3f);
    EXPECT_NEAR(At("Swab").y, -4.4f, 1e-3f);
    Swab();
    EXPECT_FALSE(Shown("DirtLayer")) << "the second rub finishes what the first began";
}

TEST_F(Level105Play, BusyPliersAndFileCannotBePickedUp) {
    Swab();
    Settle();
    Soak();
    DragTo("Pliers", {kFingerX[0] - 0.35f, 2.3f - 2.68f});
    rt.StepSeconds(0.1f);
    EXPECT_FALSE(BoxOn("Pliers")) << "snipping";
    const Vector2 snipping = At("Pliers");
    DragTo("Pliers", {-3, -4});  // pulled away from the bit
    // The bit is near y -0.4 and the finger at y -4, so -2 separates pliers that stayed from
    // pliers that followed.
    EXPECT_GT(At("Pliers").y, -2.0f) << "the pliers stay at the bit, not at the finger";
    EXPECT_NE(At("Pliers").x, snipping.x) << "they go on snipping";
    rt.StepSeconds(1.5f);
    EXPECT_TRUE(BoxOn("Pliers"));
    EXPECT_NEAR(At("Pliers").y, -6, 1e-3f) << "back at rest with bits left";
    // A release away from every bit plucks nothing and returns.
    DragTo("Pliers", {4, 4});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Pliers").y, -6, 1e-3f);
    EXPECT_TRUE(Shown("Pliers"));

    rt.StepSeconds(0.3f);
    Pluck();
    Cut();
    // The cotton pad has not been used here, so filing does not depend on the old polish being
    // wiped first.
    DragTo("NailFile", {kFingerX[1], kNailY});
    EXPECT_FALSE(BoxOn("NailFile")) << "filing";
    EXPECT_TRUE(Shown("FiledNail2"));
    DragTo("NailFile", {-3, -4});  // pulled away from the nail
    EXPECT_NEAR(At("NailFile").x, kFingerX[1], 1e-3f) << "the file stays on the nail while filing";
    EXPECT_NEAR(At("NailFile").y, kNailY, 1e-3f);
    rt.StepSeconds(1.6f);
    EXPECT_TRUE(BoxOn("NailFile"));
    EXPECT_NEAR(At("NailFile").y, -5, 1e-3f) << "back at rest with nails left";
}

TEST_F(Level105Play, TheCreamBrushReleasedTooSoonGoesBackAndKeepsThePaint) {
    Swab();
    Settle();
    Soak();
    Pluck();
    Cut();
    WipePolish();
    File();
    Gel();
    PlaceNails();
    // A single stroke through the middle row of the area that Cream() covers, too little to finish
    // the skin.
    DragAlong("CreamBrush", {{0.2f, -3.46f}, {3.0f, -3.46f}}, 8);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("CreamBrush"));
    EXPECT_TRUE(Shown("DrySkin"));
    EXPECT_NEAR(At("CreamBrush").x, -3.2f, 1e-3f);
    EXPECT_NEAR(At("CreamBrush").y, -4.6f, 1e-3f);
    Cream();
    EXPECT_FALSE(Shown("DrySkin")) << "the rest of the paint finishes it";
    EXPECT_TRUE(PlayUntilWon(4));
}

}  // namespace
