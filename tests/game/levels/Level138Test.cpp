// "Level138", the fridge, played by pointer: every thing goes into a free
// place of its own shelf and the sixth one wins. The sorting rules are
// played on both sorting levels (the fridge and the desk of "Level148"):
// a taken place takes no other thing, a place of another category takes
// none, a thing released off every place stays where it was let go, in
// front of older picks, and the reach of a place is half the thing's box.
// A small board of two overlapping places shows that the first free place
// in list order is taken and that a second thing finds the other one.
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "SlotPlay.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level138/Level138_AllPhase.h"
#include "game/levels/numbered/Level138/Level138_DragDrop.h"

namespace {

using eng::Vector2;
using levels_test::SlotLevel;
using levels_test::SlotPlay;

const SlotLevel kFridge{"Level138",
                        {{"Juice", "Drinks"},
                         {"Apple", "Fruit"},
                         {"Cucumber", "Veggies"},
                         {"Soda", "Drinks"},
                         {"Cherry", "Fruit"},
                         {"Peas", "Veggies"}}};
const SlotLevel kDesk{"Level148",
                      {{"RedPencil", "Pencil"},
                       {"PinkEraser", "Eraser"},
                       {"PaintTube", "Paint"},
                       {"BluePencil", "Pencil"},
                       {"WhiteEraser", "Eraser"},
                       {"PaintPot", "Paint"}}};

// Two things of one category and a thing of another, from a level's table.
struct Trio {
    levels_test::SlotThing first, second, other;
};
Trio TrioOf(const SlotLevel& level) {
    const auto& t = level.things;
    return {t[0], t[3], t[1]};
}

class Level138Play : public SlotPlay {
protected:
    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), 6) << "each thing is a task; the controller is not listed";
        PlaceAll(kFridge);
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level138, Level138Play, WinningInput);

