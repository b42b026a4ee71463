// "Level163", the pet spa in fourteen steps, played by pointer: the pet's
// things off; gel, massage, shower, towel, cucumber slices, two clay masks,
// the slices off and a second shower; the dry machine, the ear drops, the
// swab in both ears and the scissors through the tufts, whose last snip
// plays the pet's cheer and wins. Each bath tool leaves its card set for
// the tool that works it next; a second release of a thing already taken
// off, or a second press of the machine, moves nothing on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level163/Level163_Tools.h"
#include "game/toolkit/Rubsheet.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;
using Mode = RubsheetAsset::Rubsheet::ScratchMode;

struct Work {
    const char* tool;
    Vector2 at, size, tip;
    float step;
};
constexpr Vector2 kCoat{4.4f, 4.0f}, kFace{2.8f, 1.8f};
constexpr Vector2 kShowerTip{-1.9f, 0.1f};
const Work kGel{"ShowerGel", {0, 1.2f}, kCoat, {-1.04f, 1.85f}, 0.8f};
const Work kMassage{"Massage", {0, 1.72f}, kCoat, {-0.18f, 0.4f}, 0.8f};
const Work kShower{"Shower", {0, 1.2f}, kCoat, kShowerTip, 1.3f};
const Work kTowel{"Towel", {0, 1.2f}, kCoat, {0, 0}, 1.5f};
const Work kClay1{"ClayMask1", {0, 1.44f}, kFace, {0, -1.9f}, 0.4f};
const Work kClay2{"ClayMask2", {0, 1.57f}, kFace, {0, -1.9f}, 0.4f};
const Work kShower2{"Shower2", {0, 1.2f}, kCoat, kShowerTip, 1.3f};
constexpr Vector2 kEyes[] = {{-0.7f, 1.9f}, {0.7f, 1.9f}};
constexpr Vector2 kTufts[] = {{-1.3f, 0.0f}, {0.0f, -0.5f}, {1.3f, 0.0f}};

class Level163Play : public LevelPlay {
protected:
    bool TouchOn(const std::string& name) const { return rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    float WorldX(const std::string& name) const { return At(name).x; }
    RubsheetAsset::Rubsheet* Card(const std::string& name) const { return rt.Get<RubsheetAsset::Rubsheet>(name); }
    int Hint() const { return level()->Phase; }

    void Do(const Work& w) {
        DragAlong(w.tool, Rows(w.at, w.size, w.step, 0.4f, {.marginY = 0.3f, .tip = w.tip}), 5);
        rt.StepSeconds(0.3f);
    }
    void Arrive() { rt.StepSeconds(1.1f); }
    void Release(const std::string& item) {
        Tap(item);
        rt.StepSeconds(0.1f);
    }

    // ---- the winning input, step by step ----
    void ThingsOff() {
        for (const char* t : {"Hat", "Sweater", "Boots"}) Release(t);
        rt.StepSeconds(2.1f);  // 1 s, then the slide
    }
    void Wash() {
        Do(kGel);
        Arrive();
        Do(kMassage);
        Arrive();
        Do(kShower);
        Arrive();
        Do(kTowel);
        Arrive();
    }
    // Steps 6 to 8: the slices on, both masks. Each slice still out goes on
    // an eye still bare: a slice may take either eye, so one put on the
    // other's eye first leaves that one the eye left over.
    void SlicesAndMasks() {
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 2; ++i) {
                const std::string slice = "Slice" + std::to_string(i + 1);
                if (!Shown(slice)) continue;
                for (int e : {i, 1 - i})
                    if (!Shown("EyeSlice" + std::to_string(e + 1))) {
                        DragTo(slice, kEyes[e]);
                        rt.StepSeconds(0.1f);
                        break;
                    }
            }
        Arrive();
        Do(kClay1);
        Arrive();
        Do(kClay2);
    }
    void Mask() {
        SlicesAndMasks();
        for (const char* s : {"EyeSlice1", "EyeSlice2"}) Release(s);
        Arrive();
        Do(kShower2);
        rt.StepSeconds(2.1f);
    }
    void Dry() {
        Tap("DryMachine");
        rt.StepSeconds(3.1f);  // "Wet_Dry" at 0.3 times its speed
        rt.StepSeconds(2.1f);  // the machine leaves, the ears come in
    }
    void Ears() {
        for (float s : {1.0f, -1.0f}) {
            DragTo("Dropper", {2 * s, 2.0f + Level163_EarDrop::kAbove});
            rt.StepSeconds(0.7f);
        }
        Arrive();
        for (float s : {1.0f, -1.0f}) {
            DragTo("Cotton", {2 * s, 1.13f});
            rt.StepSeconds(1.1f);
        }
        Arrive();
    }
    void Trim() {
        std::vector<Vector2> path;
        for (Vector2 t : kTufts) path.push_back(t - Vector2{0, 0.9f});
        DragAlong("Scissors", path, 8);
    }

