// Level 122 played by pointer: two patches and the tape on the front of the
// bag bring the close-up in; there the scissors, the sandpaper, the wash,
// the scrubbing brush and the primer brush work in turn, the paint is
// mixed in the spray gun from two bottles, and the gun sprays the primer
// away to the new colour. The scratch tools work with the brush and tip
// the tool before them left on the surface, so each drag below is the
// panel's rows moved by the tool's tip.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"
#include "support/Screenshot.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kHoles[] = {{-1.5f, 3.2f}, {1.5f, 1.2f}};
constexpr Vector2 kTear{0.6f, 4.0f};
constexpr Vector2 kPanel{0, 2.8f};
constexpr Vector2 kPanelSize{6.0f, 4.4f};
constexpr float kThreadX[] = {-1.8f, 0, 1.8f};
constexpr float kThreadY = 5.2f;
constexpr float kScissorsReach = 1.0f;  // the cutting point above the scissors
constexpr Vector2 kGunMouth{2.7f, -3.5f};

class Level122Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level122");
        rt.StepSeconds(1.3f);  // the scratch tools arm their surfaces
    }
    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    void CalmFace() {
        if (face()->IsAngry || face()->IsLove) rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
    }
    bool TouchOn(const std::string& tool) const { return Object(tool)->GetComponent<TouchSpriteRenderer>()->enabled(); }
    void Drop(const std::string& item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.3f);
    }
    void Rub(const std::string& tool, std::vector<Vector2> path) {
        DragAlong(tool, path, 8);
        rt.StepSeconds(0.3f);
    }

    void FrontOfTheBag() {
        Drop("Patch1", kHoles[0]);
        Drop("Patch2", kHoles[1]);
        Drop("Tape", kTear);
        rt.StepSeconds(1.0f);  // the close-up slides in
    }
    void CutThreads() {
        std::vector<Vector2> path;
        for (float x : kThreadX) path.insert(path.end(), 2, Vector2{x, kThreadY - kScissorsReach});
        DragAlong("Scissors", path, 6);
        rt.StepSeconds(1.1f);
    }
    void Sand() { Rub("SandPaper", Rows(kPanel, kPanelSize, 0.6f, 0.9f, {.tip = {0, 0}})); }
    void Wash() { Rub("Wash", Rows(kPanel, kPanelSize, 0.5f, 0.8f, {.tip = {-0.72f, 1.49f}})); }
    void Scrub() {
        Rub("Brush", Rows(kPanel, kPanelSize, 0.6f, 0.8f, {.tip = {-0.586f, 0.563f}}));
        rt.StepSeconds(0.2f);  // home, then the primer brush takes its place
    }
    void Prime() {
        Rub("Brush2", Rows(kPanel, kPanelSize, 0.6f, 0.8f, {.tip = {-0.586f, 0.563f}}));
        rt.StepSeconds(1.0f);
    }
    void Pour(const std::string& bottle) {
        Drop(bottle, kGunMouth);
        rt.StepSeconds(1.0f);  // over the gun, tipped, poured
    }
    // Brown, then yellow. A bottle let go on the gun while another pours is
    // sent back to the shelf, so each bottle still on the shelf is poured
    // again until the paint is mixed (a poured one has slid away).
    void PourTheMix() {
        for (int round = 0; round < 3 && !Shown("MixedPaint"); ++round)
            for (const char* bottle : {"BrownPaint", "YellowPaint"})
                if (!Shown("MixedPaint") && std::abs(At(bottle).x) < 5) Pour(bottle);
    }
    // The spray lands 2.35 to the left of the gun, so for the panel's right
    // edge the finger is near the screen's: the rows stop short of the
    // panel's sides and the spray's width covers them.
    static constexpr float kSprayMargin = -0.2f;
    void Spray(size_t rows = 100) { Rub("Gun", Rows(kPanel, kPanelSize, 0.6f, kSprayMargin, {.tip = {-2.354f, 0.117f}, .rows = rows})); }
    void ToThePaint() {
        FrontOfTheBag();
        CutThreads();
        Sand();
        Wash();
        Scrub();
        Prime();
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(1.3f);
        ASSERT_EQ(level()->GetCountItem(), 1);

        FrontOfTheBag();
        EXPECT_TRUE(Shown("PatchSpot1"));
        EXPECT_TRUE(Shown("PatchSpot2"));
        EXPECT_TRUE(Shown("TapeLaid"));
        EXPECT_NEAR(At("Phase2").x, 0, 1e-3f) << "the close-up came in";

        CutThreads();
        EXPECT_FALSE(TouchOn("Scissors"));
        for (int i = 1; i <= 3; ++i)
            EXPECT_LT(At("Thread" + std::to_string(i)).y, kThreadY - 1.9f) << "thread " << i << " dropped";

        Sand();
        EXPECT_FALSE(Shown("ScuffsLayer"));
        rt.StepSeconds(0.1f);
        EXPECT_TRUE(Object("Wash")->GetComponent<eng::SpriteRenderer>()->enabled()) << "the wash shows once sanded";

        Wash();
        EXPECT_FALSE(TouchOn("Wash"));
        EXPECT_TRUE(Shown("FoamLayer")) << "the foam stays for the brush";

        Scrub();
        EXPECT_FALSE(Shown("FoamLayer"));
        EXPECT_FALSE(Shown("DirtLayer"));
        EXPECT_FALSE(Shown("Brush"));
        EXPECT_TRUE(TouchOn("Brush2")) << "the primer brush took its place";

        Prime();
        EXPECT_FALSE(TouchOn("Brush2"));
        EXPECT_FALSE(Shown("OldLeather"));
        rt.StepSeconds(0.1f);
        EXPECT_TRUE(Shown("PaintShelf"));

        PourTheMix();
        EXPECT_TRUE(Shown("MixedPaint"));
        EXPECT_EQ(level()->GetCountItem(), 1);

        Spray();
        EXPECT_FALSE(Shown("PrimerLayer")) << "the new colour is on";
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level122, Level122Play, WinningInput);

