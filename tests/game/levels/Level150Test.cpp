// "Level150", the aquarium, played with the pointer: each thing dragged out
// of the tray onto its spot in the tank (the tray scrolled to the last
// ones) is a task of its own; the fifth wins. Every release off its spot
// costs 10 s of the countdown, however far off, a tap and a return over the
// tray included; each spot is labelled with what it takes. The fish swim inside the
// tank once they have come back from their first trip to the left.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScrollTrayPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Module.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level150/Level150_Fish.h"

namespace {

using levels_test::ScrollTrayPlay;

constexpr const char* kTray = "TrayItems";
const char* const kThings[] = {"Shell", "Castle", "Starfish", "Plant", "Chest"};

class Level150Play : public ScrollTrayPlay {
protected:
    void SetUp() override { Module::SeedRandom(150); }
    float TimeLeft() const { return level()->GetCurrentTimePlay(); }

    // The winning input, played as the level's player script.
    void WinningInput() {
        int open = level()->GetCountItem();
        ASSERT_EQ(open, 5);
        for (const char* thing : kThings) {
            const std::string name = thing;
            // The caption may write the name as words ("Star fish").
            std::string said = Object(name + "Spot")->GetComponent<eng::SpriteRenderer>()->sprite()->name;
            std::erase(said, ' ');
            EXPECT_EQ(said, name) << "the spot says what it takes";
            PlaceOnSpot(kTray, name);
            EXPECT_TRUE(Shown(name + "Placed")) << name;
            EXPECT_FALSE(Shown(name + "Spot")) << name << "'s empty spot goes";
            EXPECT_FALSE(Shown(name)) << name << " left the tray";
            if (--open > 0) EXPECT_EQ(level()->GetCountItem(), open) << name << " reported at once";
        }
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level150, Level150Play, WinningInput);

TEST_F(Level150Play, EveryThingOnItsSpotWinsEachReportingAsItIsPlaced) {
    StartLevelWithHints("Level150");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level150");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

// Wherever the thing is let go off its spot, near, far, back over the
// tray or where it was pressed, the release costs 10 s.
TEST_F(Level150Play, EveryReleaseOffItsSpotCostsTenSecondsATapIncluded) {
    enum class Let { Tap, Tank, BackOverTray };
    struct Case {
        const char* what;
        Let let;
        eng::Vector2 to;  // for a drop
        float cost;
    };
    const Case cases[] = {
        {"a tap", Let::Tap, {}, 10},
        {"a drop just beside its spot", Let::Tank, {-2.6f + 1.3f, -0.6f}, 10},
        {"a drop far off in the tank", Let::Tank, {4.2f, 5.8f}, 10},
        {"dragged out and back over the tray", Let::BackOverTray, {}, 10},
    };
    StartLevel("Level150");
    input.Tap({0, 8});  // a first touch starts the countdown
    PlayInput();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Vector2 slot = At("Castle");
        input.PressObject("Castle");
        switch (c.let) {
            case Let::Tap: break;
            case Let::Tank:
                for (int f = 0; f < 8; ++f) input.MoveTo(c.to);
                break;
            case Let::BackOverTray:
                for (int f = 0; f < 8; ++f) input.MoveTo({0, 2});
                for (int f = 0; f < 8; ++f) input.MoveTo(slot + eng::Vector2{0.9f, 0.3f});
                break;
        }
        PlayInput();
        const float before = TimeLeft();
        input.Release();
        PlayInput();
        EXPECT_FLOAT_EQ(before - TimeLeft(), c.cost) << "charged on the release";
        rt.StepSeconds(0.3f);
        EXPECT_NEAR(At("Castle").x, slot.x, 1e-4f) << "back to its slot";
        EXPECT_NEAR(At("Castle").y, slot.y, 1e-4f);
        EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Castle")->maskInteraction(),
                  eng::SpriteMaskInteraction::VisibleInsideMask);
        EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Castle")->enabled());
        EXPECT_EQ(level()->GetCountItem(), 5);
    }
}

TEST_F(Level150Play, WrongDropsCanTakeTheCountdownBelowZeroAndTheNextTickLosesTheLevel) {
    StartLevel("Level150");
    input.Tap({0, 8});
    PlayInput();
    for (int drop = 0; drop < 20 && TimeLeft() > 0; ++drop) {
        DragTo("Castle", {1.5f, 4.0f});
        rt.StepSeconds(0.25f);
        ASSERT_TRUE(IsGamePlay()) << "no tick came at or below zero yet";
    }
    ASSERT_LE(TimeLeft(), 0);
    rt.StepSeconds(1.1f);
    EXPECT_FALSE(IsGamePlay()) << "the level is lost";
    EXPECT_FALSE(level()->IsWon());
}

TEST_F(Level150Play, TheFishSwimOffLeftFirstThenStayInTheTankAtTheirDrawnSize) {
    StartLevel("Level150");
    const float startY = At("Fish1").y;
    rt.StepSeconds(0.5f);
    EXPECT_LT(At("Fish1").x, 1.0f - 2.0f) << "first to the left at 5 units a second";
    EXPECT_NEAR(At("Fish1").y, startY, 1e-3f);
    rt.StepSeconds(40);
    for (const char* fish : {"Fish1", "Fish2", "Fish3"}) {
        SCOPED_TRACE(fish);
        auto* swimmer = rt.Get<Level150_Fish>(fish);
        ASSERT_TRUE(swimmer->FisrtChange);
        const float scale = Object(fish)->transform()->localScale().x;
        EXPECT_GE(scale, 0.5f);
        EXPECT_LE(scale, 0.75f);
        for (int frame = 0; frame < 600; ++frame) {
            const eng::Vector2 p = At(fish);
            ASSERT_LE(std::abs(p.x), Level150_Fish::kTankHalfWidth + 1e-3f) << "frame " << frame;
            ASSERT_GE(p.y, -2 - 1e-3f);
            ASSERT_LE(p.y, 6 + 1e-3f);
            rt.StepFrame();
        }
    }
}

}  // namespace
