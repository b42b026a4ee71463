// Level 95 played by pointer: the dust brushed off; the box cleaned in four
// steps (gel, foam, shower, wiper), then its lid the same way; petals and
// leaves carried into their bowls, ground, emptied onto the lid and
// stamped; the glue dabbed on three spots and the trays set on them, which
// wins the level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kBox{0, 0.4f}, kBoxSize{6.2f, 3.6f};
constexpr Vector2 kGel{0, 0.6f};
const Vector2 kBits[] = {{-3.8f, -0.4f}, {-2.8f, -1.1f}, {3.8f, -0.4f}, {2.8f, -1.1f}};
const char* const kBowlOf[] = {"BowlPink", "BowlPink", "BowlGreen", "BowlGreen"};
const Vector2 kGlueSpots[] = {{-2.0f, 3.4f}, {0, 1.5f}, {2.0f, 3.4f}};
const char* const kTrays[] = {"TrayRed", "TrayGold", "TrayBlue"};

// A box tool's pass over the box: its scratch point, row spacing and reach.
struct Pass {
    const char* tool;
    Vector2 tip;
    float step;
};
const Pass kPasses[] = {
    {"FoamBrush", {0, 1.1f}, 1.4f},
    {"Shower", {-0.933f, 1.229f}, 0.5f},
    {"Wiper", {0, 0}, 1.4f},
};

