// Level 194 played by pointer: the plug into the drain and the tap turned
// fill the sink; each dish is taken out wet, scrubbed on the counter,
// rinsed in the sink and put away in its open cabinet; the trash into the
// bin; the plug drains the sink; both cabinets shut win the level.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr Vector2 kDrain{-1.142f, -3.75f};
constexpr Vector2 kInSink{-1.6f, -3.2f};
constexpr Vector2 kOutOfSink{3.0f, -1.2f};
constexpr Vector2 kSinkBin{-0.052f, -6.44f};
const char* const kDishes[] = {"Cup", "Plate1", "Plate2"};
// Where each dish is rinsed: apart, so that none lies on another.
const Vector2 kRinse[] = {{-2.6f, -2.9f}, {0, -3.6f}, kInSink};
const char* const kSinkTrash[] = {"Peel", "Crumbs"};

class Level194Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level194"); }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    bool TouchOn(const std::string& name) const {
        return Object(name)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    // The dish's state: the last of its overlays that is on.
    std::string State(const std::string& dish) const {
        for (const char* s : {"Clean", "Soapy", "Wet"})
            if (Object(dish + s)->GetComponent<eng::SpriteRenderer>()->enabled()) return s;
        return "Dirty";
    }
    bool Won() const { return !IsGamePlay() && PendingGame(); }

    void FillTheSink() {
        DragTo("Plug", kDrain);
        rt.StepSeconds(0.3f);
        Tap("Knob");
        rt.StepSeconds(2.0f);  // the faucet turns, the water rises
    }
    void Scrub(const char* dish) {
        const Vector2 at = At(dish);
        DragAlong("Sponge", {at, at + Vector2{0.2f, 0}, at, at + Vector2{-0.2f, 0}}, 4);
        rt.StepSeconds(0.6f);
    }
    // One move that takes the dish on toward clean, as its state asks: a
    // dirty one into the sink, a wet one out of it and then scrubbed on the
    // counter, a soapy one rinsed at `rinseAt`. False once it is clean, or
    // while something that cannot be moved yet lies over it.
    bool WashStep(const char* dish, Vector2 rinseAt) {
        const std::string state = State(dish);
        if (state == "Clean") return false;
        if (state == "Wet" && !TouchOn(dish)) {  // set aside on the counter
            Scrub(dish);
            return true;
        }
        if (!Uncover(dish)) return false;
        if (state == "Wet") {
            DragTo(dish, kOutOfSink);
            rt.StepSeconds(0.3f);
        } else {
            DragTo(dish, state == "Dirty" ? kInSink : rinseAt);
            rt.StepSeconds(0.6f);
        }
        return true;
    }
    // Each dish rinsed at its point of `rinse` (by default apart). A dish
    // held back under another has its turn again once that one is away.
    void WashTheDishes(const std::vector<Vector2>& rinse = {std::begin(kRinse), std::end(kRinse)}) {
        for (int round = 0; round < 3; ++round)
            for (size_t i = 0; i < std::size(kDishes); ++i)
                for (int moves = 0; moves < 8 && WashStep(kDishes[i], rinse[i]); ++moves) {
                }
        for (const char* d : kDishes) EXPECT_TRUE(State(d) == "Clean" || !TouchOn(d)) << d << " washed";
    }
    // Whatever lies over the dish taken off it, as a player clears a pile:
    // trash into the bin, a clean dish away into its cabinet. False while
    // something else still covers it.
    bool Uncover(const char* dish) {
        for (int tries = 0; tries < 3 && !OnTop(dish); ++tries) {
            const eng::Collider2D* c = eng::Physics2D::OverlapPoint(At(dish), eng::LayerMask::kDefaultRaycastLayers);
            if (!c) return false;
            const std::string over = c->gameObject()->name;
            if (over == "Peel" || over == "Crumbs") {
                DragTo(over, kSinkBin);
                rt.StepSeconds(0.5f);
            } else if (IsDish(over) && State(over) == "Clean") {
                PutAwayOne(over);
            } else {
                return false;
            }
        }
        return OnTop(dish);
    }
    static bool IsDish(const std::string& name) {
        return std::find(std::begin(kDishes), std::end(kDishes), name) != std::end(kDishes);
    }
    // Each cabinet still shut is opened (again, if a press shut it meanwhile).
    void OpenTheCabinets() {
        for (const char* c : {"CabinetTopClosed", "CabinetBotClosed"})
            if (Shown(c)) Tap(c);
    }
    // Whether a press on the dish's middle takes that dish, not one lying
    // over it.
    bool OnTop(const std::string& dish) const {
        const eng::Collider2D* c = eng::Physics2D::OverlapPoint(At(dish), eng::LayerMask::kDefaultRaycastLayers);
        return c && c->gameObject() == Object(dish);
    }
    void PutAwayOne(const std::string& dish) {
        OpenTheCabinets();
        DragTo(dish, At("Takes" + dish + "Clean"));
        rt.StepSeconds(0.3f);
    }
    // Each dish into its cabinet, the one lying on top first, as a player
    // takes them off a pile.
    void PutAway() {
        for (size_t round = 0; round < 2 * std::size(kDishes); ++round)
            for (const char* d : kDishes)
                if (TouchOn(d) && State(d) == "Clean" && Uncover(d)) PutAwayOne(d);
    }
    void Drain() {
        if (TouchOn("Plug")) Tap("Plug");
        rt.StepSeconds(1.3f);
    }
    // Each piece of trash still out into the bin.
    void BinTheTrash() {
        for (int round = 0; round < 3; ++round)
            for (const char* t : kSinkTrash)
                if (TouchOn(t)) {
                    DragTo(t, kSinkBin);
                    rt.StepSeconds(0.5f);
                }
    }
    // Each cabinet still open is shut (again, if a press opened it meanwhile).
    void CloseTheCabinets() {
        for (int round = 0; round < 4; ++round) {
            bool pressed = false;
            for (const char* c : {"CabinetTopOpen", "CabinetBotOpen"})
                if (Shown(c) && !level()->IsWon()) {
                    Tap(c);
                    pressed = true;
                }
            if (!pressed) return;
        }
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        FillTheSink();
        WashTheDishes();
        OpenTheCabinets();
        KeepPicture("level194_open");
        PutAway();
        for (const char* d : kDishes) EXPECT_FALSE(TouchOn(d)) << d << " put away";
        Drain();
        BinTheTrash();
        CloseTheCabinets();
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level194, Level194Play, WinningInput);

