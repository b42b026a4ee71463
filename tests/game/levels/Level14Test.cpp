// "Level14", the fruit skewers, played with the pointer and the clock: each
// fruit is carried one unit above the finger onto the skewer on the right
// and stacks from the bottom, its rest depending on its kind and the kind
// below; the fourth fruit sends the skewer out, the next one in and the
// counter down by one; the fifth full skewer wins the level.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/TextMesh.h"
#include "game/levels/h_series/Level14/Level105_SticksController_H.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using Sticks = Level105_SticksController_H;

const Vector2 kStick{Sticks::kShownX, Sticks::kStickY};

class Level14Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level14"); }
    std::string Counter() const { return rt.Get<eng::TextMesh>("Count")->text; }
    float RestY(const std::string& fruit) const { return Local(fruit).y; }
    // The fruits still on the table, in the scene's order.
    std::vector<std::string> OnTheTable() const {
        std::vector<std::string> names;
        for (eng::Transform* child : Object("Table")->transform()->children())
            if (child->gameObject()->GetComponent<Level105_Item_H>()) names.push_back(child->gameObject()->name);
        return names;
    }
    // The fruit rides a unit above the finger: the finger goes below the
    // skewer's middle.
    void PutOn(const std::string& fruit) {
        DragTo(fruit, {kStick.x, kStick.y - 1});
        rt.StepSeconds(0.45f);
    }
    void WaitForNextSkewer() { rt.StepSeconds(Sticks::kSlideWait + Sticks::kSlideTime + 0.05f); }

    // The winning input: each skewer still to fill gets four fruits from
    // the table, and the next one is waited for.
    void WinningInput() {
        WinningInputUntilZero();
        EXPECT_TRUE(PlayUntilWon(1));
    }
    void WinningInputUntilZero() {
        for (int left = Sticks::kSticks; left > 0 && Counter() != "0"; --left) {
            const std::vector<std::string> fruits = OnTheTable();
            ASSERT_GE(fruits.size(), 4u);
            for (int i = 0; i < 4; ++i) PutOn(fruits[i]);
            WaitForNextSkewer();
        }
    }
};

PLAYER_SCRIPT(Level14, Level14Play, WinningInput);

TEST_F(Level14Play, FiveFullSkewersCountDownToZeroAndWin) {
    EXPECT_EQ(Counter(), "5");
    EXPECT_EQ(level()->GetCountItem(), 5) << "one task per skewer";
    for (const char* fruit : {"Berry1", "Kiwi1", "Tangerine1", "Berry2"}) PutOn(fruit);
    EXPECT_EQ(Counter(), "4");
    EXPECT_EQ(level()->GetCountItem(), 4);
    EXPECT_LT(Local("Skewer2").x, -9) << "the next skewer waits 0.6 s";
    WaitForNextSkewer();
    EXPECT_FALSE(Object("Skewer1")->activeSelf()) << "the full skewer slid out and hid";
    EXPECT_NEAR(Local("Skewer2").x, Sticks::kShownX, 1e-3f);

    PlayWinningInput("Level14");
    EXPECT_EQ(Counter(), "0");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level14Play, FruitsStackByTheirKindsAndTheKindBelow) {
    struct Case {
        const char* fruits[4];
        float rests[4];
    };
    const Case cases[] = {
        {{"Berry1", "Kiwi1", "Tangerine1", "Tangerine2"}, {-1.7f, 0.5f, 2.3f, 3.78f}},
        {{"Tangerine3", "Kiwi2", "Berry2", "Berry3"}, {-1.7f, -0.08f, 2.16f, 4.68f}},
        {{"Kiwi3", "Kiwi4", "Berry4", "Tangerine4"}, {-1.7f, 0.2f, 2.44f, 4.52f}},
    };
    for (const Case& c : cases) {
        for (const char* fruit : c.fruits) PutOn(fruit);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(RestY(c.fruits[i]), c.rests[i], 1e-3f) << c.fruits[i];
        WaitForNextSkewer();
    }
}

TEST_F(Level14Play, AFruitPutOnWhileTheOneBelowStillSlidesRestsAboveWhereThatOneIsThen) {
    PutOn("Berry1");
    // Two quick puts: the kiwi, then the tangerine while the kiwi is still
    // sliding down from the top.
    auto quickCarry = [&](const char* fruit) {
        input.Press(At(fruit));
        for (int i = 0; i < 3; ++i) input.MoveTo({kStick.x, kStick.y - 1});
        PlayInput();
    };
    quickCarry("Kiwi1");
    input.Release();
    PlayInput();
    quickCarry("Tangerine1");
    const float before = RestY("Kiwi1");
    input.Release();
    PlayInput();
    const float after = RestY("Kiwi1");
    ASSERT_GT(before, 1.0f) << "the kiwi is still on its way down";
    rt.StepSeconds(0.45f);
    EXPECT_NEAR(RestY("Kiwi1"), 0.5f, 1e-3f);
    const float rest = RestY("Tangerine1");
    EXPECT_GE(rest, std::min(before, after) + 1.8f - 1e-3f);
    EXPECT_LE(rest, std::max(before, after) + 1.8f + 1e-3f);
}

TEST_F(Level14Play, AFruitLetGoAwayFromTheSkewerGoesBackAsItWas) {
    const Vector2 start = At("Kiwi2");
    const int order = rt.Get<eng::SpriteRenderer>("Kiwi2")->sortingOrder();
    DragTo("Kiwi2", {0.8f, -4.0f});
    rt.StepSeconds(0.25f);
    EXPECT_LT(Vector2::Distance(At("Kiwi2"), start), 1e-3f);
    EXPECT_NEAR(Object("Kiwi2")->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Kiwi2")->sortingOrder(), order);
    EXPECT_EQ(OnTheTable().size(), 22u);
}

TEST_F(Level14Play, AfterTheFifthSkewerEveryFruitSlidesBack) {
    // A task of the fixture's own holds the level open past the skewers.
    auto* open = eng::GameObject::Create("HeldOpen", level()->transform())->AddComponent<ItemGame>();
    level()->itemGames.emplace_back(open);
    WinningInputUntilZero();
    EXPECT_EQ(Counter(), "0");
    EXPECT_FALSE(level()->IsWon());
    const std::vector<std::string> left = OnTheTable();
    ASSERT_EQ(left.size(), 2u);
    const Vector2 start = At(left[0]);
    PutOn(left[0]);
    EXPECT_LT(Vector2::Distance(At(left[0]), start), 1e-3f) << "the last skewer is full";
    EXPECT_EQ(OnTheTable().size(), 2u);
}

}  // namespace
