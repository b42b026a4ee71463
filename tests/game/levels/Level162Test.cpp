// "Level162", the washstand cleaned in three phases, played by pointer: the
// cover lifted, the wipes binned and the stain towelled; two more wipes,
// the second towel, the swab, the cleaner's foam sprayed on and dried off;
// then the things back onto the shelves in two sets. And the edges: the
// bin's reach, a tool used before its turn, the foam's hand-over from the
// spray to the dryer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level162/Level162_Tools.h"
#include "game/toolkit/Rubsheet.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

struct Patch {
    const char* card;
    Vector2 at, size;
    float step;
};
const Patch kStain1{"Stain1", {1.5f, 1.2f}, {3.4f, 2.2f}, 0.4f};
const Patch kStain2{"Stain2", {0.5f, 1.6f}, {2.6f, 1.6f}, 0.4f};
const Patch kSmudge{"Smudge", {2.7f, 1.2f}, {1.6f, 1.6f}, 0.4f};
const Patch kFoam{"CleanerFoam", {0.2f, 1.0f}, {4.0f, 2.8f}, 0.4f};
constexpr Vector2 kSprayTip{0.58f, 1.232f}, kDryerTip{-1.74f, 0.59f};

class Level162Play : public LevelPlay {
protected:
    bool TouchOn(const std::string& name) const { return rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    float LocalX(const std::string& name) const { return Object(name)->transform()->localPosition().x; }
    EmojiControl* Face() const { return EmojiControl::Instance.get(); }

    // Each phase has its own bin: the wipe goes into the one of its phase.
    void Bin(const std::string& wipe) {
        const eng::Vector3 bin = rt.Get<Level162_Wipe>(wipe)->trfBin->position();
        DragTo(wipe, {bin.x, bin.y});
        rt.StepSeconds(0.5f);  // shrunk and sunk
    }
    void Rub(const std::string& tool, const Patch& p, Vector2 tip = {0, 0}, float step = 0) {
        DragAlong(tool, Rows(p.at, p.size, step > 0 ? step : p.step, 0.4f, {.marginY = 0.3f, .tip = tip}), 5);
        rt.StepSeconds(0.3f);
    }
    void Arrive() { rt.StepSeconds(1.1f); }
    // Lets the item go exactly at `to`, the follow's lag on the side of `inside`.
    void DropNear(const std::string& name, Vector2 to, Vector2 inside) { DragAlong(name, {to, inside, to}, 20); }

    // ---- the winning input, phase by phase ----
    void PhaseOne() {
        Tap("Cover");
        Bin("Wipe1");
        Arrive();  // the second wipe comes in
        Bin("Wipe2");
        Rub("Towel1", kStain1);
        Bin("Wipe3");
        Arrive();
    }
    // Phase 2 up to the cleaner: the wipes binned, the stain and the smudge
    // wiped off.
    void WipesAndStainsOfPhaseTwo() {
        Bin("Wipe4");
        Bin("Wipe5");
        Rub("Towel2", kStain2);
        // The swab shows once the towel is done and readies its card first.
        rt.StepSeconds(Level162_ScratchTool::kPrepare + 0.1f);
        Rub("Swab", kSmudge);
    }
    void PhaseTwo() {
        WipesAndStainsOfPhaseTwo();
        Rub("Cleaner", kFoam, kSprayTip);
        Arrive();
        Rub("Dryer", kFoam, kDryerTip, 0.7f);
        rt.StepSeconds(2.1f);  // the dryer leaves, then phase 3 comes in
    }
    void PlaceSet(const char* const (&things)[3]) {
        for (const char* t : things) {
            DragTo(t, At(std::string(t) + "Place"));
            rt.StepSeconds(0.2f);
        }
    }
    static constexpr const char* kSet1[] = {"Soap", "Cup", "Brush"};
    static constexpr const char* kSet2[] = {"Lotion", "Comb", "Plant"};

    void WinningInput() {
        WaitForScene(1.3f);  // the towels, the swab and the cleaner prepare their cards
        PhaseOne();
        PhaseTwo();
        PlaceSet(kSet1);
        Arrive();  // the second set comes in
        PlaceSet(kSet2);
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level162, Level162Play, WinningInput);

TEST_F(Level162Play, ThreePhasesOfCleaningThenTheShelvesWin) {
    StartLevelWithHints("Level162");
    ASSERT_TRUE(HintPicturesLoad(2));
    rt.StepSeconds(1.3f);
    KeepPicture("Level162_start");
    EXPECT_FALSE(TouchOn("Towel1")) << "the towel waits for the second wipe";
    PhaseOne();
    EXPECT_EQ(level()->Phase, 1) << "the last wipe of phase 1 moves the hint on";
    EXPECT_FALSE(Shown("Stain1Layer"));
    EXPECT_FALSE(Shown("Towel1")) << "the towel hides itself";
    EXPECT_NEAR(LocalX("Phase1"), 14.5f, 1e-3f);
    EXPECT_NEAR(LocalX("Phase2"), 0, 1e-3f);
    KeepPicture("Level162_phase2");

    PhaseTwo();
    EXPECT_FALSE(TouchOn("Wipe4")) << "each wipe went into its own phase's bin";
    EXPECT_FALSE(TouchOn("Wipe5"));
    EXPECT_FALSE(Shown("Stain2Layer")) << "the towel and the swab had their turns";
    EXPECT_FALSE(Shown("SmudgeLayer"));
    EXPECT_FALSE(Shown("CleanerFoamLayer")) << "dried off";
    EXPECT_NEAR(LocalX("Dryer"), 14.5f, 1e-3f);
    EXPECT_NEAR(LocalX("Phase2"), 14.5f, 1e-3f);
    EXPECT_NEAR(LocalX("Phase3"), 0, 1e-3f);
    EXPECT_EQ(level()->Phase, 1) << "phase 2 moves no hint";
    KeepPicture("Level162_phase3");

    PlaceSet(kSet1);
    EXPECT_FALSE(Shown("Set1"));
    EXPECT_TRUE(Shown("Set1Done"));
    EXPECT_EQ(level()->GetCountItem(), 1);
    Arrive();
    EXPECT_NEAR(LocalX("Set2"), 0, 1e-3f);
    PlaceSet(kSet2);
    EXPECT_TRUE(Shown("PlantPlaced"));
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level162Play, AWipeLandsWithinOnePointThreeTwoOfTheBinAndSinksBehindItsFront) {
    StartLevel("Level162");
    const Vector2 bin = At("Bin");
    const Vector2 home = Local("Wipe1");
    DropNear("Wipe1", bin + Vector2{1.33f, 0}, bin + Vector2{1.4f, 0});
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Wipe1")) << "1.33 off misses";
    EXPECT_NEAR(Local("Wipe1").x, home.x, 1e-3f) << "and goes back";
    EXPECT_NEAR(Local("Wipe1").y, home.y, 1e-3f);

    DropNear("Wipe1", bin + Vector2{1.32f, 1.38f}, bin + Vector2{1.2f, 1.2f});
    EXPECT_FALSE(TouchOn("Wipe1")) << "1.32 by 1.38 off is in";
    EXPECT_FALSE(Shown("PackSeal"));
    EXPECT_NEAR(Local("PackTissue").y, 0.936f, 1e-4f) << "the next tissue shows out of the pack";
    rt.StepSeconds(0.45f);
    const eng::Transform* t = Object("Wipe1")->transform();
    EXPECT_NEAR(t->localPosition().x, -2.61f, 1e-3f);
    EXPECT_NEAR(t->localPosition().y, -3.34f, 1e-3f) << "sunk to its depth";
    EXPECT_NEAR(t->localScale().x, 0.61f, 1e-3f);
    EXPECT_EQ(Object("Wipe1")->GetComponent<eng::SpriteRenderer>()->sortingOrder(), -3) << "behind the bin's front";
    rt.StepSeconds(0.7f);
    EXPECT_NEAR(LocalX("Wipe2Holder"), 0, 1e-3f) << "the second wipe has come in";
}

TEST_F(Level162Play, ATowelBeforeTheCoverIsLiftedRubsNothingAndComesBackCross) {
    StartLevel("Level162");
    rt.StepSeconds(1.3f);
    Bin("Wipe1");
    Arrive();
    Bin("Wipe2");
    ASSERT_TRUE(TouchOn("Towel1"));
    const Vector2 home = Local("Towel1");
    Rub("Towel1", kStain1);
    EXPECT_TRUE(Face()->IsAngry);
    EXPECT_FLOAT_EQ(Rubbed("Stain1"), 0) << "nothing wiped";
    EXPECT_NEAR(Local("Towel1").x, home.x, 1e-3f);
    EXPECT_EQ(Object("Towel1")->GetComponent<eng::SpriteRenderer>()->sortingOrder(), 0);
    Tap("Cover");
    rt.StepSeconds(2.1f);
    Rub("Towel1", kStain1);
    EXPECT_FALSE(Shown("Towel1")) << "free now, it wipes the stain away";
}

TEST_F(Level162Play, TheSprayHandsItsFoamToTheDryerWhichFollowsTheSharedMeter) {
    StartLevel("Level162");
    rt.StepSeconds(1.3f);
    PhaseOne();
    auto* dryer = rt.Get<Level162_Dryer_Phase2>("Dryer");
    auto* sheet = rt.Get<RubsheetAsset::Rubsheet>("CleanerFoam");
    EXPECT_FLOAT_EQ(dryer->progress, 1) << "the spray's filled card reported to the dryer too";
    WipesAndStainsOfPhaseTwo();
    // Half the foam sprayed: the spray goes back, the card stays Restore.
    std::vector<Vector2> half = Rows(kFoam.at - Vector2{0, 0.7f}, {4.0f, 1.4f}, 0.4f, 0.4f, {.tip = kSprayTip});
    DragAlong("Cleaner", half, 5);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Cleaner"));
    EXPECT_GT(dryer->progress, 0.05f);
    EXPECT_LT(dryer->progress, 1) << "the dryer hears every report of the spray's card";
    Rub("Cleaner", kFoam, kSprayTip);
    EXPECT_FALSE(TouchOn("Cleaner"));
    EXPECT_EQ(sheet->Mode(), RubsheetAsset::Rubsheet::ScratchMode::Erase);
    EXPECT_NEAR(sheet->offset.x, -1.74f, 1e-5f);
    EXPECT_NEAR(sheet->offset.y, 0.59f, 1e-5f);
    EXPECT_NEAR(sheet->BrushScale.x, 1.9723f, 1e-5f);
    EXPECT_NEAR(sheet->BrushScale.y, 1.9723f, 1e-5f);
    EXPECT_FLOAT_EQ(dryer->progress, 0) << "the cleared card reported 0";
    EXPECT_FLOAT_EQ(Rubbed("CleanerFoam"), 0);
}

}  // namespace
