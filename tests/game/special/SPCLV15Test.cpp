// "SPCLV15", cleaning the computer, played with taps and drags: the power
// button; the foam and the towel on the monitor and the mouse; the towel
// over the desk's cards, locked until the clutter has flown off, with the
// broom; the back panel; the pieces in two groups; the broom, the slime,
// the vacuum and the keyboard; the power button again wins it.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/SPCLV15/SPCLevel6_AllPhase.h"
#include "game/levels/special/SPCLV15/SPCLevel6_Tools.h"

namespace {

using eng::Vector2;
using levels_test::Rows;
using special_test::SpecialPlay;

constexpr Vector2 kNozzle{0, 1.0f};

class SPCLV15Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(15); }

    void Rub(const std::string& tool, const std::string& card, Vector2 size) {
        DragAlong(tool, Rows(At(card), size, 0.3f, 0.4f, {.marginY = 0.3f}), 4);
        rt.StepSeconds(0.3f);
    }
    void Drop(const std::string& item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.3f);
    }
    SPCLevel6_TowelPhase2_1* Towel() const { return rt.Get<SPCLevel6_TowelPhase2_1>("Towel2"); }

    // ---- the winning input ----
    void PowerUpAndCleanTheScreen() {
        Tap("Power1");
        rt.StepSeconds(2.7f);
        Rub("Foam", "MonitorCard", {4.4f, 2.4f});
        Rub("Towel1", "MonitorCard", {4.4f, 2.4f});
        Rub("Towel1", "MouseCard", {1.6f, 1.2f});
        rt.StepSeconds(2.2f);
    }
    void WipeTheFirstStrip() {
        Rub("Towel2", "DeskDust1", {5.0f, 1.2f});
    }
    void ClearTheClutter() {
        Drop("Cup", {-1.6f, -4.0f});
        Drop("Papers", {1.6f, -4.0f});
        rt.StepSeconds(1.2f);  // flown off; the broom is in and the towel back on
    }
    void SweepAndWipe() {
        Rub("Broom2", "FloorDust", {5.0f, 1.2f});
        Rub("Towel2", "DeskDust2", {5.0f, 1.2f});
        rt.StepSeconds(1.8f);
        Rub("Towel2", "PanelDust", {4.6f, 2.6f});
        rt.StepSeconds(2.7f);
    }
    void PutThePiecesBack() {
        Drop("Fan", At("FanSpot"));
        Drop("Chip", At("ChipSpot"));
        rt.StepSeconds(1.1f);
        Drop("Cable", At("CableSpot"));
        rt.StepSeconds(1.1f);
    }
    void CleanTheDesk() {
        Rub("Broom3", "DeskDust3", {5.0f, 1.4f});
        Rub("Slime", "SlimeGoo", {5.0f, 1.4f});
        DragAlong("Vacuum", {At("Crumb1") - kNozzle, At("Crumb2") - kNozzle, At("Crumb3") - kNozzle}, 12);
        rt.StepSeconds(0.3f);
        Drop("Keyboard", At("KeyboardSpot"));
        rt.StepSeconds(1.1f);
    }
    void WinningInput() {
        WaitForScene(1.2f);  // the cards are ready
        PowerUpAndCleanTheScreen();
        WipeTheFirstStrip();
        ClearTheClutter();
        SweepAndWipe();
        PutThePiecesBack();
        CleanTheDesk();
        Tap("Power4");
        EXPECT_TRUE(PlayUntilWon(2));
    }
};
PLAYER_SCRIPT(SPCLV15, SPCLV15Play, WinningInput);

TEST_F(SPCLV15Play, ItsPlayerScriptWins) {
    ASSERT_TRUE(HintPicturesLoad(5));
    PlayWinningInput("SPCLV15");
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_EQ(level()->Phase, 4) << "the hint moved on four times";
}

TEST_F(SPCLV15Play, EachPhaseComesInWhenTheOneBeforeIsClean) {
    rt.StepSeconds(1.2f);
    KeepPicture("SPCLV15_start");
    PowerUpAndCleanTheScreen();
    EXPECT_FALSE(Shown("MonitorDust")) << "the foam hides the dust";
    EXPECT_FALSE(TouchOn("Towel1"));
    EXPECT_NEAR(Local("Phase2").x, 0, 1e-3f);
    EXPECT_EQ(level()->Phase, 1);
    KeepPicture("SPCLV15_desk");
    WipeTheFirstStrip();
    ClearTheClutter();
    SweepAndWipe();
    EXPECT_FALSE(Shown("WipeStep"));
    EXPECT_NEAR(Local("PieceStep").x, 0, 1e-3f);
    EXPECT_EQ(level()->Phase, 2);
    KeepPicture("SPCLV15_pieces");
    PutThePiecesBack();
    EXPECT_NEAR(Local("Phase3").x, 0, 1e-3f);
    KeepPicture("SPCLV15_phase3");
    CleanTheDesk();
    EXPECT_NEAR(Local("Phase4").x, 0, 1e-3f);
    EXPECT_EQ(level()->Phase, 4);
    KeepPicture("SPCLV15_phase4");
}

TEST_F(SPCLV15Play, TheTowelIsLockedWhileClutterRemains) {
    rt.StepSeconds(1.2f);
    PowerUpAndCleanTheScreen();
    WipeTheFirstStrip();
    rt.StepSeconds(1.2f);  // its touch is back on and its second card ready
    ASSERT_EQ(Towel()->CountDirty, 1);
    ASSERT_TRUE(TouchOn("Towel2"));
    const Vector2 rest = At("Towel2");
    const float before = Rubbed("DeskDust2");
    DragAlong("Towel2", Rows(At("DeskDust2"), {5.0f, 1.2f}, 0.3f, 0.4f, {.marginY = 0.3f}), 4);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Towel2"), rest), 1e-3f) << "it did not move";
    EXPECT_FLOAT_EQ(Rubbed("DeskDust2"), before) << "nor wipe";
    EXPECT_EQ(Towel()->CountDirty, 1);

    Drop("Cup", {-1.6f, -4.0f});
    rt.StepSeconds(0.6f);
    Rub("Towel2", "DeskDust2", {5.0f, 1.2f});
    EXPECT_EQ(Towel()->CountDirty, 1) << "still one piece of clutter left";
}

