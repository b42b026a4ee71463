// "SPCLV6", making a lipstick, played by pointer: the lid off, the rod
// carrying three chips into the pot; the swab and the two pads; the mould
// and the cup set, the brush, the soap and the tweezers filling the cup,
// which then pours into the mould; the cap and the lipstick into its case.
// The case filled reports the win at once and the outro comes a second
// later. And the edges of the fixed places.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::Rows;
using special_test::SpecialPlay;

struct Card {
    const char* tool;
    Vector2 at, size;
};
const Card kSpot{"Swab", {2.6f, -1.4f}, {1.6f, 1.2f}};
const Card kGrime{"Pad1", {0, 1.6f}, {4.4f, 2.4f}};
const Card kFilm{"Pad2", {0, 1.6f}, {4.4f, 2.4f}};

class SPCLV6Play : public SpecialPlay {
protected:
    void SetUp() override {
        StartSpecial(6);
        rt.StepSeconds(1.3f);  // the surfaces are prepared
    }
    int Hint() const { return level()->Phase; }
    void Rub(const Card& c, float share = 1) {
        Vector2 size = c.size, at = c.at;
        if (share < 1) {
            size.y *= share;
            at.y -= (c.size.y - size.y) / 2;
        }
        DragAlong(c.tool, Rows(at, size, 0.35f, 0.4f, {.marginY = share < 1 ? 0 : 0.3f}), 5);
        rt.StepSeconds(0.3f);
    }
    void Carry(const std::string& tool, const std::string& from, const std::string& to) {
        DragAlong(tool, {At(from), At(from), At(to), At(to)}, 8);
        rt.StepSeconds(0.3f);
    }
    void Put(const std::string& tool, const std::string& on) {
        DragTo(tool, At(on));
        rt.StepSeconds(0.3f);
    }
    void Arrive() { rt.StepSeconds(1.1f); }

    // ---- the winning input ----
    void Chips() {
        Tap("Lid");
        rt.StepSeconds(1.6f);
        for (int i = 0; i < 3; ++i) Carry("Rod", "Bowl", "Pot");
        rt.StepSeconds(0.3f);  // the last chip settles
        Arrive();
    }
    void Scrub() {
        Rub(kSpot);
        Rub(kGrime);
        Rub(kFilm);
        rt.StepSeconds(2.1f);  // the pad leaves, then phase 2 comes in
    }
    void Fill() {
        Put("Mould", "MouldPlace");
        Put("Cup", "Stand");
        Put("Brush", "Stand");
        rt.StepSeconds(1.6f);  // three strokes
        Put("Soap", "Basin");
        Carry("Tweezers", "Petal", "Dish");
        rt.StepSeconds(1.2f);  // the cup's contents change
        Put("Cup", "MouldPlace");
        rt.StepSeconds(1.8f);
        Arrive();
    }
    void Finish() {
        Put("Cap", "CapPlace");
        Put("Lipstick", "Case");
    }
    void WinningInput() {
        WaitForScene(1.3f);
        Chips();
        Scrub();
        Fill();
        Finish();
        EXPECT_TRUE(PlayUntilWon(1));
    }
};
PLAYER_SCRIPT(SPCLV6, SPCLV6Play, WinningInput);

TEST_F(SPCLV6Play, TheLipstickIsMadeInThreePhasesAndTheOutroFollowsTheWin) {
    ASSERT_TRUE(HintPicturesLoad(4));
    KeepPicture("SPCLV6_start");
    Chips();
    EXPECT_EQ(Hint(), 1);
    EXPECT_NEAR(Local("Stage2").x, 0, 1e-3f);
    Scrub();
    EXPECT_EQ(Hint(), 2);
    EXPECT_NEAR(Local("Phase2").x, 0, 1e-3f);
    KeepPicture("SPCLV6_phase2");
    Fill();
    EXPECT_EQ(Hint(), 3);
    EXPECT_NEAR(Local("Phase3").x, 0, 1e-3f);
    EXPECT_TRUE(Shown("CupEmpty"));
    KeepPicture("SPCLV6_phase3");
    Finish();  // the lipstick let go 0.3 s ago
    EXPECT_EQ(level()->GetCountItem(), 1) << "the lipstick is still rising";
    ASSERT_TRUE(PlayUntilWon(0.3f)) << OpenItems();
    EXPECT_LT(Local("Outro").x, -14) << "the outro waits a second after the win";
    rt.StepSeconds(2.1f);
    EXPECT_NEAR(Local("Outro").x, 0, 1e-3f);
    EXPECT_EQ(rt.Get<eng::SkeletonAnimation>("Girl")->state().GetCurrent(0)->animationName(), "Action");
}

