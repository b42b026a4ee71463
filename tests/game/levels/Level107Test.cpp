// Level 107 played by pointer: the switch, the old bulb unscrewed by a
// sideways drag (left lowers it), the broken bulb into the bin, the new bulb
// into the socket and screwed in (right raises it), the switch lights it,
// and on the second screen the paper wipes the mirror clean, which is what
// reports the level's task.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level107/Level107_Light1.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr float kOut = 1.75f;
constexpr float kIn = 3.5f;
constexpr float kStep = 2.0f / 60.0f;  // one frame of sideways finger movement
const Vector2 kBinMouth{-3.768f, 1.693f};
const Vector2 kMirror{0, 1.2f};

class Level107Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level107"); }
    std::string SwitchShows() const {
        return Object("Switch")->GetComponent<eng::SpriteRenderer>()->sprite()->name;
    }
    // A sideways drag that starts on the bulb, `frames` frames of the finger
    // moving the one way.
    void Turn(const std::string& bulb, float dx, int frames) {
        const Vector2 at = At(bulb);
        DragAlong(bulb, {{at.x + dx, at.y}}, frames);
        rt.StepFrames(2);
    }
    // A bulb turns only with the switch off; a press on the switch
    // before its turn may have put it back on, so it is read each time.
    void SwitchOff() {
        for (int tries = 0; tries < 3 && SwitchShows() == "Switch ON"; ++tries) Tap("Switch");
    }
    void Unscrew() {
        for (int round = 0; round < 3 && Shown("OldBulb"); ++round) {
            SwitchOff();
            Turn("OldBulb", -4, 80);
        }
    }
    void ThrowAway() {
        DragTo("BrokenBulb", kBinMouth);
        rt.StepSeconds(0.8f);
    }
    void PutNewBulb() {
        for (int round = 0; round < 3 && Shown("NewBulb"); ++round) {
            DragTo("NewBulb", {0, kOut});
            rt.StepSeconds(0.3f);
        }
    }
    void ScrewIn() {
        for (int round = 0; round < 3 && Shown("NewLight") && At("NewLight").y < kIn - 1e-4f; ++round) {
            SwitchOff();
            Turn("NewLight", 4, 80);
        }
    }
    // The switch pressed with the new bulb in lights the room; a bulb that a
    // wrong move left half out is screwed in first.
    void LightUp() {
        for (int round = 0; round < 3 && !Shown("LitBulb"); ++round) {
            ScrewIn();
            Tap("Switch");
            rt.StepSeconds(1.2f);  // the glow, then the room lights up
        }
    }
    void Wipe() {
        DragAlong("Paper", Rows(kMirror, {4.6f, 4.48f}, 0.5f, 0.4f), 8);
        rt.StepSeconds(0.3f);
    }
    void CalmFace() { rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f); }

    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), 1);
        EXPECT_EQ(SwitchShows(), "Switch ON");
        EXPECT_TRUE(Shown("Sparks")) << "the broken lamp sparks while switched on";

        Unscrew();
        EXPECT_FALSE(Shown("Sparks"));
        EXPECT_FALSE(Shown("OldBulb"));
        EXPECT_TRUE(Shown("BrokenBulb"));
        ThrowAway();
        EXPECT_NEAR(At("BrokenBulb").x, kBinMouth.x, 1e-3f);
        EXPECT_NEAR(At("BrokenBulb").y, -0.87f, 1e-3f) << "it dropped into the bin";

        PutNewBulb();
        EXPECT_FALSE(Shown("NewBulb"));
        EXPECT_TRUE(Shown("NewLight"));
        ScrewIn();
        EXPECT_NEAR(At("NewLight").y, kIn, 1e-4f);

        Tap("Switch");
        EXPECT_EQ(SwitchShows(), "Switch ON");
        EXPECT_FALSE(Shown("Sparks")) << "a good bulb lights, no sparks";
        rt.StepSeconds(1.2f);  // the glow, then the room lights up
        LightUp();  // only where a wrong move left the room dark
        EXPECT_TRUE(Shown("LitBulb"));
        EXPECT_TRUE(Shown("Halo"));
        EXPECT_FALSE(Shown("NewLight"));
        EXPECT_EQ(SwitchShows(), "Switch OFF");
        rt.StepSeconds(1.1f);
        EXPECT_NEAR(At("Phase2").x, 0, 1e-3f) << "the mirror screen came in";

        EXPECT_EQ(level()->GetCountItem(), 1) << "nothing reports before the mirror is clean";
        Wipe();
        EXPECT_FALSE(Shown("SmudgeLayer"));
        EXPECT_FALSE(Shown("Paper"));
        EXPECT_TRUE(PlayUntilWon(1)) << "the clean mirror reports the level's task";
    }
};

