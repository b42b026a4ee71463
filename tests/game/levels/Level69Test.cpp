// "Level69", the gift box, played with the pointer and the clock: the gifts
// fill the box's places in order; the lid then arrives at local (2.7, 1.77)
// tilted 40 degrees after 1.2 s, and a failed lid drop sends it back there,
// tilted, in 0.2 s; with the lid on, the ribbon let go within reach of both
// sides ties the left, then the right; the level is won a second after the
// second side's clip gives the ribbon back.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/animation/Animator.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kGifts[] = {"GiftTeddy", "GiftBook", "GiftCar"};

class Level69Play : public LevelPlay {
protected:
    float LidTilt() const { return Object("Lid")->transform()->localEulerAngles().z; }
    const std::string& RibbonClip() const { return rt.Get<eng::Animator>("Ribbon")->CurrentStateName(); }

    void FillBox() {
        for (const char* gift : kGifts) {
            DragTo(gift, At("GiftBox"));
            rt.StepFrames(2);
        }
    }
    void CloseLid() {
        DragTo("Lid", At("LidPlace"));
        rt.StepSeconds(0.25f);
    }
    // Each side in turn, let go on the side itself as a player would: well
    // inside its reach, so a pixel either way ties it all the same. (Let go
    // between the two, on the edge of both reaches, the left is tied first:
    // GiftsLidAndRibbonWin.)
    void TieBothSides() {
        DragTo("Ribbon", At("RibbonSideLeft"));
        rt.StepSeconds(0.9f);
        DragTo("Ribbon", At("RibbonSideRight"));
    }

    // The winning input: gifts in, the lid on once it waits, both ties.
    void PackTheGift() {
        FillBox();
        rt.StepSeconds(1.3f);
        CloseLid();
        TieBothSides();
    }
    void WinningInput() {
        PackTheGift();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level69, Level69Play, WinningInput);

TEST_F(Level69Play, GiftsLidAndRibbonWin) {
    StartLevelWithHints("Level69");
    EXPECT_FALSE(Shown("Lid"));
    // The ribbon does nothing before the lid is on.
    DragTo("Ribbon", At("RibbonSideLeft"));
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Ribbon")->enabled());
    EXPECT_EQ(RibbonClip(), "idle");

    FillBox();
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(rt.Get<eng::SpriteRenderer>("Place" + std::to_string(i))->enabled());
    EXPECT_TRUE(Shown("Lid"));
    rt.StepSeconds(1.25f);
    EXPECT_LT(Vector2::Distance(Local("Lid"), {2.7f, 1.77f}), 1e-3f);
    EXPECT_NEAR(LidTilt(), 40.0f, 0.5f);

    DragTo("Lid", {-2.0f, 4.5f});
    rt.StepSeconds(0.25f);
    EXPECT_LT(Vector2::Distance(Local("Lid"), {2.7f, 1.77f}), 1e-3f) << "a failed drop sends it back";
    EXPECT_NEAR(LidTilt(), 40.0f, 0.5f);

    CloseLid();
    DragTo("Ribbon", At("GiftBox"));
    EXPECT_EQ(RibbonClip(), "left") << "within reach of both sides, the left is tied";
    rt.StepSeconds(0.9f);
    DragTo("Ribbon", At("RibbonSideRight"));
    EXPECT_EQ(RibbonClip(), "right");
    ASSERT_TRUE(rt.StepUntil([&] { return Shown("Sparkle"); }, 60)) << "the second ResetRibbon";
    EXPECT_EQ(level()->GetCountItem(), 1);
    rt.StepSeconds(0.95f);
    EXPECT_EQ(level()->GetCountItem(), 1);
    ASSERT_TRUE(PlayUntilWon(0.1f));
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level69Play, ThePlayerScriptWins) {
    StartLevelWithHints("Level69");
    PlayWinningInput("Level69");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

}  // namespace
