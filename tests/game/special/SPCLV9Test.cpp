// "SPCLV9", the conveyor restaurant, played with drags on a seeded run:
// three ordered dishes dragged from the belt to the customer's mouth, the
// counter from 00/3 to 03/3 and the win. A dish within 2 of the mouth
// counts; one offered while the customer is busy, even in the moment
// before the first bite, is refused and thrown off. And the belt on a long
// run: nine plates over a one-menu pool, dishes taken and eaten now and
// then, never hang, never show one dish twice and never lose a dish.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/Module.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/special/SPCLV9/SPCLV9_AllPhase.h"
#include "game/levels/special/SPCLV9/SPCLV9_Food.h"
#include "game/levels/special/SPCLV9/SPCLV9_Plate.h"
#include "game/levels/special/SPCLV9/SPCLV9Scene.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

// The long-run fixture: nine plates, one copy of the menu, a fast belt;
// and a belt of two plates.
constexpr const char* kLongRun = "SPCLV950";
constexpr const char* kTwoPlates = "SPCLV951";

class SPCLV9Play : public SpecialPlay {
protected:
    // The test-only belts, registered by the tests that load them (a script
    // played on the road borrows this fixture and must leave the scene
    // list as it is).
    static void RegisterTestBelts() {
        eng::SceneManager::Register(kLongRun, [](eng::Scene&) {
            BuildRestaurant({.countEat = 1000, .plates = 9, .plateSpeed = 19.0f, .copies = 1});
        });
        eng::SceneManager::Register(kTwoPlates, [](eng::Scene&) {
            BuildRestaurant({.countEat = 1000, .plates = 2, .plateSpeed = 19.0f, .copies = 2});
        });
    }
    SPCLV9_AllPhase* Restaurant() const { return SPCLV9_AllPhase::Instance.get(); }
    std::string Counter() const { return rt.Get<eng::Text>("Counter")->text(); }
    bool Busy() const { return Restaurant()->Busy(); }

    // The dish objects on the belt that show on screen, by what they are.
    std::vector<SPCLV9_Food*> OnScreen() const {
        std::vector<SPCLV9_Food*> dishes;
        for (const auto& set : Restaurant()->foods)
            for (const auto& f : set.foods)
                if (f && !f->Free() && f->plate && f->plate->food.get() == f.get() &&
                    std::fabs(f->transform()->position().x) < 3.8f)
                    dishes.push_back(f.get());
        return dishes;
    }
    bool Ordered(SPCLV9_OrderType type) const {
        for (const auto& card : Restaurant()->resources)
            if (card.Type == type) return true;
        return false;
    }
    bool Ordered(const SPCLV9_Food* f) const { return Ordered(f->order); }
    // Waits for a dish on screen that is (or is not) ordered; its name.
    std::string WaitForDish(bool ordered) {
        std::string name;
        rt.StepUntil([&] {
            for (SPCLV9_Food* f : OnScreen())
                if (Ordered(f) == ordered) {
                    name = f->gameObject()->name;
                    return true;
                }
            return false;
        }, 30 * 60);
        return name;
    }
    void ToMouth(const std::string& dish, Vector2 off = {0, 0}) {
        const Vector2 mouth = At("Mouth") + off;
        DragAlong(dish, {mouth, mouth}, 8);
    }

    // ---- the winning input ----
    // Each ordered dish to the mouth once the customer is free.
    ::testing::AssertionResult ServeOne() {
        if (!rt.StepUntil([&] { return !Busy(); }, 20 * 60)) return ::testing::AssertionFailure() << "always busy";
        const std::string dish = WaitForDish(true);
        if (dish.empty()) return ::testing::AssertionFailure() << "no ordered dish came by";
        ToMouth(dish);
        return ::testing::AssertionSuccess();
    }
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        for (int served = 1; served <= 3; ++served) {
            ASSERT_TRUE(ServeOne()) << served;
            ASSERT_TRUE(rt.StepUntil([&] { return !Busy(); }, 10 * 60)) << served;
        }
        EXPECT_TRUE(PlayUntilWon(2));
    }
};
PLAYER_SCRIPT(SPCLV9, SPCLV9Play, WinningInput);