PLAYER_SCRIPT(Level107, Level107Play, WinningInput);

TEST_F(Level107Play, ChangingTheBulbAndWipingTheMirrorWinsTheLevel) {
    EXPECT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level107");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level107Play, TheBulbTurnsOnlyWithTheSwitchOffAndOnlySideways) {
    Turn("OldBulb", -4, 30);
    EXPECT_NEAR(At("OldBulb").y, kIn, 1e-5f) << "the switch shows on: no turning";

    Tap("Switch");
    EXPECT_EQ(SwitchShows(), "Switch OFF");
    const Vector2 at = At("OldBulb");
    DragAlong("OldBulb", {{at.x, at.y - 0.5f}, {at.x, at.y - 3}}, 20);
    rt.StepFrames(2);
    EXPECT_NEAR(At("OldBulb").y, kIn, 1e-5f) << "a vertical movement does not turn it";

    auto* bulb = Object("OldBulb")->GetComponent<Level107_Light1>();
    Turn("OldBulb", -2, 12);
    const float y = At("OldBulb").y;
    EXPECT_LT(y, kIn);
    const float steps = (kIn - y) / kStep;
    EXPECT_NEAR(steps, std::round(steps), 1e-2f) << "whole frames of 2 units a second";
    EXPECT_NEAR(At("OldBulb").x, 0, 1e-5f) << "it stays in the socket";
    EXPECT_EQ(bulb->IndexAnim, static_cast<int>((y - kOut) / 0.0972222f));
    EXPECT_EQ(Object("OldBulb")->GetComponent<eng::SpriteRenderer>()->sprite(),
              bulb->sprAnim[static_cast<size_t>(bulb->IndexAnim) % bulb->sprAnim.size()]);

    rt.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(At("OldBulb").y, y) << "released half way it stays";
    Turn("OldBulb", 2, 6);
    EXPECT_GT(At("OldBulb").y, y) << "the next press carries on from there; right raises it";
    EXPECT_TRUE(Shown("OldBulb"));
}

TEST_F(Level107Play, TheSwitchSparksWithoutAGoodBulbAndIsLockedWhileTheSocketIsEmpty) {
    Tap("Switch");
    EXPECT_FALSE(Shown("Sparks"));
    Tap("Switch");
    EXPECT_EQ(SwitchShows(), "Switch ON");
    EXPECT_TRUE(Shown("Sparks")) << "the old bulb is still in";
    Tap("Switch");
    EXPECT_FALSE(Shown("Sparks"));

    Turn("OldBulb", -4, 80);
    EXPECT_FALSE(Object("Switch")->GetComponent<TouchSpriteRenderer>()->enabled());
    Tap("Switch");
    EXPECT_EQ(SwitchShows(), "Switch OFF") << "the empty socket locks the switch";

    ThrowAway();
    PutNewBulb();
    Tap("Switch");
    EXPECT_EQ(SwitchShows(), "Switch ON");
    EXPECT_TRUE(Shown("Sparks")) << "the new bulb is not screwed in yet";
    Tap("Switch");
    EXPECT_FALSE(Shown("Sparks"));
    Turn("NewLight", 2, 20);
    Tap("Switch");
    EXPECT_TRUE(Shown("Sparks")) << "half screwed in is not enough";
    EXPECT_TRUE(Shown("NewLight"));
}

TEST_F(Level107Play, DroppedAwayTheBulbsGoBack) {
    Unscrew();
    DragTo("BrokenBulb", {2.5f, -3});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("BrokenBulb").x, 0, 1e-3f) << "back into the socket";
    EXPECT_NEAR(At("BrokenBulb").y, kOut, 1e-3f);
    EXPECT_NEAR(Object("BrokenBulb")->transform()->localScale().x, 1, 1e-3f) << "at full size";

    DragTo("NewBulb", {-2.5f, -3});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("NewBulb").x, 3.82f, 1e-3f) << "back on the shelf";
    EXPECT_NEAR(At("NewBulb").y, -0.915f, 1e-3f);
    EXPECT_NEAR(Object("NewBulb")->transform()->localScale().x, 0.45f, 1e-3f);
    EXPECT_TRUE(Shown("NewBulb"));
    EXPECT_FALSE(Shown("NewLight"));
}

}  // namespace
