// "Level92", the vegetable kitchen, played with the pointer and the clock:
// six vegetables into the sink, the plug onto the drain, the tap on until
// the water's clip washes them and reports the water, the tap off; each
// vegetable onto the board, the carrot and the radish peeled past 70 %, the
// knife sharpened once, six cuts, the pieces onto their plates, the two
// tops that fall off into the bin and the bin shut. Also: the blunt knife
// cuts nothing, the knife takes the carrot first when another vegetable
// is in reach too, and lifting the plug from a full sink drains it.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "TakeAgain.h"
#include "game/levels/h_series/Level92/Level92_Prep_H.h"
#include "game/levels/h_series/Level92/Level92_Sink_H.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr Vector2 kLevel92Raised{0, 1};
const char* const kVegetables[] = {"Carrot", "Onion", "Radish", "Tomato", "RedChilli", "GreenChilli"};

class Level92Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level92"); }

    Level92_Vegetable_H* Vegetable(const std::string& name) const { return rt.Get<Level92_Vegetable_H>(name); }
    Level92_Lid_H* Plug() const { return rt.Get<Level92_Lid_H>("Plug"); }
    void Drop(const std::string& item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.3f);
    }
    bool WaitFor(const std::function<bool()>& pred, float seconds) {
        return rt.StepUntil(pred, static_cast<int>(seconds / eng::test::kFrameDt) + 1);
    }
    void DropAgain(const std::string& item, Vector2 at) { levels_test::DropAgain(*this, item, at); }
    void TapAgain(const std::string& item) { levels_test::TapAgain(*this, item); }

    // ---- the sink ----
    void IntoTheSink() {
        for (const char* v : kVegetables) {
            Drop(v, At("SinkArea") + Vector2{0.5f, -0.2f});
            for (int round = 0; round < 3 && Vector2::Distance(At(v), At(std::string(v) + "InSink")) > 1e-3f; ++round)
                DropAgain(v, At("SinkArea") + Vector2{0.5f, -0.2f});
            EXPECT_LT(Vector2::Distance(At(v), At(std::string(v) + "InSink")), 1e-3f) << v << " slides to its place";
        }
    }
    void Wash() {
        Drop("Plug", At("Drain") - kLevel92Raised);
        ASSERT_TRUE(Plug()->canWater) << "the plug sits in the drain";
        Tap("TapButton");
        EXPECT_TRUE(Shown("Water"));
        ASSERT_TRUE(WaitFor([&] { return Plug()->waterFull; }, 3)) << "the water's clip fills the sink";
        KeepPicture("Level92_Washing");
        rt.StepSeconds(1.2f);  // it washes them, the dirt fades
        for (const char* v : kVegetables) EXPECT_TRUE(Vegetable(v)->isWashed) << v;
        Tap("TapButton");
        EXPECT_TRUE(Plug()->canMove) << "the stopped tap frees the plug";
    }

    // ---- the board ----
    void Peel(const std::string& v) {
        const Box skin = SpriteBox(v + "Skin");
        const Vector2 tip{0, Level92_KnifePeel_H::kRaise};
        std::vector<Vector2> path = eng::test::Rows(skin.centre, skin.size, skin.size.y / 5, 0.3f, {.tip = tip});
        const Vector2 rest = At("PeelerRest") - tip;
        path.insert(path.end(), {rest, rest});
        DragAlong("Peeler", {path.begin(), path.begin() + 2}, 10);
        EXPECT_FALSE(Vegetable(v)->isPeeled) << "one row does not peel 70 %";
        KeepPicture("Level92_" + v + "HalfPeeled");
        DragAlong("Peeler", path, 10);
        rt.StepSeconds(0.3f);
        ASSERT_TRUE(Vegetable(v)->isPeeled) << v << " is peeled past 70 %";
        EXPECT_FALSE(Shown(v + "Skin"));
    }
    // Every row of the skin in one stroke, the peeler taken by the part
    // that shows: a careless move let go of it halfway.
    void PeelAgain(const std::string& v) {
        const Box skin = SpriteBox(v + "Skin");
        const Vector2 tip{0, Level92_KnifePeel_H::kRaise};
        std::vector<Vector2> path = eng::test::Rows(skin.centre, skin.size, skin.size.y / 5, 0.3f, {.tip = tip});
        const Vector2 rest = At("PeelerRest") - tip;
        path.insert(path.end(), {rest, rest});
        path.insert(path.begin(), levels_test::SeenPoint(*Object("Peeler")));
        input.DragPath(path, 10);
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    void Sharpen() {
        Drop("Knife", At("Sharpener"));
        for (int round = 0; round < 3 && !rt.Get<Level92_Knife_H>("Knife")->isSharpened &&
                            !WaitFor([&] { return rt.Get<Level92_Knife_H>("Knife")->isSharpened; }, 3);
             ++round)
            DropAgain("Knife", At("Sharpener"));
        ASSERT_TRUE(WaitFor([&] { return rt.Get<Level92_Knife_H>("Knife")->isSharpened; }, 3)) << "sharpened";
        rt.StepSeconds(0.4f);  // back at its rest
    }
    void Cut(const std::string& v) {
        Drop(v, At("Board"));
        for (int round = 0; round < 3 && rt.Get<Level92_Thot_H>("Board")->_vegetable.get() != Vegetable(v); ++round)
            DropAgain(v, At("Board"));
        ASSERT_EQ(rt.Get<Level92_Thot_H>("Board")->_vegetable.get(), Vegetable(v)) << v << " lies on the board";
        if (!Vegetable(v)->isPeeled) Peel(v);
        for (int round = 0; round < 3 && !Vegetable(v)->isPeeled; ++round) PeelAgain(v);
        Drop("Knife", At(v));
        for (int round = 0; round < 3 && !Shown(v + "Cutting") && !Shown(v + "Pieces"); ++round)
            DropAgain("Knife", At(v));
        ASSERT_TRUE(Shown(v + "Cutting") || Shown(v + "Pieces")) << "the knife cuts the " << v;
        ASSERT_TRUE(WaitFor([&] { return Shown(v + "Pieces"); }, 2)) << "its clip ends with its pieces";
        KeepPicture("Level92_" + v + "Pieces");
        Drop(v + "Pieces", At(v + "Place"));
        for (int round = 0; round < 3 && Listed(v + "Pieces"); ++round) DropAgain(v + "Pieces", At(v + "Place"));
    }
    bool Listed(const std::string& task) const {
        const auto& tasks = level()->itemGames;
        const eng::GameObject* go = rt.Find(task);
        return std::any_of(tasks.begin(), tasks.end(), [go](const auto& t) { return t && t->gameObject() == go; });
    }
    bool BinListed() const {
        const auto& tasks = level()->itemGames;
        const auto* bin = rt.Get<Level92_Trash_H>("Bin");
        return std::any_of(tasks.begin(), tasks.end(), [bin](const auto& t) { return t.get() == bin; });
    }
    // The tops into the open bin, then the bin shut. A careless tap may
    // have shut it or left a top lying on it: whatever is still out goes in
    // again, the bin opened first and tapped where it shows.
    void Clear() {
        for (const char* top : {"CarrotTop", "RadishTop"}) Drop(top, At("Bin") - kLevel92Raised);
        Tap("Bin");
        rt.StepSeconds(0.6f);
        auto* bin = rt.Get<Level92_Trash_H>("Bin");
        for (int round = 0; round < 3 && BinListed(); ++round) {
            if (!bin->isOpened) TapAgain("Bin");
            for (const char* top : {"CarrotTop", "RadishTop"})
                if (Listed(top)) DropAgain(top, At("Bin") - kLevel92Raised);
            if (bin->isOpened) TapAgain("Bin");
        }
    }

    void WinningInput() {
        IntoTheSink();
        Wash();
        Sharpen();
        for (const char* v : kVegetables) Cut(v);
        rt.StepSeconds(0.5f);  // the tops show
        // Shut with the tops still outside, the bin reports nothing.
        Tap("Bin");
        rt.StepSeconds(0.6f);
        EXPECT_TRUE(BinListed()) << "the tops are not in yet";
        Tap("Bin");
        rt.StepSeconds(0.6f);
        Clear();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level92, Level92Play, WinningInput);

TEST_F(Level92Play, WashedCutPlatedAndClearedWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level92");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

// The blunt knife on a washed vegetable on the board cuts nothing; once
// sharpened, with the carrot and the onion both in its reach, it takes the
// carrot, the first of its fixed order.
TEST_F(Level92Play, TheKnifeCutsOnlySharpAndTakesTheCarrotFirst) {
    IntoTheSink();
    Wash();
    Drop("Onion", At("Board"));
    Drop("Knife", At("Onion"));
    EXPECT_FALSE(Shown("OnionCutting")) << "a blunt knife cuts nothing";
    Drop("Knife", At("KnifeRest"));
    Sharpen();
    Drop("Carrot", At("Board") + Vector2{0.6f, 0.3f});  // beside the onion, the board being taken
    auto* knife = rt.Get<Level92_Knife_H>("Knife");
    Drop("Knife", (At("Onion") + At("Carrot")) * 0.5f);
    EXPECT_EQ(knife->VegetableInReach(), Vegetable("Carrot")) << "the carrot comes first";
    EXPECT_FALSE(Shown("OnionCutting")) << "the carrot is not on the board, so nothing is cut";
    EXPECT_TRUE(Shown("Onion"));
}

// The wash reaches a tenth of a unit around a vegetable's sink place, a
// distance: on a diagonal just inside it washes, just outside (though
// within a tenth on each axis) it does not.
TEST_F(Level92Play, TheWashReachesATenthAroundTheSinkPlaceInEveryDirection) {
    const struct {
        const char* vegetable;
        Vector2 offset;
        bool washed;
    } cases[] = {
        {"Carrot", {0.07f, 0.07f}, true},      // 0.099 away
        {"Onion", {-0.069f, 0.07f}, true},
        {"Radish", {0.075f, -0.075f}, false},  // 0.106 away, 0.075 on each axis
        {"Tomato", {-0.09f, -0.09f}, false},
        {"RedChilli", {0, 0.099f}, true},
        {"GreenChilli", {0.101f, 0}, false},
    };
    for (const auto& c : cases) {
        const Vector2 at = At(std::string(c.vegetable) + "InSink") + c.offset;
        rt.Find(c.vegetable)->transform()->SetPosition({at.x, at.y, 0});
        Vegetable(c.vegetable)->OnWash();
        EXPECT_EQ(Vegetable(c.vegetable)->isWashed, c.washed) << c.vegetable;
    }
}

// A top is not seen until its vegetable is cut, and until then it takes
// no press: the carrot let go where the radish's top will fall is taken
// again from there (and a press there moves no unseen top), and the level
// is still won.
TEST_F(Level92Play, AVegetableLetGoWhereATopWillFallIsTakenAgainAndWins) {
    const Vector2 topAt = At("RadishTop");
    Drop("Carrot", topAt);
    ASSERT_LT(Vector2::Distance(At("Carrot"), topAt), 0.05f) << "the carrot lies where the top will fall";
    Drop("Carrot", At("SinkArea") + Vector2{0.5f, -0.2f});
    EXPECT_LT(Vector2::Distance(At("Carrot"), At("CarrotInSink")), 1e-3f) << "the press took the carrot";
    EXPECT_LT(Vector2::Distance(At("RadishTop"), topAt), 1e-3f) << "the unseen top did not move";
    WinningInput();
    EXPECT_TRUE(level()->IsWon());
}

// Lifting the plug from a full sink drains it at once; back in the drain,
// the tap fills the sink again.
TEST_F(Level92Play, LiftingThePlugFromAFullSinkDrainsIt) {
    IntoTheSink();
    Wash();
    DragTo("Plug", At("Plug") + Vector2{1.5f, 0});
    EXPECT_FALSE(Plug()->waterFull);
    EXPECT_FALSE(Plug()->canWater);
    rt.StepSeconds(4.2f);
    EXPECT_FALSE(Shown("Water")) << "the water drains away";
    Drop("Plug", At("Drain") - kLevel92Raised);
    Tap("TapButton");
    EXPECT_TRUE(Shown("Water"));
    EXPECT_TRUE(WaitFor([&] { return Plug()->waterFull; }, 3)) << "the sink fills again";
}

}  // namespace
