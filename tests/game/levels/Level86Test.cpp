// Level 86 played by pointer: the glasses off and the hair trimmed; the
// chain of tools at the table, each waiting for the one before (grime
// wiped, foam spread and shaved, strays plucked, blackheads lifted,
// cleanser dabbed, lather worked in and rinsed, the mask laid on); then the
// character is dressed and steps back to the middle, which wins.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

// The face's surfaces (world) and the scratch points of the tools on them.
struct Rub {
    const char* tool;
    const char* card;
    Vector2 size;
    Vector2 tip;
    float step;
};
const Rub kRubs[] = {
    {"Remover", "Grime", {3.6f, 0.9f}, {0, 0}, 0.4f},
    {"ShavingCream", "ShavingFoam", {3.6f, 1.5f}, {0, 1.51f}, 0.4f},
    {"Shaver", "ShavingFoam", {3.6f, 1.5f}, {0, 1.35f}, 0.4f},
};
const Rub kLather{"Sponge", "Lather", {3.8f, 2.2f}, {0, 0.74f}, 0.4f};
const Rub kRinse{"Rinse", "Lather", {3.8f, 2.2f}, {2.19f, 1.75f}, 0.8f};

class Level86Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level86");
        rt.StepSeconds(1.6f);  // the surfaces are readied
    }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    bool TouchOn(const std::string& tool) const {
        return Object(tool)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    float ClipCut() const { return eng::AudioClips::Get("knife_slice")->length(); }

    void Scrub(const Rub& r) {
        DragAlong(r.tool, Rows(At(std::string(r.card)), r.size, r.step, 0.6f, {.marginY = 0.2f, .tip = r.tip}), 5);
        rt.StepSeconds(0.3f);
    }
    // Holds the tool with its working point `tip` (a child) on each target
    // in turn, long enough to treat it, then lets go.
    void Visit(const std::string& tool, const std::string& tip, const std::vector<std::string>& targets,
               int frames = 8) {
        input.PressObject(tool);
        PlayInput();
        rt.StepSeconds(0.25f);  // the tools that turn have turned
        for (const std::string& target : targets) {
            const Vector2 offset = At(tip) - At(tool);
            for (int f = 0; f < frames; ++f) input.MoveTo(At(target) - offset);
            PlayInput();
        }
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    void TrimTheHair() {
        DragTo("Glasses", {3.5f, 5.0f});
        rt.StepSeconds(0.2f);
        // One hair per snip: the scissors stay on the middle hair until all
        // three within reach are cut.
        Visit("Scissors", "ScissorsTip", {"Hair2"}, static_cast<int>(3 * ClipCut() * 60) + 10);
        rt.StepSeconds(1.1f);  // the table's screen slides in
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(1.6f);
        TrimTheHair();
        EXPECT_FALSE(TouchOn("Scissors"));
        EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
        KeepPicture("level86_table");
        for (const Rub& r : kRubs) {
            SCOPED_TRACE(r.tool);
            Scrub(r);
            EXPECT_FALSE(TouchOn(r.tool)) << "done at its mark";
        }
        EXPECT_FALSE(Shown("GrimeLayer"));
        EXPECT_FALSE(Shown("Stubble"));
        EXPECT_FALSE(Shown("ShavingFoamLayer"));
        Visit("Tweezers", "TweezersTip", {"Stray1", "Stray2", "Stray3"});
        Visit("Extractor", "ExtractorTip", {"Blackhead1", "Blackhead2"});
        Visit("Cleanser", "CleanserTip", {"Dab1", "Dab2", "Dab3"});
        for (const char* t : {"Tweezers", "Extractor", "Cleanser"}) EXPECT_FALSE(TouchOn(t)) << t;
        EXPECT_TRUE(Shown("Dab1"));
        Scrub(kLather);
        KeepPicture("level86_lathered");
        EXPECT_FALSE(TouchOn("Sponge"));
        EXPECT_FALSE(Shown("Dab1")) << "worked into the lather";
        Scrub(kRinse);
        EXPECT_FALSE(TouchOn("Rinse"));
        EXPECT_FALSE(Shown("LatherLayer"));
        DragTo("Mask", At("MaskDrop"));
        rt.StepSeconds(0.6f + 1.3f + 2.1f);  // laid, its animation, the slides
        EXPECT_NEAR(At("Phase3").x, 0, 1e-3f);
        KeepPicture("level86_dressing");
        for (const char* wear : {"Hat", "Bow", "Necklace"}) {
            DragTo(wear, At(std::string(wear) + "Spot"));
            rt.StepSeconds(0.3f);
            EXPECT_TRUE(Shown(std::string(wear) + "Worn")) << wear;
        }
        EXPECT_TRUE(PlayUntilWon(1.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level86, Level86Play, WinningInput);

TEST_F(Level86Play, GroomingTheFaceAndDressingUpWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(3));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level86");
    EXPECT_NEAR(Local("Character").x, 0, 1e-3f) << "back in the middle";
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level86Play, AToolBeforeItsRequirementFollowsTheFingerButTreatsNothingAndSaddens) {
    const Vector2 home = At("Scissors");
    const float hair = Local("Hair2").y;
    input.PressObject("Scissors");
    for (int f = 0; f < 30; ++f) input.MoveTo(At("Hair2") - Vector2{0, 0.9f});
    PlayInput();
    EXPECT_NEAR(At("ScissorsTip").y, At("Hair2").y, 0.05f) << "it follows the finger";
    EXPECT_FALSE(Shown("ScissorsShut")) << "the open look while held";
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(Local("Hair2").y, hair, 1e-4f) << "nothing cut while the glasses are on";
    EXPECT_NEAR(At("Scissors").x, home.x, 1e-3f);
    EXPECT_NEAR(At("Scissors").y, home.y, 1e-3f);
    EXPECT_TRUE(Angry());
    EXPECT_TRUE(Shown("MouthSad"));
    EXPECT_FALSE(Shown("MouthHappy"));
    EXPECT_TRUE(TouchOn("Scissors"));

    // A second wrong release 0.6 s later does not hold the sad mouth longer.
    rt.StepSeconds(0.3f);
    Tap("Scissors");
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("MouthSad"));
    rt.StepSeconds(0.65f);  // 1.167 s after the first
    EXPECT_FALSE(Shown("MouthSad"));
    EXPECT_TRUE(Shown("MouthHappy"));
}

TEST_F(Level86Play, TheScissorsCutOneHairPerSnip) {
    DragTo("Glasses", {3.5f, 5.0f});
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Shown("Glasses")) << "it leaves by sliding off";
    const float start = Local("Hair1").y;
    const auto cut = [&](const char* h) { return Local(h).y < start - 0.05f; };
    const Vector2 aim = At("Hair2") - Vector2{0, 0.9f};
    input.PressObject("Scissors");
    for (int f = 0; f < 10; ++f) input.MoveTo(aim);
    PlayInput();
    const int count1 = cut("Hair1") + cut("Hair2") + cut("Hair3");
    EXPECT_EQ(count1, 1) << "all three are within reach, one is cut";
    rt.StepSeconds(ClipCut() - 0.25f);
    input.MoveTo(aim);
    PlayInput();
    EXPECT_EQ(cut("Hair1") + cut("Hair2") + cut("Hair3"), 1) << "the snip's sound is not over";
    rt.StepSeconds(0.15f);
    input.MoveTo(aim);
    input.MoveTo(aim);
    PlayInput();
    EXPECT_EQ(cut("Hair1") + cut("Hair2") + cut("Hair3"), 2);
    input.Release();
    PlayInput();
    EXPECT_TRUE(TouchOn("Scissors")) << "a hair is left";
}

// Scratch tools pressed before their spreading tool is done scrub nothing;
// the rinse still shows its spray and shuts the eyes while held.
TEST_F(Level86Play, ARemovingToolPressedTooEarlyScrubsNothing) {
    TrimTheHair();
    for (const Rub& r : {kRubs[2], kRinse}) {
        SCOPED_TRACE(r.tool);
        const float before = Rubbed(r.card);
        input.PressObject(r.tool);
        for (const Vector2 p : Rows(At(std::string(r.card)), r.size, r.step, 0.6f, {.tip = r.tip})) {
            for (int f = 0; f < 3; ++f) input.MoveTo(p);
        }
        PlayInput();
        EXPECT_EQ(Shown("RinseSpray"), r.tool == kRinse.tool);
        EXPECT_EQ(Shown("EyesClose"), r.tool == kRinse.tool);
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(Rubbed(r.card), before);
        EXPECT_TRUE(TouchOn(r.tool));
        EXPECT_TRUE(Angry());
        EXPECT_TRUE(Shown("MouthSad"));
        EXPECT_FALSE(Shown("RinseSpray"));
        EXPECT_TRUE(Shown("EyesOpen"));
        rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
    }
}

}  // namespace