TEST_F(Level194Play, WashingAndPuttingAwayTheDishesWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level194");
    EXPECT_TRUE(WinPopupOpens(4));
}

// A dish rinsed over another lies on top of it: it is taken first, and the
// one under it is free to take after.
TEST_F(Level194Play, ADishRinsedOverAnotherIsPutAwayFirstAndTheOneUnderItAfter) {
    FillTheSink();
    WashTheDishes({kRinse[0], kRinse[1], kRinse[1] + Vector2{0.2f, 0.5f}});
    ASSERT_EQ(State("Plate2"), "Clean");
    EXPECT_FALSE(OnTop("Plate1")) << "the second plate covers the first";
    OpenTheCabinets();
    PutAway();
    for (const char* d : kDishes) EXPECT_FALSE(TouchOn(d)) << d << " put away";
    Drain();
    BinTheTrash();
    CloseTheCabinets();
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
}

// Things let go over a cabinet, shut or open, or over the tap lie in front
// of it, in sight, where a finger takes them again: the trash still goes
// into the bin, the plug into the drain, and the level is won.
struct LetGoOver {
    const char* name;
    const char* thing;
    const char* under;  // a cabinet is pressed open first when it names an open one
};
class Level194LetGoOver : public Level194Play, public ::testing::WithParamInterface<LetGoOver> {};