    void WinningInput() {
        WaitForScene(1.3f);  // the bath cards are prepared
        ThingsOff();
        Wash();
        Mask();
        Dry();
        Ears();
        Trim();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level163, Level163Play, WinningInput);

TEST_F(Level163Play, FourteenStepsWinWithFourHintAdvances) {
    StartLevelWithHints("Level163");
    ASSERT_TRUE(HintPicturesLoad(5));
    rt.StepSeconds(1.3f);
    KeepPicture("Level163_start");
    ThingsOff();
    EXPECT_EQ(Hint(), 1);
    EXPECT_NEAR(WorldX("Phase2"), 0, 1e-3f);
    EXPECT_FALSE(Shown("Phase1"));
    Wash();
    EXPECT_FALSE(Shown("GelCardLayer"));
    EXPECT_FALSE(Shown("FoamCardLayer"));
    EXPECT_FALSE(Shown("Mud")) << "the shower hides the mud";
    KeepPicture("Level163_towelled");
    Mask();
    EXPECT_FALSE(Shown("MaskCard1Layer"));
    EXPECT_FALSE(Shown("MaskCard2Layer"));
    EXPECT_EQ(Hint(), 2);
    EXPECT_NEAR(WorldX("Phase3"), 0, 1e-3f);
    Dry();
    EXPECT_EQ(Hint(), 3);
    EXPECT_TRUE(Shown("DriedFur"));
    EXPECT_FALSE(Shown("DryMachine"));
    KeepPicture("Level163_dried");
    Ears();
    EXPECT_EQ(Hint(), 4);
    EXPECT_NEAR(WorldX("ScissorsHolder"), 0, 1e-3f);
    Trim();
    EXPECT_FALSE(TouchOn("Scissors"));
    // The report comes after one pass of the pet's cheer (1 s).
    rt.StepSeconds(0.8f);
    EXPECT_EQ(level()->GetCountItem(), 1) << "the cheer is still playing";
    ASSERT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level163Play, EachBathToolLeavesItsCardSetForTheNext) {
    StartLevelWithHints("Level163");
    rt.StepSeconds(1.3f);
    ThingsOff();
    auto* gel = Card("GelCard");
    auto* foam = Card("FoamCard");
    auto* wet = Card("WetCard");
    EXPECT_EQ(gel->Mode(), Mode::Restore);
    Do(kGel);
    EXPECT_EQ(gel->Mode(), Mode::Erase) << "the massage wipes the gel";
    EXPECT_NEAR(gel->offset.x, -0.18f, 1e-5f);
    EXPECT_NEAR(gel->offset.y, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(Rubbed("GelCard"), 0) << "whole again";
    Arrive();
    Do(kMassage);
    EXPECT_FALSE(Shown("GelCardLayer"));
    EXPECT_EQ(foam->Mode(), Mode::Erase);
    EXPECT_NEAR(foam->offset.x, -1.9f, 1e-5f);
    EXPECT_NEAR(foam->offset.y, 0.1f, 1e-5f);
    EXPECT_NEAR(foam->BrushScale.x, 3.3258f, 1e-5f);
    Arrive();
    Do(kShower);
    EXPECT_EQ(wet->Mode(), Mode::Erase);
    EXPECT_NEAR(wet->offset.x, 0, 1e-6f);
    EXPECT_NEAR(wet->offset.y, 0, 1e-6f);
    EXPECT_NEAR(wet->BrushScale.x, 4, 1e-5f);
    EXPECT_FLOAT_EQ(rt.Get<Level163_Towel>("Towel")->progress, 0) << "the towel heard the cleared card";
    Arrive();
    Do(kTowel);
    EXPECT_EQ(wet->Mode(), Mode::Restore) << "filled back for the second shower";
    EXPECT_NEAR(wet->offset.x, -1.9f, 1e-5f);
    EXPECT_NEAR(wet->BrushScale.x, 3.3258f, 1e-5f);
    EXPECT_FLOAT_EQ(rt.Get<Level163_Shower2>("Shower2")->progress, 1);
}

// Either slice takes either eye: the second slice put on the first eye
// leaves the first slice the second eye, and the masks come after both.
TEST_F(Level163Play, ASliceOnTheOtherSlicesEyeLeavesItTheEyeLeftOver) {
    StartLevelWithHints("Level163");
    rt.StepSeconds(1.3f);
    ThingsOff();
    Wash();
    DragTo("Slice2", kEyes[0]);
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(Shown("EyeSlice1"));
    EXPECT_FALSE(Shown("Slice2"));
    DragTo("Slice1", kEyes[0]);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("Slice1")) << "that eye is taken: it goes back";
    EXPECT_FALSE(Shown("EyeSlice2"));
    SlicesAndMasks();
    EXPECT_TRUE(Shown("EyeSlice2"));
    EXPECT_FALSE(Shown("MaskCard1Layer")) << "the first mask came after both slices";
    for (const char* e : {"EyeSlice1", "EyeSlice2"}) Release(e);
    Arrive();
    Do(kShower2);
    rt.StepSeconds(2.1f);
    Dry();
    Ears();
    Trim();
    EXPECT_TRUE(PlayUntilWon(2)) << OpenItems();
}

TEST_F(Level163Play, ABathToolShortOfItsMarkRestsAndCallsNothing) {
    StartLevelWithHints("Level163");
    rt.StepSeconds(1.3f);
    ThingsOff();
    DragAlong("ShowerGel", {Vector2{-2, 0} - kGel.tip, Vector2{2, 0} - kGel.tip}, 8);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("ShowerGel"));
    EXPECT_NEAR(Local("ShowerGel").y, -5, 1e-3f) << "at rest";
    Arrive();
    EXPECT_NEAR(WorldX("MassageHolder"), 14.5f, 1e-3f) << "the massage is not called";
    Do(kGel);
    Arrive();
    EXPECT_NEAR(WorldX("MassageHolder"), 0, 1e-3f);
}

