// Level 194 played by pointer: the plug into the drain and the tap turned
// fill the sink; each dish is taken out wet, scrubbed on the counter,
// rinsed in the sink and put away in its open cabinet; the trash into the
// bin; the plug drains the sink; both cabinets shut win the level.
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
    // Each dish rinsed at its point of `rinse` (by default apart).
    void WashTheDishes(const std::vector<Vector2>& rinse = {std::begin(kRinse), std::end(kRinse)}) {
        DragTo("Plate2", kInSink);
        rt.StepSeconds(0.6f);
        for (size_t i = 0; i < std::size(kDishes); ++i) {
            const char* d = kDishes[i];
            SCOPED_TRACE(d);
            EXPECT_EQ(State(d), "Wet");
            DragTo(d, kOutOfSink);
            rt.StepSeconds(0.3f);
            EXPECT_FALSE(TouchOn(d)) << "set aside on the counter";
            Scrub(d);
            EXPECT_EQ(State(d), "Soapy");
            DragTo(d, rinse[i]);
            rt.StepSeconds(0.6f);
            EXPECT_EQ(State(d), "Clean");
        }
    }
    void OpenTheCabinets() {
        Tap("CabinetTopClosed");
        Tap("CabinetBotClosed");
    }
    // Whether a press on the dish's middle takes that dish, not one lying
    // over it.
    bool OnTop(const char* dish) const {
        const eng::Collider2D* c = eng::Physics2D::OverlapPoint(At(dish), eng::LayerMask::kDefaultRaycastLayers);
        return c && c->gameObject() == Object(dish);
    }
    // Each dish into its cabinet, the one lying on top first, as a player
    // takes them off a pile.
    void PutAway() {
        for (size_t round = 0; round < std::size(kDishes); ++round)
            for (const char* d : kDishes)
                if (TouchOn(d) && OnTop(d)) {
                    DragTo(d, At(std::string("Takes") + d + "Clean"));
                    rt.StepSeconds(0.3f);
                }
    }
    void Drain() {
        Tap("Plug");
        rt.StepSeconds(1.3f);
    }
    void BinTheTrash() {
        for (const char* t : kSinkTrash) {
            DragTo(t, kSinkBin);
            rt.StepSeconds(0.5f);
        }
    }
    void CloseTheCabinets() {
        Tap("CabinetTopOpen");
        Tap("CabinetBotOpen");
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
