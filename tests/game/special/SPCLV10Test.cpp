// "SPCLV10", the makeover, played by pointer: headband, cotton, the stem
// scissors bringing the mask scissors, the mask; then foundation, powder,
// the eyeshadow case and its two brushes, brows, liner, the lens case, the
// lens, the eyelashes, the blush and the lipstick; then the earrings, the
// necklace and the hat, whose placing wins. And the refusals on the way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPlay.h"

namespace {

using eng::Vector2;
using levels_test::Rows;
using special_test::SpecialPlay;

struct Card {
    const char* tool;
    const char* card;
    Vector2 at, size;
};
const Card kSmudge{"Cotton", "Smudge", {1.2f, -0.4f}, {1.2f, 0.8f}};
const Card kPowder{"PowderPuff", "Powder", {-0.02f, 0.96f}, {3.6f, 3.6f}};
const Card kShadow1{"Brush1", "Shadow1", {-0.03f, 1.19f}, {2.8f, 0.5f}};
const Card kShadow2{"Brush2", "Shadow2", {-0.51f, 0.97f}, {1.2f, 0.4f}};
const Card kBrows{"Eyebrow", "Brows", {-0.02f, 2.19f}, {2.8f, 0.4f}};
const Card kLiner{"Eyeliner", "Liner", {-0.02f, 0.42f}, {2.8f, 0.4f}};
const Card kBlush{"BlushBrush", "Blush", {0.008f, 1.194f}, {3.6f, 0.7f}};
const Card kLips{"Lipstick", "Lips", {-0.02f, -0.775f}, {1.4f, 0.5f}};

class SPCLV10Play : public SpecialPlay {
protected:
    void SetUp() override {
        StartSpecial(10);
        rt.StepSeconds(1.3f);  // the cards are prepared
    }
    int Hint() const { return level()->Phase; }
    void Rub(const Card& c) {
        DragAlong(c.tool, Rows(c.at, c.size, 0.3f, 0.4f, {.marginY = 0.25f}), 5);
        rt.StepSeconds(0.3f);
    }
    void Put(const std::string& tool, Vector2 at) {
        DragTo(tool, at);
        rt.StepSeconds(0.3f);
    }
    // The cutter's blades (0.7 above its middle, turned with it) through `at`.
    void Cut(const std::string& cutter, Vector2 at, Vector2 blades) {
        DragAlong(cutter, {at - blades, at - blades, at - blades}, 10);
        rt.StepSeconds(0.3f);
    }

    // ---- the winning input ----
    void ScreenOne() {
        Put("HeadBand", At("Melon"));
        Rub(kSmudge);
        Cut("StemScissors", At("Tag"), {0, 0.7f});
        Cut("MaskScissors", At("Seal"), {0.7f, 0});
        Put("MaskPack", At("Melon"));
        rt.StepSeconds(3.7f);  // the mask goes on and fades, screen 2 comes in
    }
    void MakeUp() {
        Put("Foundation", At("Melon") - Vector2{0, 0.7f});
        Rub(kPowder);
        Tap("ShadowCase");
        rt.StepSeconds(1.5f);  // the brush dips
        Rub(kShadow1);
        rt.StepSeconds(1.5f);  // it dips again and the second brush shows
        for (const Card* c : {&kShadow2, &kBrows, &kLiner}) Rub(*c);
        Tap("LensCase");
        rt.StepSeconds(0.1f);
        Put("Lens", At("LensOnSpot"));
        Put("Eyelash", At("LashOnSpot"));
        Rub(kBlush);
        Rub(kLips);
        rt.StepSeconds(1.1f);
    }
    void Dress() {
        for (const char* p : {"Earrings", "Necklace", "Hat"}) Put(p, At(std::string(p) + "OnSpot"));
    }
    void WinningInput() {
        WaitForScene(1.3f);
        ScreenOne();
        MakeUp();
        Dress();
        EXPECT_TRUE(PlayUntilWon(1));
    }
};
PLAYER_SCRIPT(SPCLV10, SPCLV10Play, WinningInput);

TEST_F(SPCLV10Play, TheMakeoverWinsAtTheLastPieceWithTwoHintSteps) {
    ASSERT_TRUE(HintPicturesLoad(3));
    KeepPicture("SPCLV10_start");
    ScreenOne();
    EXPECT_FALSE(Shown("StemScissors")) << "the stem scissors cut once and gave way";
    EXPECT_FALSE(TouchOn("MaskScissors"));
    EXPECT_EQ(Hint(), 1);
    EXPECT_NEAR(Local("Screen2").x, 0, 1e-3f);
    KeepPicture("SPCLV10_screen2");
    MakeUp();
    EXPECT_EQ(Hint(), 2);
    EXPECT_NEAR(Local("Phase2").x, 0, 1e-3f);
    KeepPicture("SPCLV10_phase2");
    Put("Earrings", At("EarringsOnSpot"));
    Put("Necklace", At("NecklaceOnSpot"));
    EXPECT_EQ(level()->GetCountItem(), 1) << "placing does not win while the hat is off";
    Put("Hat", At("HatOnSpot"));
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV10Play, ARefusedToolFollowsComesBackAndFrowns) {
    ScreenOne();
    const Vector2 home = Local("PowderPuff");
    input.PressObject(*Object("PowderPuff")).MoveTo(At("Melon")).Wait(10);
    PlayInput();
    EXPECT_NEAR(At("PowderPuff").x, At("Melon").x, 0.05f) << "it follows while refused";
    EXPECT_NEAR(At("PowderPuff").y, At("Melon").y, 0.05f);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Face()->IsAngry);
    EXPECT_NEAR(Local("PowderPuff").x, home.x, 1e-3f);
    EXPECT_EQ(Object("PowderPuff")->GetComponent<eng::SpriteRenderer>()->sortingOrder(), 0);
    EXPECT_FLOAT_EQ(Rubbed("Powder"), 1) << "nothing powdered";
}

TEST_F(SPCLV10Play, TheBlushWaitsForBothTheLensAndTheLashes) {
    ScreenOne();
    Put("Foundation", At("Melon") - Vector2{0, 0.7f});
    Rub(kPowder);
    Tap("ShadowCase");
    rt.StepSeconds(1.5f);
    Rub(kShadow1);
    rt.StepSeconds(1.5f);
    for (const Card* c : {&kShadow2, &kBrows, &kLiner}) Rub(*c);
    Put("LensCase", {-3, -5});  // opens on any release
    EXPECT_TRUE(TouchOn("Lens"));
    Put("Lens", At("LensOnSpot"));
    CalmFace();
    Rub(kBlush);
    EXPECT_TRUE(Face()->IsAngry) << "the lashes are not on yet";
    EXPECT_TRUE(TouchOn("BlushBrush"));
    CalmFace();
    Put("Eyelash", At("LashOnSpot"));
    Rub(kBlush);
    EXPECT_FALSE(TouchOn("BlushBrush"));
}

}  // namespace