TEST_F(Level138Play, EverythingOnItsShelfWinsTheLevel) {
    StartLevelWithHints(kFridge.scene);
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level138");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

class SortingRules : public SlotPlay, public ::testing::WithParamInterface<SlotLevel> {
protected:
    void SetUp() override { StartLevel(GetParam().scene); }
};

TEST_P(SortingRules, ATakenPlaceTakesNoSecondThingWhichStaysWhereReleased) {
    const Trio t = TrioOf(GetParam());
    const Vector2 place1 = At(Place(t.first, 1));
    DropAt(t.first.name, place1);
    ASSERT_TRUE(Placed(t.first.name));
    EXPECT_EQ(level()->GetCountItem(), 5);

    DropAt(t.second.name, place1);
    EXPECT_FALSE(Placed(t.second.name)) << "the place is taken";
    EXPECT_EQ(level()->GetCountItem(), 5);
    EXPECT_NEAR(At(t.second.name).x, place1.x, 0.01f) << "it stays where it was let go";
    EXPECT_NEAR(At(t.second.name).y, place1.y, 0.01f);
    EXPECT_EQ(Order(t.second.name), 0);
    EXPECT_NEAR(Object(t.second.name)->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(At(t.first.name).x, place1.x, 1e-3f) << "the first thing keeps its place";

    // The other place of the category is still free and takes it.
    const Vector2 place2 = At(Place(t.second, 2));
    DropAt(t.second.name, place2);
    EXPECT_TRUE(Placed(t.second.name));
    EXPECT_NEAR(At(t.second.name).x, place2.x, 1e-3f);
    EXPECT_NEAR(At(t.second.name).y, place2.y, 1e-3f);
    EXPECT_EQ(level()->GetCountItem(), 4);
}

TEST_P(SortingRules, APlaceOfAnotherCategoryTakesNothing) {
    const Trio t = TrioOf(GetParam());
    const Vector2 foreign = At(Place(t.first, 1));
    DropAt(t.other.name, foreign);
    EXPECT_FALSE(Placed(t.other.name));
    EXPECT_EQ(level()->GetCountItem(), 6);
    EXPECT_NEAR(At(t.other.name).x, foreign.x, 0.01f);
    // The place is still free for its own category.
    DropAt(t.first.name, foreign);
    EXPECT_TRUE(Placed(t.first.name));
}

TEST_P(SortingRules, AThingLetGoOffThePlacesStaysThereInFrontOfOlderPicksAndCanBeTakenAgain) {
    const Trio t = TrioOf(GetParam());
    const Vector2 floorA{-2.0f, -2.2f}, floorB{2.0f, -2.2f};
    DropAt(t.first.name, floorA);
    DropAt(t.other.name, floorB);
    EXPECT_FALSE(Placed(t.first.name));
    EXPECT_FALSE(Placed(t.other.name));
    EXPECT_NEAR(At(t.first.name).x, floorA.x, 0.01f);
    EXPECT_NEAR(At(t.first.name).y, floorA.y, 0.01f);
    EXPECT_NEAR(At(t.other.name).x, floorB.x, 0.01f);
    EXPECT_LT(Z(t.other.name), Z(t.first.name)) << "the later pick is nearer the camera";
    EXPECT_EQ(Order(t.first.name), 0);
    EXPECT_EQ(Order(t.other.name), 0);

    DropAt(t.first.name, At(Place(t.first, 2)));
    EXPECT_TRUE(Placed(t.first.name));
    EXPECT_EQ(level()->GetCountItem(), 5);
}

INSTANTIATE_TEST_SUITE_P(BothSortingLevels, SortingRules, ::testing::Values(kFridge, kDesk),
                         [](const auto& info) { return std::string(info.param.scene); });

struct Reach {
    const char* name;
    Vector2 edge;  // of the half box, each axis: -1 .. 1
    float beyond;  // added past the edge on the axes it names
    bool placed;
};
void PrintTo(const Reach& reach, std::ostream* os) { *os << reach.name; }
const Reach kReaches[] = {
    {"JustInsideX", {1, 0}, -0.04f, true},
    {"JustInsideY", {0, -1}, -0.04f, true},
    {"JustInsideCorner", {-1, 1}, -0.04f, true},
    {"JustOutsideX", {-1, 0}, 0.05f, false},
    {"JustOutsideY", {0, 1}, 0.05f, false},
};

class PlaceReach : public SlotPlay, public ::testing::WithParamInterface<std::tuple<SlotLevel, Reach>> {
protected:
    void SetUp() override { StartLevel(std::get<0>(GetParam()).scene); }
};

TEST_P(PlaceReach, APlaceReachesHalfTheThingsBoxOnEachAxis) {
    const auto& [slotLevel, reach] = GetParam();
    const levels_test::SlotThing thing = slotLevel.things[2];
    const Vector2 place = At(Place(thing, 1));
    const Vector2 half = HalfBox(thing.name);
    const Vector2 drop{place.x + reach.edge.x * (half.x + reach.beyond),
                       place.y + reach.edge.y * (half.y + reach.beyond)};
    DropAt(thing.name, drop);
    EXPECT_EQ(Placed(thing.name), reach.placed);
    EXPECT_EQ(level()->GetCountItem(), reach.placed ? 5 : 6);
    const Vector2 rest = reach.placed ? place : drop;
    EXPECT_NEAR(At(thing.name).x, rest.x, 0.01f);
    EXPECT_NEAR(At(thing.name).y, rest.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(BothSortingLevels, PlaceReach,
                         ::testing::Combine(::testing::Values(kFridge, kDesk), ::testing::ValuesIn(kReaches)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).scene) + std::get<1>(info.param).name;
                         });

// Two places of one category half a unit apart, and a thing whose category
// the board does not have.
constexpr const char* kCloseBoard = "Level998";
const Vector2 kClose[] = {{0.0f, 0.0f}, {0.5f, 0.0f}};

void BuildCloseBoard(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    auto* board = Make("Level138_AllPhase", level).Add<Level138_AllPhase>();
    board->pos.push_back({{{kClose[0].x, kClose[0].y, 0}, {kClose[1].x, kClose[1].y, 0}}});
    auto items = Make("Items", level);
    const std::pair<const char*, int> kThings[] = {{"First", 0}, {"Second", 0}, {"Stray", 5}};
    float x = -3;
    for (const auto& [name, category] : kThings) {
        auto object = Make(name, items).At(x, -4).Look({.size = {1.6f, 1.4f}}).Box();
        Task<Level138_DragDrop>(level, object)->Index = category;
        x += 3;
    }
}

class CloseBoardPlay : public SlotPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kCloseBoard, SceneKind::TestFixture, BuildCloseBoard); }
    void SetUp() override { StartLevel(kCloseBoard); }
};

TEST_F(CloseBoardPlay, TheFirstFreePlaceInListOrderIsTakenAndTheNextThingFindsTheOther) {
    const Vector2 between{0.25f, 0.0f};
    DropAt("First", between);
    EXPECT_TRUE(Placed("First"));
    EXPECT_NEAR(At("First").x, kClose[0].x, 1e-3f) << "both places reach it; the first listed takes it";
    DropAt("Second", between);
    EXPECT_TRUE(Placed("Second")) << "the other free place of the category is under it";
    EXPECT_NEAR(At("Second").x, kClose[1].x, 1e-3f);
    DropAt("Stray", between);
    EXPECT_FALSE(Placed("Stray")) << "a category the board does not have finds no place";
    EXPECT_NEAR(At("Stray").x, between.x, 0.01f);
    EXPECT_EQ(level()->GetCountItem(), 1);
}

}  // namespace