TEST_F(Level163Play, ASecondReleaseOrASecondPressMovesNothingOn) {
    StartLevelWithHints("Level163");
    rt.StepSeconds(1.3f);
    for (const char* t : {"Hat", "Sweater", "Boots"}) Release(t);
    EXPECT_EQ(Hint(), 1);
    ASSERT_LT(WorldX("Boots"), 4) << "still on the screen";
    Release("Boots");  // caught again on its way out
    EXPECT_EQ(Hint(), 1) << "the list was emptied once";
    rt.StepSeconds(0.8f);
    EXPECT_LT(WorldX("Phase2"), -1) << "on its way in";
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(WorldX("Phase2"), 0, 1e-3f) << "not started over";
    Wash();
    SlicesAndMasks();
    for (const char* s : {"EyeSlice1", "EyeSlice2"}) Release(s);
    ASSERT_LT(WorldX("EyeSlice2"), 4) << "still on the screen";
    Release("EyeSlice2");  // caught again on its way out
    rt.StepSeconds(0.85f);
    EXPECT_NEAR(WorldX("Shower2Holder"), 0, 1e-3f) << "in 1 s from the first release, not started over";
    Do(kShower2);
    rt.StepSeconds(2.1f);

    Tap("DryMachine");
    rt.StepSeconds(1.0f);
    Tap("DryMachine");  // while it still dries
    rt.StepSeconds(2.2f);
    EXPECT_EQ(Hint(), 3);
    rt.StepSeconds(0.3f);
    Tap("DryMachine");  // dried, before it leaves
    rt.StepSeconds(2.0f);
    EXPECT_EQ(Hint(), 3) << "dried once";
    EXPECT_EQ(rt.Get<eng::SkeletonAnimation>("PetPose")->state().GetCurrent(0)->animationName(), "Stand_Dry_2");
    EXPECT_NEAR(WorldX("EarViews"), 0, 1e-3f);
    EXPECT_NEAR(WorldX("DropperHolder"), 0, 1e-3f);
}

TEST_F(Level163Play, TheSwabTakesEachEarOnceWithinItsReach) {
    StartLevelWithHints("Level163");
    rt.StepSeconds(1.3f);
    ThingsOff();
    Wash();
    Mask();
    Dry();
    for (float s : {1.0f, -1.0f}) {
        DragTo("Dropper", {2 * s, 2.0f + Level163_EarDrop::kAbove});
        rt.StepSeconds(0.7f);
    }
    Arrive();
    DragTo("Cotton", {2, 1.13f});
    rt.StepSeconds(1.1f);
    EXPECT_TRUE(TouchOn("Cotton"));
    EXPECT_NEAR(Local("Cotton").y, -5, 1e-3f);
    DragTo("Cotton", {2, 1.13f});  // the right ear is done: a miss
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Cotton"));
    EXPECT_NEAR(Local("Cotton").y, -5, 1e-3f);
    EXPECT_EQ(Hint(), 3);
    DragTo("Cotton", {-2.62f, 1.13f + 0.77f - 0.01f});
    rt.StepSeconds(1.1f);
    Arrive();
    EXPECT_EQ(Hint(), 4) << "both ears done";
}

}  // namespace