class Level95Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level95");
        rt.StepSeconds(1.6f);  // the surfaces are readied
    }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    bool TouchOn(const std::string& name) const {
        return Object(name)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    // Holds `tool` with its working point `tip` (a child) on each point in
    // turn, then lets go.
    void Visit(const std::string& tool, const std::string& tip, const std::vector<Vector2>& points, int frames = 8) {
        input.PressObject(tool);
        PlayInput();
        rt.StepSeconds(0.25f);  // the tools that turn have turned
        for (const Vector2 p : points) {
            const Vector2 offset = At(tip) - At(tool);
            for (int f = 0; f < frames; ++f) input.MoveTo(p - offset);
            PlayInput();
        }
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    void Brush() {
        DragAlong("Brush", Rows(At("Dust"), {6.0f, 5.0f}, 0.7f, 0.8f, {.marginY = 0.3f}), 5);
        rt.StepSeconds(1.1f);  // the box slides in
    }
    void CleanOnce() {
        Visit("GelTube", "GelTip", {kGel});
        for (const Pass& p : kPasses) {
            SCOPED_TRACE(p.tool);
            DragAlong(p.tool, Rows(kBox, kBoxSize, p.step, 1.0f, {.marginY = 0.4f, .tip = p.tip}), 5);
            rt.StepSeconds(0.3f);
            EXPECT_FALSE(TouchOn(p.tool)) << "done";
        }
    }
    void CleanTheBox() {
        CleanOnce();
        rt.StepSeconds(1.1f);  // the mirror folds and the lid comes
    }
    void Decorate() {
        std::vector<Vector2> carry;
        for (size_t i = 0; i < std::size(kBits); ++i) {
            carry.push_back(kBits[i]);
            carry.push_back(At(kBowlOf[i]) + Vector2{0, 0.1f});
        }
        Visit("Tweezers", "TweezersTip", carry);
        // Grinding is moving the stick over a bowl.
        std::vector<Vector2> grind;
        for (const char* bowl : {"BowlPink", "BowlGreen"})
            for (int i = 0; i < 90; ++i) grind.push_back(At(bowl) + Vector2{i % 2 ? 0.3f : -0.3f, 0});
        Visit("Stick", "StickTip", grind, 1);
        for (const char* bowl : {"BowlPink", "BowlGreen"}) {
            DragTo(bowl, At(std::string(bowl) + "Place"));
            rt.StepSeconds(0.3f);
        }
        for (const char* bowl : {"BowlPink", "BowlGreen"}) {
            DragTo("Stamp", At(std::string(bowl) + "Spread"));
            rt.StepSeconds(1.3f);  // pressed, lifted, home
        }
        rt.StepSeconds(1.0f);  // the trays' screen slides in
    }
    void SetTheTrays() {
        std::vector<Vector2> spots(std::begin(kGlueSpots), std::end(kGlueSpots));
        Visit("Glue", "GlueTip", spots);
        for (const char* t : kTrays) {
            DragTo(t, At(std::string(t) + "Spot"));
            rt.StepSeconds(0.3f);
        }
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(1.6f);
        Brush();
        EXPECT_NEAR(At("Phase1_2").x, 0, 1e-3f);
        KeepPicture("level95_box");
        CleanTheBox();
        KeepPicture("level95_lid");
        EXPECT_FALSE(Shown("Mirror"));
        EXPECT_TRUE(Shown("Lid"));
        CleanOnce();
        EXPECT_TRUE(Shown("Clean"));
        rt.StepSeconds(2.1f);  // a second, then the decorating screen slides in
        EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
        KeepPicture("level95_decorating");
        Decorate();
        EXPECT_TRUE(Shown("BowlPinkSpread"));
        EXPECT_TRUE(Shown("BowlGreenSpread"));
        EXPECT_NEAR(At("Phase3").x, 0, 1e-3f);
        KeepPicture("level95_trays");
        SetTheTrays();
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level95, Level95Play, WinningInput);

TEST_F(Level95Play, CleaningTheBoxAndTheLidThenDecoratingWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(4));
    ASSERT_EQ(level()->GetCountItem(), 3) << "the three trays";
    PlayWinningInput("Level95");
    EXPECT_EQ(level()->Phase, 3);
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level95Play, TheHintMovesOnWhenTheLidIsCleanNotTheBox) {
    Brush();
    EXPECT_EQ(level()->Phase, 1);
    CleanTheBox();
    EXPECT_EQ(level()->Phase, 1) << "the box is done, the lid is next";
    for (const char* t : {"GelTube", "FoamBrush", "Shower", "Wiper"}) EXPECT_TRUE(TouchOn(t)) << t << " back for the lid";
    EXPECT_TRUE(Shown("LidDirt"));
    CleanOnce();
    EXPECT_EQ(level()->Phase, 2);
    EXPECT_FALSE(Shown("GelTube")) << "the box tools go with the clean lid";
}

TEST_F(Level95Play, AToolBeforeItsTurnScrubsNothingAndGoesHomeAngry) {
    Brush();
    const Vector2 home = At("Shower");
    const float water = Rubbed("WaterBox");
    DragAlong("Shower", Rows(kBox, kBoxSize, 0.5f, 1.0f, {.tip = {-0.933f, 1.229f}}), 3);
    rt.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Rubbed("WaterBox"), water);
    EXPECT_NEAR(At("Shower").x, home.x, 1e-3f);
    EXPECT_NEAR(At("Shower").y, home.y, 1e-3f);
    EXPECT_TRUE(Angry());
}

TEST_F(Level95Play, ATrayBeforeItsGlueIsAngryAndGoesHome) {
    Brush();
    CleanTheBox();
    CleanOnce();
    rt.StepSeconds(2.1f);
    Decorate();
    rt.StepSeconds(EmojiControl::kGuardSeconds);
    const Vector2 home = At("TrayGold");
    DragTo("TrayGold", At("TrayGoldSpot"));
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Angry());
    EXPECT_TRUE(TouchOn("TrayGold"));
    EXPECT_NEAR(At("TrayGold").x, home.x, 1e-3f);
    EXPECT_NEAR(At("TrayGold").y, home.y, 1e-3f);
    EXPECT_EQ(level()->GetCountItem(), 3);
    // Glued, it takes its spot.
    Visit("Glue", "GlueTip", {kGlueSpots[1]});
    DragTo("TrayGold", At("TrayGoldSpot"));
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("TrayGold"));
    EXPECT_TRUE(Shown("TrayGoldPlaced"));
    EXPECT_EQ(level()->GetCountItem(), 2);
}

}  // namespace
