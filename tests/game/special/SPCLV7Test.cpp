// "SPCLV7", the gold jewellery workshop, played by pointer: the cooker lit,
// three pieces carried into the pan by the tongs, the pan poured by the
// pliers; the torch, three hammer strokes, the grinder and the engraver;
// the bottle broken and the gem ground; the band and the gem onto the
// ring, the gem's placing winning a second later.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPlay.h"

namespace {

using eng::Vector2;
using levels_test::Rows;
using special_test::SpecialPlay;

constexpr Vector2 kGrip{0, 1.0f};
constexpr Vector2 kZone{1.56f, 1.54f};
constexpr Vector2 kStrike{0.21f, 0.68f};

class SPCLV7Play : public SpecialPlay {
protected:
    void SetUp() override {
        StartSpecial(7);
        rt.StepSeconds(1.3f);  // the cards are prepared
    }
    int Hint() const { return level()->Phase; }
    void Rub(const std::string& tool) {
        DragAlong(tool, Rows({0, 1.5f}, {3.0f, 1.4f}, 0.35f, 0.4f, {.marginY = 0.25f}), 5);
        rt.StepSeconds(0.3f);
    }
    // The tongs come down onto the piece from above, then over the pan.
    void Carry(const std::string& piece) {
        const Vector2 at = At(piece), pan = At("PanCentre");
        DragAlong("Tongs", {at + Vector2{0, 1.5f} - kGrip, at - kGrip, at - kGrip, pan - kGrip, pan - kGrip}, 8);
        rt.StepSeconds(0.3f);
    }
    void Put(const std::string& tool, Vector2 at) {
        DragTo(tool, at);
        rt.StepSeconds(0.3f);
    }

    // ---- the winning input ----
    void Melt() {
        Tap("CookerKnob");
        rt.StepSeconds(2.1f);  // the pan warms, the tray comes in
        for (const char* g : {"Gold1", "Gold2", "Gold3"}) Carry(g);
        rt.StepSeconds(4.2f);  // the gold melts, the pliers come in
        Put("Pliers", At("PourHere"));
        rt.StepSeconds(4.0f);  // the pour, then phase 2
    }
    void Shape() {
        DragAlong("Torch", {kZone, kZone, kZone, kZone}, 40);  // 2 s in the zone after the way there
        rt.StepSeconds(0.3f);
        for (int i = 0; i < 3; ++i) {
            Put("Hammer", kStrike);
            rt.StepSeconds(0.6f);
        }
        rt.StepSeconds(2.0f);  // the hammer leaves, the second screen comes in
        Rub("Grinder");
        Rub("Engraver");
        rt.StepSeconds(1.1f);
    }
    void Gem() {
        Tap("BottleHammer");
        rt.StepSeconds(4.3f);
        Hold("GemGrinder", 3.0f);
        rt.StepSeconds(1.1f);
    }
    void Ring() {
        Put("Band", At("BandPlace"));
        Put("Gem", At("GemPlace"));
    }
    void WinningInput() {
        WaitForScene(1.3f);
        Melt();
        Shape();
        Gem();
        Ring();
        EXPECT_TRUE(PlayUntilWon(1.5f));
    }
};
PLAYER_SCRIPT(SPCLV7, SPCLV7Play, WinningInput);

TEST_F(SPCLV7Play, FourPhasesMakeTheRingAndTheLastPartWinsASecondLater) {
    ASSERT_TRUE(HintPicturesLoad(4));
    KeepPicture("SPCLV7_start");
    Melt();
    EXPECT_TRUE(Shown("GoldInMould"));
    EXPECT_EQ(Hint(), 1);
    EXPECT_NEAR(Local("Phase2").x, 0, 1e-3f);
    KeepPicture("SPCLV7_phase2");
    Shape();
    EXPECT_FALSE(Shown("RoughLayer"));
    EXPECT_EQ(Hint(), 2);
    EXPECT_NEAR(Local("Phase3").x, 0, 1e-3f);
    Gem();
    EXPECT_EQ(Hint(), 3);
    EXPECT_NEAR(Local("Phase4").x, 0, 1e-3f);
    KeepPicture("SPCLV7_phase4");
    Put("Gem", At("GemPlace"));
    EXPECT_TRUE(Face()->IsAngry) << "the gem waits for the band";
    EXPECT_TRUE(TouchOn("Gem"));
    Put("Band", At("BandPlace"));
    EXPECT_FALSE(TouchOn("Band"));
    rt.StepSeconds(1.0f);
    EXPECT_EQ(level()->GetCountItem(), 1) << "the band alone ends nothing";
    Put("Gem", At("GemPlace"));
    rt.StepSeconds(0.6f);
    EXPECT_EQ(level()->GetCountItem(), 1) << "the report waits a second";
    ASSERT_TRUE(PlayUntilWon(0.6f)) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV7Play, TheTongsTakeTheFirstPieceInReachAndKeepItOnARelease) {
    Tap("CookerKnob");
    rt.StepSeconds(2.1f);
    const Vector2 between = (At("Gold1") + At("Gold2")) * 0.5f;
    DragAlong("Tongs", {between + Vector2{0, 1.5f} - kGrip, between - kGrip, between - kGrip}, 8);
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Object("Gold1")->transform()->parent(), Object("TongsGrip")->transform());
    EXPECT_EQ(Object("Gold2")->transform()->parent(), Object("GoldTray")->transform()) << "one piece at a time";
}

TEST_F(SPCLV7Play, TheTorchHeatsInAboutTwoSecondsAndKeepsItsGlow) {
    Melt();
    DragAlong("Torch", {kZone, kZone}, 36);  // about a second in the zone
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Torch"));
    const float glow = Object("HotGold")->GetComponent<eng::SpriteRenderer>()->color().a;
    EXPECT_GT(glow, 0.3f);
    EXPECT_LT(glow, 0.98f);
    DragAlong("Torch", {kZone, kZone, kZone}, 40);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(TouchOn("Torch")) << "the glow kept from the first try";
    for (int i = 0; i < 2; ++i) {
        Put("Hammer", kStrike);
        rt.StepSeconds(0.6f);
        EXPECT_TRUE(TouchOn("Hammer")) << "stroke " << i + 1 << " of three";
    }
}

TEST_F(SPCLV7Play, TheGemShrinksOnlyWhileHeld) {
    Melt();
    Shape();
    Tap("BottleHammer");
    rt.StepSeconds(4.3f);
    Hold("GemGrinder", 1.0f);
    const float held = Object("GemPiece")->transform()->localScale().x;
    EXPECT_NEAR(held, 0.67f, 0.05f);
    rt.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Object("GemPiece")->transform()->localScale().x, held) << "paused while let go";
    Hold("GemGrinder", 2.0f);
    EXPECT_FALSE(TouchOn("GemGrinder"));
    EXPECT_EQ(Hint(), 3);
}

}  // namespace
