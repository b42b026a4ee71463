// "Level160", the cake, played with drags and holds from the flour to the
// win: the step is read at every change, a wrong item on the bowl draws one
// angry face and leaves the step, and a restart needs all the toppings
// again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/Misplay.h"
#include "support/Player.h"
#include "engine/physics/Collider2D.h"
#include "game/core/EmojiControl.h"
#include "game/levels/numbered/Level160/Level160_Core.h"
#include "game/levels/numbered/Level160/Level160_Frame3.h"

namespace {

using eng::Vector2;
using Level160::LevelState;
using levels_test::LevelPlay;

class Level160Play : public LevelPlay {
protected:
    static LevelState Step() { return Level160::LevelStateManager::Instance()->CurrentState(); }
    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    bool Touchable(const std::string& name) const {
        auto* c = Object(name)->GetComponent<eng::Collider2D>();
        return c && c->enabled();
    }
    // Picks the item up, brings it over the point and holds it there until
    // it has caught up with the finger, then lets go.
    void Drop(const std::string& item, Vector2 at) { DragAlong(item, {at, at, at}, 8); }
    void DropOn(const std::string& item, const std::string& target, float wait) {
        Drop(item, At(target));
        rt.StepSeconds(wait);
    }
    // Steps until the state is reached, at most `seconds`.
    ::testing::AssertionResult Reaches(LevelState step, float seconds) {
        if (rt.StepUntil([&] { return Step() == step; }, static_cast<int>(seconds * 60)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the step is " << Level160::NameOf(Step()) << ", not "
                                             << Level160::NameOf(step);
    }
    // Steps until the state is reached or passed, at most `seconds`.
    ::testing::AssertionResult ReachesOrPasses(LevelState step, float seconds) {
        if (rt.StepUntil([&] { return Step() >= step; }, static_cast<int>(seconds * 60)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the step is " << Level160::NameOf(Step()) << ", before "
                                             << Level160::NameOf(step);
    }
    // Paints a cream surface with its bag: the bag's tip goes over every
    // row of the card.
    void Paint(const std::string& bagName, const std::string& card) {
        const Vector2 tip = At(bagName + "Tip") - At(bagName);
        const Box box = SpriteBox(card);
        DragAlong(bagName, levels_test::Rows(box.centre, box.size, 0.45f, 0.9f, {.marginY = 0.3f, .tip = tip}), 36);
        rt.StepSeconds(0.4f);
    }

    void Dough() {
        ASSERT_EQ(Step(), LevelState::Flour);
        for (int pour = 1; pour <= 3; ++pour) {
            SCOPED_TRACE("pour " + std::to_string(pour));
            ASSERT_TRUE(rt.StepUntil([&] { return Touchable("Flour"); }, 180)) << "the bag is back for the next pour";
            DropOn("Flour", "BowlTarget", 0.2f);
        }
        ASSERT_TRUE(Reaches(LevelState::Eggs, 3));
        KeepPicture("Level160_flour");
        for (int i = 1; i <= 3; ++i) {
            DropOn("Egg" + std::to_string(i), "BowlTarget", 1.0f);
            EXPECT_FALSE(Touchable("Egg" + std::to_string(i))) << "the egg has gone into the bowl";
        }
        // The milk and the beater go in at their turn; one a stray move put
        // in at its turn already is not poured again.
        ASSERT_TRUE(ReachesOrPasses(LevelState::Milk, 1));
        if (Step() == LevelState::Milk) DropOn("Milk", "BowlTarget", 0.2f);
        ASSERT_TRUE(ReachesOrPasses(LevelState::EggBeater, 2));
        if (Step() == LevelState::EggBeater && Touchable("EggBeater")) DropOn("EggBeater", "BowlTarget", 0.7f);
        KeepPicture("Level160_beater");
        // Beating: the screen held anywhere (1 / 0.35 s of held frames).
        input.Hold({0, 0.6f}, static_cast<int>(3.2f * 60));
        PlayInput();
        ASSERT_TRUE(Reaches(LevelState::DropMixing, 0.5f));
    }

    void Baking() {
        // The bowl rises with the dough and the mold comes up under it.
        ASSERT_TRUE(rt.StepUntil([&] { return Touchable("Bowl") && std::abs(At("BakingMold").y + 1.8f) < 1e-3f; },
                                 180));
        rt.StepSeconds(0.3f);
        KeepPicture("Level160_bake");
        DropOn("Bowl", "MoldTarget", 0.2f);
        ASSERT_TRUE(Reaches(LevelState::CookCake, 2));
        // The griller slides in.
        ASSERT_TRUE(rt.StepUntil([&] { return std::abs(At("Griller").x) < 1e-3f; }, 180));
        DropOn("BakingMold", "GrillerSlot", 0.4f);
        ASSERT_TRUE(Touchable("GrillerWindow"));
        Tap("GrillerWindow");
        EXPECT_TRUE(Shown("GrillerClosed"));
        Tap("StartButton");
        KeepPicture("Level160_cooking");
        // Cooked, the griller opens and the stand slides in under it.
        ASSERT_TRUE(rt.StepUntil([&] { return Shown("GrillerOpen") && std::abs(At("Cake").x) < 1e-3f; }, 180));
        EXPECT_EQ(Step(), LevelState::CookCake);
        DropOn("BakingMold", "StandTarget", 0.3f);
        ASSERT_TRUE(Reaches(LevelState::VaniCream, 0.5f));
        // The tray of decorations comes in.
        ASSERT_TRUE(rt.StepUntil([&] { return std::abs(At("Tray").x) < 1e-3f; }, 180));
        rt.StepSeconds(0.1f);
        KeepPicture("Level160_decorate");
    }

    void Decorating() {
        for (int pass = 0; pass < 3 && Step() == LevelState::VaniCream; ++pass) Paint("VaniBag", "VaniCream");
        ASSERT_TRUE(Reaches(LevelState::SocolateCream, 0.1f)) << "vanilla left " << Rubbed("VaniCream");
        for (int pass = 0; pass < 3 && Step() == LevelState::SocolateCream; ++pass) Paint("ChocoBag", "ChocoCream");
        ASSERT_TRUE(Reaches(LevelState::VaniCream2, 0.1f)) << "chocolate left " << Rubbed("ChocoCream");
        KeepPicture("Level160_creams");

        const Vector2 tip = At("VaniBagTip") - At("VaniBag");
        std::vector<Vector2> dollops;
        for (int i = 1; i <= 5; ++i) dollops.push_back(At("Dollop" + std::to_string(i)) - tip);
        DragAlong("VaniBag", dollops, 24);
        ASSERT_TRUE(Reaches(LevelState::StrawberryTopping, 1));

        // Each berry onto its own place, or onto the first one left free
        // when another berry already sits on it; a berry on the cake stays.
        auto taken = [this](const std::string& place) { return Object(place)->transform()->childCount() > 0; };
        for (int i = 1; i <= 8; ++i) {
            const std::string berry = "Strawberry" + std::to_string(i);
            if (!rt.Get<eng::Collider2D>(berry)->enabled()) continue;
            std::string place = "StrawberryPlace" + std::to_string(i);
            for (int j = 1; j <= 8 && taken(place); ++j) place = "StrawberryPlace" + std::to_string(j);
            DropOn(berry, place, 0.3f);
            EXPECT_EQ(Object(berry)->transform()->parent(), Object(place)->transform());
        }
        ASSERT_TRUE(Reaches(LevelState::Candy, 0.2f));
        DropOn("CandyBox", "CandySpot", 0.3f);
        ASSERT_TRUE(Reaches(LevelState::Ribbons, 0.2f));
        EXPECT_TRUE(Shown("CandyOnCake"));
        for (int i = 1; i <= 3; ++i) DropOn("Ribbon" + std::to_string(i), "RibbonSpot" + std::to_string(i), 0.2f);
        ASSERT_TRUE(Reaches(LevelState::Candle, 0.2f));
        KeepPicture("Level160_toppings");
        Drop("Candle", At("CandleSpot"));
        EXPECT_EQ(Step(), LevelState::Complete);
        EXPECT_FALSE(level()->IsWon());
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        KeepPicture("Level160_start");
        Dough();
        Baking();
        Decorating();
        // The closing scene reports the win 1.5 s after the candle.
        rt.StepSeconds(1.4f);
        EXPECT_FALSE(level()->IsWon());
        ASSERT_TRUE(PlayUntilWon(0.3f)) << OpenItems();
        KeepPicture("Level160_done");
    }
};

PLAYER_SCRIPT(Level160, Level160Play, WinningInput);

TEST_F(Level160Play, TheWholeCakeFromFlourToCandleWinsTheLevel) {
    StartLevelWithHints("Level160");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_TRUE(level()->itemGames.empty()) << "the level has no task of its own";
    PlayWinningInput("Level160");
    ASSERT_TRUE(level()->IsWon());
    // The characters come up and their balloons show as the win goes on.
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(At("Character1").y, Level160::Components::Frame3::DoneGame::kCharacterY, 1e-3f);
    EXPECT_TRUE(Shown("Balloon1"));
    EXPECT_TRUE(Shown("Balloon2"));
    KeepPicture("Level160_party");
    EXPECT_TRUE(WinPopupOpens(4));
}

// The milk put in at its turn by a move before the script's own (the last
// egg and the milk poured ahead of the egg's drop) is not poured again,
// and the cake is still made.
TEST_F(Level160Play, MilkPouredAheadAtItsTurnIsNotPouredAgain) {
    StartLevel("Level160");
    bool ahead = false;
    eng::test::Misplay::SetHook([&](eng::test::Player&, const eng::test::Misplay::Move& move) {
        if (ahead || move.object != "Egg3") return;
        ahead = true;
        DropOn("Egg3", "BowlTarget", 1.0f);
        ASSERT_TRUE(Reaches(LevelState::Milk, 1));
        DropOn("Milk", "BowlTarget", 0.2f);
    });
    Dough();
    eng::test::Misplay::SetHook(nullptr);
    ASSERT_TRUE(ahead);
    Baking();
    Decorating();
    rt.StepSeconds(1.4f);
    ASSERT_TRUE(PlayUntilWon(0.3f)) << OpenItems();
}

TEST_F(Level160Play, AWrongItemOnTheBowlAngersOnceAndLeavesTheStep) {
    StartLevel("Level160");
    const Vector2 home = At("Egg1");
    Drop("Egg1", At("BowlTarget"));
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(face()->IsAngry);
    EXPECT_EQ(Step(), LevelState::Flour);
    rt.StepSeconds(0.4f);
    EXPECT_NEAR(At("Egg1").x, home.x, 1e-3f) << "the egg went home";
    EXPECT_NEAR(At("Egg1").y, home.y, 1e-3f);
    EXPECT_TRUE(Touchable("Egg1"));

    // Let go away from the bowl: home again, no reaction.
    rt.StepSeconds(EmojiControl::kGuardSeconds);
    ASSERT_FALSE(face()->IsAngry);
    Drop("Milk", {0, 1.0f});
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(face()->IsAngry);
    EXPECT_EQ(Step(), LevelState::Flour);
}

}  // namespace
