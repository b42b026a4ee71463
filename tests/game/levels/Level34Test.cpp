// Level 34 played by pointer: the box and the easel, then red and yellow
// poured make orange for the sun, red, yellow and blue make black for the
// hat; the brush dipped into the bowl paints each, and is the level's task.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/EmojiControl.h"
#include "game/levels/numbered/Level34/Level34_AllPhase.h"
#include "game/levels/numbered/Level34/Level34_Tools.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;
using C = Level34ColorType;

constexpr Vector2 kRegionSize{2.2f, 1.6f};

class Level34Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level34"); }
    Level34_AllPhase* Control() const { return Level34_AllPhase::Instance.get(); }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    void CalmFace() { rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f); }

    void OpenTheTable() {
        Tap("Lid");
        Tap("Easel");
        rt.StepSeconds(1.1f);
    }
    // The pot's spout over the bowl, let go: it pours and comes back.
    void Pour(const char* colour) {
        DragTo(std::string(colour) + "Pot", At("Bowl") + Vector2{0.6f, 1.2f});
        rt.StepSeconds(0.6f);
    }
    void Dip() {
        DragTo("Brush", At("Bowl") + Vector2{0, 0.9f});
        rt.StepSeconds(0.3f);
    }
    void PaintRegion(const char* card) {
        const Vector2 at = At(card);
        DragAlong("Brush", Rows(at, kRegionSize, 0.35f, 0.4f, {.marginY = 0.2f}), 5);
        rt.StepSeconds(0.3f);
    }
    // The next pot toward `want` from what the bowl holds; None where the
    // bowl holds what cannot become it and must be taken out first.
    static C NextPour(C bowl, C want) {
        struct Step {
            C want, bowl, pour;
        };
        static constexpr Step kSteps[] = {
            {C::Orange, C::None, C::Red},   {C::Orange, C::Red, C::Yellow}, {C::Orange, C::Yellow, C::Red},
            {C::Black, C::None, C::Yellow}, {C::Black, C::Yellow, C::Red},  {C::Black, C::Red, C::Yellow},
            {C::Black, C::Orange, C::Blue}, {C::Black, C::Blue, C::Yellow}, {C::Black, C::Green, C::Red},
            {C::Black, C::Purple, C::Yellow},
        };
        for (const Step& s : kSteps)
            if (s.want == want && s.bowl == bowl) return s.pour;
        return C::None;
    }
    static const char* Pot(C c) { return c == C::Red ? "Red" : c == C::Yellow ? "Yellow" : "Blue"; }
    bool Painted(C c) const { return c == C::Orange ? Control()->CheckDoneOrange : Control()->CheckDoneBlack; }
    // The brush loaded with `want`: the bowl mixed from what it holds now
    // (a bowl that cannot become it is dipped out first), then the dip.
    // A brush let go over the bowl on its way there dips already and the
    // dip meant then takes the emptied bowl's nothing: the brush is looked
    // at after each dip.
    C Brush() const { return rt.Get<Level34_Brush>("Brush")->Color; }
    void Load(C want) {
        for (int dips = 0; dips < 6 && Brush() != want; ++dips) {
            for (int pours = 0; pours < 8 && Control()->CurrentColor != want; ++pours) {
                const C next = NextPour(Control()->CurrentColor, want);
                if (next == C::None) Dip();
                else Pour(Pot(next));
            }
            Dip();
        }
    }
    // Mixes, dips and paints until the region counts as painted: a stroke
    // let go over the bowl on the way dips again and takes the bowl's
    // colour, so the colour is looked at before every stroke.
    void Paint(C want, const char* region) {
        for (int tries = 0; tries < 6 && !Painted(want); ++tries) {
            if (Brush() != want) Load(want);
            PaintRegion(region);
        }
    }
    // The winning input: orange for the sun, black for the hat.
    void PaintThePicture() {
        OpenTheTable();
        Paint(C::Orange, "OrangePaint");
        Paint(C::Black, "BlackPaint");
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        PaintThePicture();
        EXPECT_TRUE(Control()->CheckDoneOrange);
        EXPECT_TRUE(Control()->CheckDoneBlack);
        EXPECT_FALSE(Angry()) << "every dip was a needed colour";
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level34, Level34Play, WinningInput);