TEST_F(Level122Play, TheWholeRepairWinsTheLevel) {
    EXPECT_TRUE(HintPicturesLoad(3));
    PlayWinningInput("Level122");
    ASSERT_TRUE(level()->IsWon());
    rt.StepSeconds(1.1f);
    EXPECT_TRUE(Shown("CleanGlow")) << "the masking tape came off";
    EXPECT_TRUE(WinPopupOpens(4));
    EXPECT_NEAR(At("RepairedBag").y, 1.0f, 1e-3f) << "the bag dropped in";
    EXPECT_NEAR(At("Charm").x, 2.0f, 1e-3f) << "its charm slid on";
}

// Brown then yellow, or yellow then brown: the first gives its half look,
// the second completes the mix and readies the gun.
class Level122Mix : public Level122Play, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level122Mix, TheTwoColoursMixInEitherOrder) {
    const std::string first = GetParam();
    const std::string second = first == "BrownPaint" ? "YellowPaint" : "BrownPaint";
    const std::string halfLook = first == "BrownPaint" ? "HalfBrown" : "HalfYellow";
    ToThePaint();
    // Before the mix the gun does nothing and goes home with the angry face.
    CalmFace();
    Spray(2);
    EXPECT_TRUE(face()->IsAngry);
    EXPECT_TRUE(Shown("PrimerLayer"));
    EXPECT_FALSE(Shown("Spray"));
    EXPECT_NEAR(At("Gun").x, 2.4f, 1e-3f) << "home";

    Pour(first);
    EXPECT_TRUE(Shown(halfLook));
    EXPECT_FALSE(Shown("MixedPaint"));
    Pour(second);
    EXPECT_FALSE(Shown(halfLook));
    EXPECT_TRUE(Shown("MixedPaint"));
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(Object("Recipe")->transform()->localPosition().x, 14.5f, 1e-3f) << "the recipe card leaves";

    Spray();
    EXPECT_TRUE(PlayUntilWon(1));
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, Level122Mix, ::testing::Values("BrownPaint", "YellowPaint"));

