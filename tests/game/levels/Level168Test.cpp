// "Level168", noodles and egg in a pan, played with drags: the oil, the
// beater, the egg and the skimmer; water, noodles and three toppings, each
// moving the hint on; three garnishes in the serving bowl win a second after
// the last. And the gates: a tool whose step has not come is refused with
// the angry face and goes home, keeping its held order until it is back.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level168/Level168_AllPhase.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr Vector2 kPan{0.16f, 4.5f};
constexpr Vector2 kBowl{0.26f, 1.54f};
constexpr float kStep = 0.8f;  // a step's animation with some room

class Level168Play : public LevelPlay {
protected:
    bool Off(const std::string& name) const { return !rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    int Hint() const { return level()->Phase; }
    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    void Put(const std::string& tool, Vector2 at) {
        DragTo(tool, at);
        rt.StepSeconds(kStep);
    }
    void PhaseOne() {
        Put("Oil", kPan);
        ASSERT_TRUE(Shown("Fire")) << "the oil's pour lights the stove";
        Put("Beater", At("EggBowl") + Vector2{0, 1.0f});
        ASSERT_TRUE(Shown("BeatenEgg"));
        Put("EggBowl", kPan);
        ASSERT_TRUE(Shown("Omelette"));
        Put("Skimmer", kPan);
        EXPECT_FALSE(Shown("Omelette")) << "lifted out";
        EXPECT_TRUE(Shown("OmeletteOnPlate"));
        rt.StepSeconds(1.3f);  // the slide starts a second after the lift
    }

    void WinningInput() {
        KeepPicture("Level168_start");
        PhaseOne();
        EXPECT_NEAR(At("Pan2").x, kPan.x, 1e-3f) << "phase 2 has slid in";
        EXPECT_EQ(Hint(), 1);
        Put("Water", kPan);
        Put("Noodles", kPan);
        KeepPicture("Level168_phase2");
        for (const char* t : {"Egg", "Greens", "Ham"}) Put(t, kPan);
        rt.StepSeconds(1.3f);
        ASSERT_NEAR(At("ServingBowl").x, kBowl.x, 1e-3f) << "phase 3 has slid in";
        KeepPicture("Level168_phase3");
        for (const char* g : {"Onion", "Chilli", "Sesame"}) Put(g, kBowl);
        ASSERT_TRUE(PlayUntilWon(2)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level168, Level168Play, WinningInput);

TEST_F(Level168Play, ThreePhasesFromTheOilToTheLastGarnish) {
    StartLevelWithHints("Level168");
    ASSERT_TRUE(HintPicturesLoad(5));
    PlayWinningInput("Level168");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level168Play, EachToppingMovesTheHintOnAndTheSlideFollowsTheThirdBySecond) {
    StartLevelWithHints("Level168");
    ASSERT_TRUE(HintPicturesLoad(5));
    PhaseOne();
    Put("Water", kPan);
    Put("Noodles", kPan);
    const float waiting = At("ServingBowl").x;
    int hint = Hint();
    for (const char* t : {"Egg", "Greens", "Ham"}) {
        SCOPED_TRACE(t);
        DragTo(t, kPan);
        EXPECT_EQ(Hint(), ++hint) << "every topping, not only the last";
        EXPECT_TRUE(Off(t));
        rt.StepSeconds(kStep);
    }
    // The third topping landed kStep ago; the slide waits out its second.
    EXPECT_NEAR(At("ServingBowl").x, waiting, 1e-3f);
    rt.StepSeconds(0.4f);
    EXPECT_LT(At("ServingBowl").x, waiting - 0.1f) << "the slide has begun";
}

TEST_F(Level168Play, TheWinComesASecondAfterTheLastGarnish) {
    StartLevel("Level168");
    PhaseOne();
    for (const char* t : {"Water", "Noodles", "Egg", "Greens", "Ham"}) Put(t, kPan);
    rt.StepSeconds(1.3f);
    Put("Onion", kBowl);
    Put("Chilli", kBowl);
    DragTo("Sesame", kBowl);
    rt.StepSeconds(0.8f);
    EXPECT_FALSE(level()->IsWon()) << "not before the second is up";
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(level()->IsWon());
}

TEST_F(Level168Play, ARefusedToolIsSentHomeAngryAndKeepsItsOrderUntilItIsBack) {
    StartLevel("Level168");
    struct Case {
        const char* tool;
        Vector2 to;
        bool angry;
    };
    // The egg before it is beaten, the skimmer before there is an egg, the
    // beater let go off its bowl (a miss, no face).
    const Case cases[] = {{"EggBowl", kPan, true}, {"Skimmer", kPan, true}, {"Beater", {-3.0f, 1.5f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        if (face()->IsAngry) rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
        const Vector2 home = At(c.tool);
        DragTo(c.tool, c.to);
        EXPECT_EQ(face()->IsAngry, c.angry);
        EXPECT_FALSE(Off(c.tool));
        auto* render = Object(c.tool)->GetComponent<eng::SpriteRenderer>();
        rt.StepSeconds(0.1f);
        EXPECT_EQ(render->sortingOrder(), 2) << "held order during the return";
        rt.StepSeconds(0.2f);
        EXPECT_EQ(render->sortingOrder(), 0);
        EXPECT_NEAR(At(c.tool).x, home.x, 1e-3f);
        EXPECT_NEAR(At(c.tool).y, home.y, 1e-3f);
    }
}

TEST_F(Level168Play, TheOilCannotBeTakenBackDuringItsPour) {
    StartLevel("Level168");
    DragTo("Oil", kPan);
    EXPECT_TRUE(Off("Oil")) << "its touch goes off as the pour starts";
    EXPECT_TRUE(Shown("Oil"));
    rt.StepSeconds(0.25f);
    EXPECT_FALSE(Shown("Oil")) << "hidden once tilted";
    EXPECT_TRUE(Shown("OilPour"));
}

TEST_F(Level168Play, ThePanControllerLeavesWithItsScene) {
    StartLevel("Level168");
    ASSERT_NE(Level168_AllPhase::Instance.get(), nullptr);
    LoadLevel("Level37");
    EXPECT_EQ(Level168_AllPhase::Instance.get(), nullptr) << "no dangling controller for the next level's tools";
}

}  // namespace
