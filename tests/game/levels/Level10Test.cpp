// Level 10 played by pointer: the closed lid refuses the ingredients with
// the angry face, the switch runs only with the lid on and all three in,
// the jug pours into the cup, and slice and umbrella finish the drink.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/core/EmojiControl.h"
#include "game/core/SpineAnim.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level10/Level10_Lig.h"
#include "LevelPlay.h"

namespace {

using levels_test::LevelPlay;

const eng::Vector2 kIntoJug{2.53f, -1.0f};
const eng::Vector2 kLidSeat{2.443f, 0.161f};
const eng::Vector2 kLidOff{-2.94f, -4.92f};

class Level10Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level10"); }

    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    // The face's reactions ignore repeats for two seconds; wait them out so
    // each check sees a reaction of its own.
    void CalmFace() {
        if (face()->IsAngry || face()->IsLove) rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
    }
    ::testing::AssertionResult Angers(const std::function<void()>& act) {
        CalmFace();
        act();
        rt.StepSeconds(0.3f);
        if (face()->IsAngry) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no angry face";
    }
    ::testing::AssertionResult Pleases(const std::function<void()>& act) {
        CalmFace();
        act();
        rt.StepSeconds(0.3f);
        if (face()->IsLove && !face()->IsAngry) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no loving face (angry: " << face()->IsAngry << ")";
    }
    void ExpectAt(const std::string& name, eng::Vector2 p) {
        EXPECT_NEAR(At(name).x, p.x, 1e-3f) << name;
        EXPECT_NEAR(At(name).y, p.y, 1e-3f) << name;
    }
    // The lid on (or off): dropped over its seat it changes over, so it is
    // dropped there only when it is not as wanted, and looked at again after
    // each drop (a careless hand between drops may change it over again).
    void PutLid(bool on) {
        for (int tries = 0; tries < 12 && rt.Get<Level10_Lig>("Lid")->IsCloseLig() != on; ++tries) {
            DragTo("Lid", kLidSeat);
            rt.StepSeconds(0.3f);
        }
    }
    bool JugTouchable() const { return Object("Blender")->GetComponent<eng::BoxCollider2D>()->enabled(); }
    // Fills the jug: milk, sugar and the whole orange, with the lid off.
    void FillJug() {
        EXPECT_TRUE(Pleases([&] { DragTo("Milk", kIntoJug); }));
        EXPECT_TRUE(Pleases([&] { DragTo("Scoop", kIntoJug); }));
        DragTo("Orange", kIntoJug);
        rt.StepSeconds(0.3f);
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), 3) << "the jug, the slice and the umbrella; never the controller";

        // An angry face on a closed lid: nothing goes in while it is on.
        PutLid(true);
        ExpectAt("Lid", kLidSeat);
        EXPECT_TRUE(Angers([&] { DragTo("Milk", kIntoJug); }));
        ExpectAt("Milk", {-1.79f, 5.971f});
        EXPECT_TRUE(Angers([&] { DragTo("Scoop", kIntoJug); }));
        EXPECT_FALSE(Shown("SugarInJug"));
        EXPECT_TRUE(Angers([&] { DragTo("Orange", kIntoJug); }));
        EXPECT_FALSE(Shown("OrangeInJug"));
        EXPECT_TRUE(Angers([&] { Tap("BlenderButton"); })) << "nothing to blend";

        // Dropped back over its seat, the closed lid comes off.
        PutLid(false);
        ExpectAt("Lid", kLidOff);
        FillJug();
        EXPECT_TRUE(Shown("MilkInJug"));
        EXPECT_FALSE(Shown("Milk")) << "the carton leaves once poured";
        EXPECT_TRUE(Shown("SugarInJug"));
        ExpectAt("Scoop", {-3.786f, 6.236f});
        EXPECT_TRUE(Shown("OrangeInJug"));
        ExpectAt("Orange", {-4.07f, 2.892f});

        EXPECT_TRUE(Angers([&] { DragTo("Apple", kIntoJug); })) << "apples do not belong";
        ExpectAt("Apple", {-1.5f, 2.6f});
        EXPECT_TRUE(Angers([&] { Tap("BlenderButton"); })) << "the lid is off";
        EXPECT_FALSE(JugTouchable());

        PutLid(true);
        CalmFace();
        EXPECT_EQ(level()->Phase, 0) << "the hint's first picture: fill and blend";
        Tap("BlenderButton");
        EXPECT_TRUE(Shown("Drink"));
        EXPECT_FALSE(Shown("Ingredients"));
        rt.StepSeconds(1.4f);
        EXPECT_FALSE(JugTouchable()) << "still blending";
        rt.StepSeconds(0.2f);
        EXPECT_TRUE(JugTouchable());
        EXPECT_TRUE(face()->IsLove);
        EXPECT_EQ(level()->Phase, 1) << "blended: the hint moves on to pouring and decorating";

        // With the lid on the jug stays put.
        EXPECT_TRUE(Angers([&] { DragTo("Blender", {0, -4.8f}); }));
        ExpectAt("Blender", {2.564f, -2.264f});
        EXPECT_EQ(level()->GetCountItem(), 3);

        PutLid(false);
        EXPECT_TRUE(Pleases([&] { DragOnto("Blender", "Cup"); }));
        EXPECT_EQ(level()->GetCountItem(), 2);
        EXPECT_TRUE(Shown("DrinkInCup"));
        EXPECT_FALSE(Shown("Drink"));
        rt.StepSeconds(1.3f);
        ExpectAt("Blender", {2.564f, -2.264f});

        // The orange, now a slice: away from the cup it only goes back.
        DragTo("Orange", {3.5f, 4});
        rt.StepSeconds(0.3f);
        ExpectAt("Orange", {-4.07f, 2.892f});
        EXPECT_EQ(level()->GetCountItem(), 2);
        DragOnto("Orange", "Cup");
        rt.StepSeconds(0.3f);
        EXPECT_TRUE(Shown("SliceOnCup"));
        EXPECT_EQ(level()->GetCountItem(), 1);

        DragOnto("Umbrella", "Cup");
        EXPECT_TRUE(PlayUntilWon(0.5f));
    }
};

PLAYER_SCRIPT(Level10, Level10Play, WinningInput);

TEST_F(Level10Play, BlendsPoursAndDecoratesTheDrinkToWin) {
    EXPECT_TRUE(HintPicturesLoad(2));
    PlayWinningInput("Level10");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(Shown("UmbrellaOnCup"));

    // The finale while the win popup waits: the kid takes the cup and drinks.
    rt.StepSeconds(1.6f);
    EXPECT_FALSE(Shown("Cup"));
    EXPECT_EQ(rt.Get<SpineAnim>("Kid")->currentAnimation, "Action");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level10Play, AWrongFruitAngersWhereverItIsDropped) {
    for (const eng::Vector2 drop : {eng::Vector2{2.53f, -1.0f}, eng::Vector2{-0.09f, -4.86f}, eng::Vector2{4, 7}}) {
        EXPECT_TRUE(Angers([&] { DragTo("Banana", drop); })) << drop.x << ", " << drop.y;
        ExpectAt("Banana", {0.9f, 5.6f});
        EXPECT_FALSE(Shown("BananaHeld"));
    }
}

}  // namespace
