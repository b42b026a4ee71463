// Level 131 played by pointer: after the two-second intro every loose item
// goes into its container (the bin for a container named "TRASH", the
// clothes pile otherwise), both leave with what they hold, and the broom
// sweeps the dust off the floor.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

// Each item with where it starts and the middle of its container's zone.
struct Loose {
    const char* name;
    Vector2 start;
    bool trash;
};
const Loose kLoose[] = {
    {"Can", {-3.3f, 3.6f}, true},   {"Shirt", {-0.4f, 4.6f}, false}, {"Peel", {3.2f, 3.4f}, true},
    {"Sock", {-2.6f, 0.8f}, false}, {"Paper", {1.4f, 1.2f}, true},   {"Pants", {3.3f, -1.4f}, false},
};
constexpr Vector2 kTrashZone{1.65f, -6.15f};
constexpr Vector2 kClothesZone{-1.75f, -6.15f};

class Level131Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level131"); }
    void Intro() { rt.StepSeconds(3.1f); }  // 2 s of waiting, 1 s of the containers coming in
    void Drop(const std::string& item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.4f);
    }
    void SortAll() {
        for (const Loose& item : kLoose) Drop(item.name, item.trash ? kTrashZone : kClothesZone);
        rt.StepSeconds(1.1f);  // the containers leave, the broom comes in
    }
    void Sweep() {
        DragAlong("Broom", Rows({-0.66f, -4.82f}, {5.0f, 2.4f}, 0.5f, 0.4f), 8);
        rt.StepSeconds(0.3f);
    }
    float LocalX(const std::string& name) const { return Object(name)->transform()->localPosition().x; }

    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), 1);
        WaitForScene(3.1f);  // the intro
        EXPECT_NEAR(LocalX("TRASH"), 1.66f, 1e-3f);
        EXPECT_NEAR(LocalX("CLOTHES"), -1.672f, 1e-3f);

        int moves = 0;
        for (const Loose& item : kLoose) {
            Drop(item.name, item.trash ? kTrashZone : kClothesZone);
            EXPECT_EQ(level()->MoveCount, ++moves) << item.name;
            EXPECT_EQ(Object(item.name)->transform()->parent()->gameObject()->name, item.trash ? "TRASH" : "CLOTHES")
                << item.name << " is part of its container";
        }
        rt.StepSeconds(1.1f);
        EXPECT_GT(At("Can").x, 10) << "the bin left with what it holds";
        EXPECT_LT(At("Shirt").x, -10) << "the clothes pile left with what it holds";
        EXPECT_NEAR(At("Broom").x, 0, 1e-3f) << "the broom came in";

        Sweep();
        EXPECT_FALSE(Shown("DustLayer")) << "the floor is clean";
        EXPECT_TRUE(Shown("CleanRoom"));
        EXPECT_EQ(level()->MoveCount, 7);
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level131, Level131Play, WinningInput);

TEST_F(Level131Play, SortingEveryItemThenSweepingWinsTheLevel) {
    EXPECT_TRUE(HintPicturesLoad(1));
    Intro();
    EXPECT_TRUE(EmojiControl::Instance->IsAngry) << "the intro frowns";
    PlayWinningInput("Level131");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level131Play, ItemsCannotBePickedUpDuringTheIntro) {
    rt.StepSeconds(1.0f);
    DragTo("Can", kTrashZone);
    rt.StepSeconds(0.4f);
    EXPECT_NEAR(At("Can").x, -3.3f, 1e-3f);
    EXPECT_NEAR(At("Can").y, 3.6f, 1e-3f);
    EXPECT_EQ(level()->MoveCount, 0);
}

// Where an item is released, in its own (room) coordinates, decides by its
// container's name alone: 1.5 across and 2 up of the zone, both inclusive.
TEST_F(Level131Play, TheZoneFollowsTheContainerName) {
    struct Case {
        const char* item;
        Vector2 release;
        bool sorted;
    };
    const Case cases[] = {
        {"Can", {0.1f, -4.2f}, false},    // 1.55 from the bin's zone across
        {"Can", {0.2f, -4.2f}, true},     // 1.45 across, 1.95 up
        {"Shirt", {1.65f, -6.15f}, false},  // a clothes item over the bin
        {"Sock", {-0.3f, -6.15f}, true},    // 1.45 from the clothes zone
    };
    Intro();
    int moves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " at " + std::to_string(c.release.x) + ", " + std::to_string(c.release.y));
        const Vector2 start = At(c.item);
        DragTo(c.item, c.release);
        EXPECT_EQ(Object(c.item)->GetComponent<eng::SpriteRenderer>()->sortingOrder(), 5)
            << "held items stay in front until they arrive";
        rt.StepSeconds(0.4f);
        if (c.sorted) ++moves;
        EXPECT_EQ(level()->MoveCount, moves);
        if (!c.sorted) {
            EXPECT_NEAR(At(c.item).x, start.x, 1e-3f) << "back where it was";
            EXPECT_NEAR(At(c.item).y, start.y, 1e-3f);
            EXPECT_EQ(Object(c.item)->GetComponent<eng::SpriteRenderer>()->sortingOrder(), 0);
        }
    }
}

TEST_F(Level131Play, TheBroomReleasedTooSoonGoesBackAndKeepsTheSweeping) {
    Intro();
    SortAll();
    DragAlong("Broom", {{-3.4f, -4.2f}, {2.2f, -4.2f}}, 8);
    EXPECT_FALSE(Object("Broom")->GetComponent<eng::Animator>()->enabled()) << "the sweeping stops on release";
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("DustLayer"));
    EXPECT_NEAR(At("Broom").x, 0, 1e-3f);
    EXPECT_NEAR(At("Broom").y, -5, 1e-3f);
    EXPECT_EQ(level()->GetCountItem(), 1);
    Sweep();
    EXPECT_FALSE(Shown("DustLayer")) << "the second sweep finishes what the first began";
    EXPECT_TRUE(PlayUntilWon(1));
}

// A room without the reaction face still runs its intro and its end.
TEST_F(Level131Play, WithoutAFaceTheIntroAndTheEndStillRun) {
    eng::DestroyImmediate(EmojiControl::Instance->gameObject());
    ASSERT_FALSE(EmojiControl::Instance);
    Intro();
    EXPECT_NEAR(LocalX("TRASH"), 1.66f, 1e-3f) << "the containers came in";
    SortAll();
    Sweep();
    EXPECT_TRUE(PlayUntilWon(1));
    EXPECT_TRUE(WinPopupOpens(3));
}

}  // namespace