TEST_F(Level122Play, TheWrongColourIsRefusedAndABusyGunSendsABottleBack) {
    ToThePaint();
    // Blue is refused on the gun and anywhere else, with the angry face.
    for (Vector2 at : {kGunMouth, Vector2{0, -2}}) {
        CalmFace();
        Drop("BluePaint", at);
        EXPECT_TRUE(face()->IsAngry);
        EXPECT_NEAR(At("BluePaint").x, -0.8f, 1e-3f) << "back on the shelf";
        EXPECT_NEAR(At("BluePaint").y, -4.6f, 1e-3f);
    }
    // Yellow released while brown still pours goes back, without anger,
    // and pours once brown is done.
    CalmFace();
    DragTo("BrownPaint", kGunMouth);
    Drop("YellowPaint", kGunMouth);
    EXPECT_FALSE(face()->IsAngry);
    EXPECT_NEAR(At("YellowPaint").x, -2.2f, 1e-3f);
    EXPECT_NEAR(At("YellowPaint").y, -4.6f, 1e-3f);
    rt.StepSeconds(1.0f);
    EXPECT_TRUE(Shown("HalfBrown"));
    Pour("YellowPaint");
    EXPECT_TRUE(Shown("MixedPaint"));
    EXPECT_FALSE(Shown("HalfBrown"));
    EXPECT_TRUE(Shown("BluePaintInside")) << "blue never poured";
}

TEST_F(Level122Play, ToolsWaitForTheOnesBefore) {
    // The second patch before the first: refused with the angry face.
    CalmFace();
    Drop("Patch2", kHoles[1]);
    EXPECT_TRUE(face()->IsAngry);
    EXPECT_FALSE(Shown("PatchSpot2"));
    EXPECT_NEAR(At("Patch2").y, -4.2f, 1e-3f);
    // A patch between spots fills nothing; on a spot, the first in reach.
    Drop("Patch1", {0, 2.2f});
    EXPECT_FALSE(Shown("PatchSpot1"));
    EXPECT_FALSE(Shown("PatchSpot2"));
    CalmFace();
    Drop("Patch1", kHoles[1]);
    EXPECT_TRUE(Shown("PatchSpot2")) << "any patch fits any hole";
    EXPECT_FALSE(Shown("PatchSpot1"));
    EXPECT_FALSE(face()->IsLove) << "praise only when the last hole is patched";
    Drop("Patch2", kHoles[0]);
    EXPECT_TRUE(Shown("PatchSpot1"));
    EXPECT_TRUE(face()->IsLove);
    Drop("Tape", kTear);
    rt.StepSeconds(1.0f);

    // The sandpaper before the scissors: nothing sanded, back, angry.
    CalmFace();
    Sand();
    EXPECT_TRUE(face()->IsAngry);
    EXPECT_TRUE(Shown("ScuffsLayer"));
    CutThreads();
    // Sanded half way the sandpaper goes home and keeps what it sanded.
    Rub("SandPaper", Rows(kPanel, kPanelSize, 0.6f, 0.9f, {.tip = {0, 0}, .rows = 3}));
    EXPECT_TRUE(Shown("ScuffsLayer"));
    EXPECT_TRUE(TouchOn("SandPaper"));
    EXPECT_NEAR(At("SandPaper").x, -1.8f, 1e-3f);
    EXPECT_NEAR(At("SandPaper").y, -1.4f, 1e-3f);
    Sand();
    EXPECT_FALSE(Shown("ScuffsLayer"));
}

// The left half sanded: the window shows the dirt under the sanded part
// and the scuffs still on the right.
TEST_F(Level122Play, AHalfSandedPanelShowsBothParts) {
    FrontOfTheBag();
    CutThreads();
    std::vector<Vector2> path;
    for (float y = kPanel.y - kPanelSize.y / 2 + 0.3f; y < kPanel.y + kPanelSize.y / 2; y += 0.6f) {
        path.push_back({kPanel.x - kPanelSize.x / 2 - 0.9f, y});
        path.push_back({kPanel.x - 0.9f, y});
    }
    Rub("SandPaper", path);

    const WindowPicture shot = Picture();
    ASSERT_TRUE(shot.image);
    EXPECT_TRUE(Near(shot.At(kPanel + Vector2{-2.2f, 0.5f}), {112, 100, 84, 255}, 6)) << "sanded down to the dirt";
    EXPECT_TRUE(Near(shot.At(kPanel + Vector2{2.2f, 0.5f}), {92, 64, 48, 255}, 6)) << "scuffs left on the right";
    KeepPicture("level122_half_sanded");
}

}  // namespace