TEST_F(SPCLV9Play, ItsPlayerScriptWins) {
    Module::SeedRandom(58);
    StartSpecial(9);
    PlayWinningInput("SPCLV9");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV9Play, ThreeOrderedDishesCountUpToTheWin) {
    Module::SeedRandom(58);
    StartSpecial(9);
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_EQ(Counter(), "00/3");
    KeepPicture("SPCLV9_start");
    for (int served = 1; served <= 3; ++served) {
        SCOPED_TRACE(served);
        ASSERT_TRUE(ServeOne());
        // Consumed when the customer is free again.
        ASSERT_TRUE(rt.StepUntil([&] { return !Busy(); }, 10 * 60));
        EXPECT_EQ(Counter(), "0" + std::to_string(served) + "/3");
        if (served == 1) KeepPicture("SPCLV9_served");
        if (served < 3) {
            EXPECT_FALSE(level()->IsWon());
        }
    }
    ASSERT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV9Play, ACardTakesANewDishAndAnOfferJustWithinTwoOfTheMouthCounts) {
    Module::SeedRandom(7);
    StartSpecial(9);
    const std::string dish = WaitForDish(true);
    ASSERT_FALSE(dish.empty());
    const auto type = rt.Get<SPCLV9_Food>(dish)->order;
    std::vector<SPCLV9_OrderType> before;
    for (const auto& card : Restaurant()->resources) before.push_back(card.Type);
    ToMouth(dish, {1.99f, -1.99f});
    EXPECT_TRUE(Busy()) << "accepted";
    rt.StepSeconds(1.1f);
    // The card that asked for it shows another dish, none of the others'.
    std::set<SPCLV9_OrderType> now;
    for (const auto& card : Restaurant()->resources) now.insert(card.Type);
    EXPECT_EQ(now.size(), 3u);
    EXPECT_EQ(now.count(type), 0u);
    // A dish nobody ordered, held at the mouth until the customer is free:
    // the refusal's animation cuts the one after the meal, and the eaten
    // dish is back in the pool all the same.
    const std::string other = WaitForDish(false);
    ASSERT_FALSE(other.empty());
    input.PressObject(*Object(other)).MoveTo(At("Mouth")).Wait(2);
    PlayInput();
    ASSERT_TRUE(rt.StepUntil([&] { return !Busy(); }, 10 * 60));
    EXPECT_EQ(Restaurant()->CurrentEat, 1);
    input.Release();
    PlayInput();
    rt.StepSeconds(1.0f);
    EXPECT_TRUE(rt.Get<SPCLV9_Food>(dish)->Free()) << "the eaten dish is free again";
    EXPECT_TRUE(rt.Get<SPCLV9_Food>(other)->Free()) << "the refused one was thrown off";

    // Beyond the reach: thrown off, nothing counts.
    const std::string next = WaitForDish(true);
    ASSERT_FALSE(next.empty());
    ToMouth(next, {2.1f, 0});
    EXPECT_FALSE(Busy());
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(rt.Get<SPCLV9_Food>(next)->Free()) << "thrown off, back in the pool";
    EXPECT_EQ(Restaurant()->CurrentEat, 1);
}

TEST_F(SPCLV9Play, ADishOfferedInTheLeadInBeforeTheFirstBiteIsRefused) {
    Module::SeedRandom(11);
    StartSpecial(9);
    // Two ordered dishes on screen at once.
    std::vector<std::string> ordered;
    ASSERT_TRUE(rt.StepUntil([&] {
        ordered.clear();
        for (SPCLV9_Food* f : OnScreen())
            if (Ordered(f) && f->eating == SPCLV9_EatingType::Eat) ordered.push_back(f->gameObject()->name);
        return ordered.size() >= 2;
    }, 60 * 60)) << "two ordered dishes never showed together";
    ToMouth(ordered[0]);
    ASSERT_FALSE(Restaurant()->Eating()) << "still in the lead-in";
    ASSERT_TRUE(Busy());
    // The second arrives in the lead-in: refused, thrown off, not lost at the mouth.
    const Vector2 mouth = At("Mouth");
    input.PressObject(*Object(ordered[1])).MoveTo(mouth).Wait(1).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(rt.Get<SPCLV9_Food>(ordered[1])->Free());
    ASSERT_TRUE(rt.StepUntil([&] { return !Busy(); }, 10 * 60));
    EXPECT_EQ(Restaurant()->CurrentEat, 1) << "only the first was eaten";
}

