// Level 30 played by pointer: the hand slides in, then the seven tools in
// their order: the wipe, the clipper and the file nail by nail, the buff,
// the base coat, the polish and the glossy top coat, which wins the level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/core/EmojiControl.h"
#include "game/levels/numbered/Level30/Level30_AllPhase.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kNails{0, 2.93f}, kCoatSize{4.2f, 1.3f};
constexpr float kTip = 0.99f;  // the jaw above the grip, the tool grown to 1.1

class Level30Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level30");
        rt.StepSeconds(2.6f);  // the hand is in
    }
    int Index() const { return Level30_AllPhase::Instance->Index; }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    std::string Nail(int i) const { return "Nail" + std::to_string(i); }

    // The middle of the row of nails, found from the outer two.
    Vector2 NailRow() const { return (At("Nail1Smooth") + At("Nail4Smooth")) * 0.5f; }
    void Rub(const char* tool) {
        DragAlong(tool, Rows(NailRow(), kCoatSize, 0.4f, 0.5f, {.marginY = 0.3f}), 6);
        rt.StepSeconds(0.3f);
    }
    // The tool's working point held at `at`, then let go.
    void WorkAt(const char* tool, Vector2 at) {
        DragTo(tool, at - Vector2{0, kTip});
        rt.StepSeconds(0.3f);
    }
    void ClipAll() {
        for (int i = 1; i <= 4; ++i) WorkAt("Clipper", At(Nail(i) + "Rough"));
    }
    void FileAll() {
        for (int i = 1; i <= 4; ++i) {
            WorkAt("File", At(Nail(i) + "Smooth"));
            rt.StepSeconds(0.8f);  // the file is back after 1 s
        }
    }
    // The winning input: every tool in its turn.
    void DoTheNails() {
        Rub("Wipe");
        ClipAll();
        FileAll();
        for (const char* tool : {"Buff", "Hardener", "Polish", "Glossy"}) {
            rt.StepSeconds(0.1f);
            Rub(tool);
        }
    }
    void CalmFace() { rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(2.6f);  // the hand is in
        DoTheNails();
        EXPECT_EQ(Index(), 7);
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Shown(Nail(i) + "Smooth")) << i;
        EXPECT_FALSE(Shown("Wipe"));
        EXPECT_FALSE(Shown("Clipper"));
        EXPECT_FALSE(Shown("File"));
        EXPECT_FALSE(Angry()) << "no tool out of turn";
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level30, Level30Play, WinningInput);

TEST_F(Level30Play, EveryToolInItsTurnWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    ASSERT_EQ(level()->GetCountItem(), 1);
    EXPECT_NEAR(At("Hand").y, 1.33f, 1e-3f);
    PlayWinningInput("Level30");
    rt.StepSeconds(4.6f);  // the show comes, waits 3 s and goes
    EXPECT_TRUE(Shown("Sparkle"));
    EXPECT_NEAR(At("Show").y, -5, 1e-3f);
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level30Play, ThePolishOutOfTurnTurnsBackPaintsNothingAndIsOneWrongAction) {
    Rub("Wipe");
    ASSERT_EQ(Index(), 1);
    auto* source = Object("Polish")->GetComponent<eng::AudioSource>();
    input.PressObject("Polish");
    input.MoveTo(kNails);
    for (int f = 0; f < 14; ++f) input.MoveTo(kNails + Vector2{0.1f * static_cast<float>(f % 3), 0});
    PlayInput();
    EXPECT_NEAR(Object("Polish")->transform()->localEulerAngles().z, 0, 1e-3f) << "upright while held";
    EXPECT_FALSE(source->isPlaying());
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(Object("Polish")->transform()->localEulerAngles().z, 340, 1e-3f);
    EXPECT_NEAR(Rubbed("PolishCoat"), 1, 1e-4f) << "no colour painted";
    EXPECT_TRUE(Angry());
    EXPECT_EQ(Index(), 1);
}

TEST_F(Level30Play, WithTwoNailsInTheClippersReachOnlyTheEarlierIsClipped) {
    Rub("Wipe");
    const Vector2 between = (At("Nail1Long") + At("Nail2Long")) * 0.5f;  // 0.5 from each
    WorkAt("Clipper", between);
    EXPECT_TRUE(Shown("Nail1Rough"));
    EXPECT_TRUE(Shown("Nail2Long"));
    EXPECT_FALSE(Shown("Nail2Rough"));
}

TEST_F(Level30Play, TheFileStepEndsOneSecondAfterTheLastFilingWithTheFileHiddenMeanwhile) {
    Rub("Wipe");
    ClipAll();
    ASSERT_EQ(Index(), 2);
    for (int i = 1; i <= 3; ++i) {
        WorkAt("File", At(Nail(i) + "Smooth"));
        rt.StepSeconds(0.8f);
    }
    input.PressObject("File");
    for (int f = 0; f < 10; ++f) input.MoveTo(At("Nail4Smooth") - Vector2{0, kTip});
    input.Release();
    PlayInput();  // the last filing is this frame's
    rt.StepSeconds(0.5f);
    EXPECT_TRUE(Shown("Filing"));
    EXPECT_FALSE(Object("File")->GetComponent<eng::SpriteRenderer>()->enabled());
    const Vector2 home = At("File");
    Tap("File");
    rt.StepFrames(2);
    EXPECT_NEAR(At("File").x, home.x, 1e-4f);
    EXPECT_FALSE(Angry()) << "the tap did not reach the file";
    rt.StepSeconds(0.4f);
    EXPECT_EQ(Index(), 2) << "not before the second is up";
    rt.StepSeconds(0.1f);
    EXPECT_EQ(Index(), 3);
    EXPECT_FALSE(Shown("File"));
    EXPECT_FALSE(Shown("Filing"));
}

}  // namespace