TEST_F(Level34Play, OrangeForTheSunAndBlackForTheHatWinTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level34");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level34Play, TheBowlMixesTwoPrimariesAndASecondaryWithTheMissingOne) {
    struct Case {
        std::vector<C> poured;
        C bowl;
    };
    const Case cases[] = {
        {{C::Red, C::Yellow}, C::Orange}, {{C::Yellow, C::Red}, C::Orange},
        {{C::Red, C::Blue}, C::Purple},   {{C::Blue, C::Yellow}, C::Green},
        {{C::Red, C::Yellow, C::Blue}, C::Black}, {{C::Blue, C::Red, C::Yellow}, C::Black},
        {{C::Yellow, C::Blue, C::Red}, C::Black}, {{C::Red, C::Red}, C::Red},
        {{C::Red, C::Yellow, C::Blue, C::Red}, C::Black}, {{C::Red, C::Yellow, C::Blue, C::Yellow}, C::Black},
        {{C::Red, C::Yellow, C::Red}, C::Orange},
    };
    for (const Case& c : cases) {
        C bowl = C::None;
        for (C p : c.poured) bowl = Level34_AllPhase::Mix(bowl, p);
        EXPECT_EQ(bowl, c.bowl) << "after " << c.poured.size() << " pours";
    }
    // Poured by hand: red twice keeps red showing, blue then makes purple.
    OpenTheTable();
    Pour("Red");
    Pour("Red");
    EXPECT_EQ(Control()->CurrentColor, C::Red);
    EXPECT_TRUE(Shown("BowlRed"));
    Pour("Blue");
    EXPECT_EQ(Control()->CurrentColor, C::Purple);
    EXPECT_FALSE(Shown("BowlRed"));
    EXPECT_TRUE(Shown("BowlPurple"));
    KeepPicture("level34_table");
}

TEST_F(Level34Play, AGreenDipIsAWrongActionEmptiesTheBowlAndPaintsNothing) {
    OpenTheTable();
    Pour("Yellow");
    Pour("Blue");
    ASSERT_EQ(Control()->CurrentColor, C::Green);
    Dip();
    EXPECT_TRUE(Angry());
    EXPECT_EQ(Control()->CurrentColor, C::None) << "empty at once";
    EXPECT_TRUE(Shown("BowlGreen")) << "still fading";
    EXPECT_TRUE(Shown("TipGreen"));
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("BowlGreen")) << "faded in 0.5 s";
    PaintRegion("OrangePaint");
    EXPECT_NEAR(Rubbed("OrangePaint"), 1, 1e-4f) << "green paints no region";
    EXPECT_FALSE(Control()->CheckDoneOrange);
}

TEST_F(Level34Play, ABrushReleasedBeforeTheRegionsAreReadyDoesNotWin) {
    Tap("Lid");
    Tap("Easel");
    rt.StepFrames(2);
    ASSERT_FALSE(Object("Brush")->GetComponent<Level34_Brush>()->Ready());
    // The table is still sliding in; the brush is let go at once.
    Tap("Brush");
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(Control()->CheckDoneOrange);
    EXPECT_FALSE(Control()->CheckDoneBlack);
    EXPECT_EQ(level()->GetCountItem(), 1);
    rt.StepSeconds(1.0f);
    Tap("Brush");
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(Control()->CheckDoneOrange) << "readied: nothing painted yet";
    EXPECT_EQ(level()->GetCountItem(), 1);
}

// A second dip takes the emptied bowl's nothing off a loaded brush: the
// orange is gone from the brush and the bowl. The level goes on: the
// colours poured again load it, and the picture is painted and won.
TEST_F(Level34Play, ABrushDippedTwiceLosesItsColourAndIsLoadedAgainToWin) {
    OpenTheTable();
    Pour("Red");
    Pour("Yellow");
    Dip();
    ASSERT_EQ(Brush(), C::Orange);
    CalmFace();
    Dip();
    EXPECT_EQ(Brush(), C::None) << "the empty bowl leaves the brush bare";
    EXPECT_EQ(Control()->CurrentColor, C::None);
    PaintRegion("OrangePaint");
    EXPECT_FALSE(Control()->CheckDoneOrange) << "a bare brush paints nothing";
    Paint(C::Orange, "OrangePaint");
    Paint(C::Black, "BlackPaint");
    EXPECT_TRUE(Control()->CheckDoneOrange);
    EXPECT_TRUE(Control()->CheckDoneBlack);
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
}

}  // namespace