TEST_F(SPCLV6Play, TheRodLeavesAtTheThirdChipAndOnlyALoadedRodDrops) {
    Carry("Rod", "Bowl", "Pot");
    EXPECT_TRUE(Shown("Chip1")) << "nothing picked up with the lid on";
    EXPECT_TRUE(Face()->IsAngry);
    CalmFace();
    Tap("Lid");
    rt.StepSeconds(1.6f);
    Put("Rod", "Pot");  // empty
    EXPECT_TRUE(TouchOn("Rod"));
    EXPECT_FALSE(Shown("PotChip1"));
    for (int i = 1; i <= 3; ++i) {
        Carry("Rod", "Bowl", "Pot");
        EXPECT_TRUE(Shown("PotChip" + std::to_string(i)));
        EXPECT_EQ(TouchOn("Rod"), i < 3) << "chip " << i;
    }
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Hint(), 1);
}

// The chip the rod or the tweezers' petal takes shows where the tool takes
// it from the bowl, at the tool's middle (it used to show at the tip, where
// nothing picks up); the lipstick is then made as usual.
TEST_F(SPCLV6Play, ALoadedToolShowsItsLoadWhereItPicksUp) {
    Tap("Lid");
    rt.StepSeconds(1.6f);
    auto showsAtTool = [&](const char* tool, const char* load, const char* from) {
        input.PressObject(tool).Wait(2);
        input.DragPath({At(tool), At(from), At(from)}, 8);
        PlayInput();
        ASSERT_TRUE(rt.Get<eng::SpriteRenderer>(load)->enabled()) << tool << " took its load at " << from;
        const Box shown = SpriteBox(load);
        EXPECT_LT(eng::Vector2::Distance(shown.centre, At(tool)), shown.size.x / 2)
            << "the " << load << " shows at the point of the " << tool << " that took it";
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
    };
    showsAtTool("Rod", "RodChip", "Bowl");
    Carry("Rod", "Bowl", "Pot");  // the chip still held goes in
    for (int i = 0; i < 2; ++i) Carry("Rod", "Bowl", "Pot");
    rt.StepSeconds(0.3f);
    Arrive();
    Scrub();
    Put("Mould", "MouldPlace");
    Put("Cup", "Stand");
    Put("Brush", "Stand");
    rt.StepSeconds(1.6f);
    Put("Soap", "Basin");
    showsAtTool("Tweezers", "TweezersPetal", "Petal");
    Carry("Tweezers", "Dish", "Dish");
    rt.StepSeconds(1.2f);
    Put("Cup", "MouldPlace");
    rt.StepSeconds(1.8f);
    Arrive();
    Finish();
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
}

TEST_F(SPCLV6Play, APadShortOfItsMarkGoesBackAndKeepsWhatItScrubbed) {
    Tap("Lid");
    rt.StepSeconds(1.6f);
    for (int i = 0; i < 3; ++i) Carry("Rod", "Bowl", "Pot");
    rt.StepSeconds(1.4f);
    Rub(kGrime);
    EXPECT_TRUE(Face()->IsAngry) << "the pad waits for the swab";
    EXPECT_FLOAT_EQ(Rubbed("Grime"), 0);
    CalmFace();
    Rub(kSpot);
    Rub(kGrime, 0.6f);
    const float part = Rubbed("Grime");
    EXPECT_GT(part, 0.3f);
    EXPECT_LT(part, 0.95f);
    EXPECT_TRUE(TouchOn("Pad1"));
    EXPECT_NEAR(Local("Pad1").y, -4.2f, 1e-3f) << "back home";
    Rub(kGrime);
    EXPECT_FALSE(TouchOn("Pad1"));
    EXPECT_TRUE(TouchOn("Pad2")) << "the first pad switched the second on";
}

TEST_F(SPCLV6Play, TheCupPoursOnlyAfterItsStandAndAMissGoesBackToTheStand) {
    Chips();
    Scrub();
    Put("Mould", "MouldPlace");
    const Vector2 start = Local("Cup");
    Put("Cup", "MouldPlace");
    EXPECT_TRUE(TouchOn("Cup")) << "no pour before the stand";
    EXPECT_NEAR(Local("Cup").x, start.x, 1e-3f);
    Put("Cup", "Stand");
    EXPECT_FALSE(TouchOn("Cup"));
    Put("Brush", "Stand");
    rt.StepSeconds(1.6f);
    Put("Soap", "Basin");
    Carry("Tweezers", "Petal", "Dish");
    rt.StepSeconds(1.2f);
    ASSERT_TRUE(TouchOn("Cup")) << "filled, it can be taken again";
    Put("Cup", "Dish");  // a miss
    EXPECT_NEAR(At("Cup").x, At("Stand").x, 1e-3f) << "back to the stand, not its start";
}

TEST_F(SPCLV6Play, TheLipstickGoesInWithinHalfAUnitOfItsCase) {
    Chips();
    Scrub();
    Fill();
    const Vector2 place = At("Case");
    DropNear("Lipstick", place + Vector2{0.51f, 0}, place + Vector2{0.7f, 0});
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Lipstick")) << "0.51 off is out";
    DropNear("Lipstick", place + Vector2{0.5f, 0}, place + Vector2{0.3f, 0});
    EXPECT_FALSE(TouchOn("Lipstick")) << "0.5 off is in";
}

}  // namespace