TEST_F(SPCLV9Play, NinePlatesOnAOneMenuPoolRunLongWithoutAHangADoubleOrALostDish) {
    Module::SeedRandom(3);
    Boot();
    RegisterTestBelts();
    LoadLevel(kLongRun);
    SPCLV9_AllPhase* r = Restaurant();
    ASSERT_EQ(r->plates.size(), 9u);
    int served = 0, thrown = 0, emptyWraps = 0;
    std::map<const SPCLV9_Plate*, float> lastX;
    // One minute at ten times the belt speed: about ten minutes of wraps.
    for (int second = 0; second < 60; ++second) {
        for (int f = 0; f < 60; ++f) {
            rt.StepFrame();
            std::set<SPCLV9_OrderType> shown;
            for (const auto& p : r->plates) {
                const bool wrapped = p->transform()->localPosition().x > lastX[p.get()];
                if (wrapped && p->order == SPCLV9_OrderType::None) ++emptyWraps;
                lastX[p.get()] = p->transform()->localPosition().x;
                if (p->order == SPCLV9_OrderType::None) continue;
                ASSERT_TRUE(shown.insert(p->order).second) << "one dish on two plates";
            }
        }
        // Now and then a dish to the mouth: eaten when ordered and free, else thrown off.
        if (second % 3 != 0) continue;
        std::vector<SPCLV9_Food*> dishes = OnScreen();
        if (dishes.empty()) continue;
        SPCLV9_Food* dish = dishes.front();
        (Ordered(dish) && !Busy() ? served : thrown)++;
        input.PressObject(*dish->gameObject()).MoveTo(At("Mouth")).Wait(2).Release();
        PlayInput();
    }
    rt.StepSeconds(4);
    EXPECT_GT(served, 3);
    EXPECT_GT(thrown, 3);
    // Every dish is either free or on a plate again: none stays behind.
    int free = 0, onPlates = 0;
    for (const auto& set : r->foods)
        for (const auto& f : set.foods) {
            if (f->Free()) {
                ++free;
                continue;
            }
            EXPECT_TRUE(f->plate && f->plate->food.get() == f.get()) << f->gameObject()->name << " is lost";
            ++onPlates;
        }
    EXPECT_EQ(free + onPlates, 9);
    EXPECT_GE(r->CurrentEat, 3);
    // With nine plates and one menu, some wraps find nothing to place.
    EXPECT_GT(emptyWraps, 0);
}

TEST_F(SPCLV9Play, ABeltWithoutAnOrderedDishGetsOneAtTheNextWrap) {
    Module::SeedRandom(5);
    Boot();
    RegisterTestBelts();
    LoadLevel(kTwoPlates);
    SPCLV9_AllPhase* r = Restaurant();
    auto orderedOnBelt = [&] {
        for (const auto& p : r->plates)
            if (p->order != SPCLV9_OrderType::None && Ordered(p->order)) return true;
        return false;
    };
    std::map<const SPCLV9_Plate*, float> lastX;
    int checked = 0;
    for (int f = 0; f < 40 * 60; ++f) {
        const bool ordered = orderedOnBelt();
        rt.StepFrame();
        for (const auto& p : r->plates) {
            const bool wrapped = p->transform()->localPosition().x > lastX[p.get()];
            lastX[p.get()] = p->transform()->localPosition().x;
            if (!wrapped || ordered || p->order == SPCLV9_OrderType::None) continue;
            ++checked;
            EXPECT_TRUE(Ordered(p->order)) << "an unordered dish on a belt that showed none ordered";
        }
        // The ordered dishes are taken off as they come, so the belt runs short of them.
        if (f % 30 == 0)
            for (SPCLV9_Food* dish : OnScreen())
                if (Ordered(dish)) {
                    input.PressObject(*dish->gameObject()).MoveTo({-4, -6}).Release();
                    PlayInput();
                    break;
                }
    }
    EXPECT_GT(checked, 3) << "the belt showed no ordered dish at some wraps";
}

}  // namespace