TEST_P(Level194LetGoOver, StayInFrontWhereTheyAreTakenAgain) {
    const LetGoOver c = GetParam();
    const std::string under = c.under;
    if (under.ends_with("Open")) Tap(under.substr(0, under.size() - 4) + "Closed");
    const Vector2 over = At(under) + Vector2{0.2f, 0.1f};
    DragTo(c.thing, over);
    rt.StepSeconds(0.3f);
    ASSERT_NEAR(At(c.thing).x, over.x, 0.05f) << "it lies where it was let go";
    EXPECT_TRUE(OnTop(c.thing)) << "a press there takes it, not what lies under it";
    EXPECT_GT(Object(c.thing)->GetComponent<eng::SpriteRenderer>()->sortingOrder(),
              Object(under)->GetComponent<eng::SpriteRenderer>()->sortingOrder())
        << "it is drawn in front";
    EXPECT_TRUE(Shown(under)) << "what lies under it was not pressed";
    KeepPicture("level194_over_" + under);
    BinTheTrash();  // taken again from where it lies
    FillTheSink();
    WashTheDishes();
    OpenTheCabinets();
    PutAway();
    Drain();
    CloseTheCabinets();
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
}

INSTANTIATE_TEST_SUITE_P(Sink, Level194LetGoOver,
                         ::testing::Values(LetGoOver{"CrumbsOverTheShutLowerCabinet", "Crumbs", "CabinetBotClosed"},
                                           LetGoOver{"PeelOverTheOpenUpperCabinet", "Peel", "CabinetTopOpen"},
                                           LetGoOver{"PlugOverTheShutUpperCabinet", "Plug", "CabinetTopClosed"},
                                           LetGoOver{"CrumbsOverTheTap", "Crumbs", "Knob"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level194Play, TheKnobBeforeThePlugIsAngryAndStaysPressable) {
    Tap("Knob");
    rt.StepSeconds(1.5f);
    EXPECT_TRUE(Angry());
    EXPECT_TRUE(TouchOn("Knob"));
    EXPECT_EQ(State("Cup"), "Dirty") << "no water";
    rt.StepSeconds(EmojiControl::kGuardSeconds);
    FillTheSink();
    EXPECT_FALSE(Angry());
    EXPECT_FALSE(TouchOn("Knob"));
}

TEST_F(Level194Play, DishesInTheSinkWhenTheFaucetFinishesTurnWet) {
    FillTheSink();
    EXPECT_EQ(State("Cup"), "Wet");
    EXPECT_EQ(State("Plate1"), "Wet");
    EXPECT_EQ(State("Plate2"), "Dirty") << "it lies beside the sink";
}

TEST_F(Level194Play, ACleanDishAtItsPlaceInAShutCabinetSlidesBackAngry) {
    FillTheSink();
    WashTheDishes();
    const Vector2 inSink = At("Cup");
    Tap("CabinetTopClosed");
    const Vector2 place = At("TakesCupClean");
    Tap("CabinetTopOpen");
    DragTo("Cup", place);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Angry());
    EXPECT_TRUE(TouchOn("Cup"));
    EXPECT_NEAR(At("Cup").x, inSink.x, 1e-3f);
    EXPECT_NEAR(At("Cup").y, inSink.y, 1e-3f);
}

// The win comes with the last of: the sink drained, the last trash in the
// bin, a cabinet shut; never before.
enum Step { kDrained, kTrashed, kShut };
class Level194Orders : public Level194Play, public ::testing::WithParamInterface<std::vector<Step>> {};

TEST_P(Level194Orders, WinAtTheLastOfDrainTrashAndCabinets) {
    FillTheSink();
    WashTheDishes();
    OpenTheCabinets();
    PutAway();
    const std::vector<Step> order = GetParam();
    for (size_t i = 0; i < order.size(); ++i) {
        switch (order[i]) {
            case kDrained: Drain(); break;
            case kTrashed: BinTheTrash(); break;
            case kShut: CloseTheCabinets(); break;
        }
        rt.StepSeconds(0.2f);
        EXPECT_EQ(Won(), i + 1 == order.size()) << "after step " << i;
    }
}

std::string OrderName(const ::testing::TestParamInfo<std::vector<Step>>& info) {
    static const char* const names[] = {"Drained", "Trashed", "Shut"};
    std::string s;
    for (Step st : info.param) s += names[st];
    return s;
}

const std::vector<Step> kOrders[] = {
    {kShut, kTrashed, kDrained},
    {kDrained, kShut, kTrashed},
    {kTrashed, kDrained, kShut},
};
INSTANTIATE_TEST_SUITE_P(Orders, Level194Orders, ::testing::ValuesIn(kOrders), OrderName);

}  // namespace