TEST_F(SPCLV15Play, TheBroomFirstThenTheSecondCardShowOneCleanMarkAndChangeView) {
    rt.StepSeconds(1.2f);
    PowerUpAndCleanTheScreen();
    WipeTheFirstStrip();
    ClearTheClutter();
    Rub("Broom2", "FloorDust", {5.0f, 1.4f});
    EXPECT_FALSE(Shown("Broom2"));
    EXPECT_FALSE(Shown("CleanMark2")) << "the towel's second card is not done yet";
    Rub("Towel2", "DeskDust2", {5.0f, 1.2f});
    EXPECT_TRUE(Shown("CleanMark2"));
    const float x0 = Local("View1").x;
    rt.StepSeconds(0.4f - 0.3f);
    EXPECT_NEAR(Local("View1").x, x0, 1e-3f) << "the view waits half a second";
    rt.StepSeconds(1.6f);
    EXPECT_FALSE(Shown("View1"));
    EXPECT_NEAR(Local("View2").x, 0, 1e-3f);
    const eng::Vector3 rest = Object("Towel2")->transform()->localPosition();
    EXPECT_NEAR(rest.x, 0, 1e-3f);
    EXPECT_NEAR(rest.y, 3.5f, 1e-3f) << "the towel rests higher from now on";
    EXPECT_EQ(rt.Get<SPCLevel6_AllPhase>("SPCLevel6_AllPhase")->trfPhase2_1_2s.size(), 1u);
}

// After the last card the towel used to come back on with nothing to wipe,
// and a further release asked for a view change on an empty list.
TEST_F(SPCLV15Play, TheTowelStaysOffAfterItsLastCard) {
    rt.StepSeconds(1.2f);
    PowerUpAndCleanTheScreen();
    WipeTheFirstStrip();
    ClearTheClutter();
    SweepAndWipe();
    EXPECT_FALSE(TouchOn("Towel2"));
    rt.StepSeconds(1.5f);
    EXPECT_FALSE(TouchOn("Towel2")) << "nothing brings it back";
    auto* phases = rt.Get<SPCLevel6_AllPhase>("SPCLevel6_AllPhase");
    ASSERT_TRUE(phases->trfPhase2_1_2s.empty());
    EXPECT_NEAR(Local("PieceStep").x, 0, 1e-3f);
}

// A second tap on the power button while the first power-up runs used to
// start it over: the case view would still be on its way out after the
// first one's end.
TEST_F(SPCLV15Play, ThePowerButtonStartsTheComputerOnce) {
    rt.StepSeconds(1.2f);
    const float start = rt.SceneSeconds();
    Tap("Power1");
    rt.StepSeconds(0.2f);
    Tap("Power1");
    // The first power-up ends 2.5 s after its tap; allow for the tap's own frames.
    rt.StepSeconds(2.6f - (rt.SceneSeconds() - start));
    EXPECT_NEAR(Local("CaseView").x, SPCLevel6_AllPhase::kOutX, 1e-3f);
    EXPECT_NEAR(Local("CleanView").x, 0, 1e-3f);
}

// The controller itself, called as the scene's power button would be: a
// power-up asked for before the last phase is over used to win a computer
// still dirty.
class SPCLV15Controller : public SPCLV15Play {};

TEST_F(SPCLV15Controller, PowerOnBeforeTheLastPhaseChangesNothing) {
    rt.StepSeconds(1.2f);
    auto* phases = rt.Get<SPCLevel6_AllPhase>("SPCLevel6_AllPhase");
    phases->TouchPowerPhase4();
    rt.StepSeconds(2);
    EXPECT_FALSE(level()->IsWon());
    EXPECT_GT(rt.Get<eng::SpriteRenderer>("Power4")->color().a, 0.99f) << "the button did not fade";
}

// A piece on a tray a unit below the desk lands where its spot is, in the
// tray's space, and is tested there too.
TEST_F(SPCLV15Play, APieceIsTestedWhereItThenLands) {
    rt.StepSeconds(1.2f);
    PowerUpAndCleanTheScreen();
    WipeTheFirstStrip();
    ClearTheClutter();
    SweepAndWipe();
    PutThePiecesBack();
    Rub("Broom3", "DeskDust3", {5.0f, 1.4f});
    Rub("Slime", "SlimeGoo", {5.0f, 1.4f});
    DragAlong("Vacuum", {At("Crumb1") - kNozzle, At("Crumb2") - kNozzle, At("Crumb3") - kNozzle}, 12);
    rt.StepSeconds(0.3f);
    ASSERT_FALSE(TouchOn("Vacuum"));
    const Vector2 spot = At("KeyboardSpot");
    Drop("Keyboard", spot + Vector2{0, 0.6f});
    EXPECT_TRUE(TouchOn("Keyboard")) << "0.6 above its spot is too far";
    Drop("Keyboard", spot + Vector2{0.9f, 0.4f});
    EXPECT_FALSE(TouchOn("Keyboard"));
    rt.StepSeconds(0.1f);
    EXPECT_LT(Vector2::Distance(Local("Keyboard"), Local("KeyboardSpot")), 1e-3f) << "on its spot";
}

}  // namespace
