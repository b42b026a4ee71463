// The time running out in the middle of a level's play, then a revive by
// ad: the move that finishes a screen, released in the last frame before
// the time-out or still held when the time runs out, moves the level on,
// and the level is won after the revive. Played with the pointer and the
// clock only; each level gets a short full time through the remote time
// table, as a tuned level would, so the clock runs out within the test.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/core/UIButton.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_OutOfTime.h"

namespace {

constexpr int kFullTime = 20;
constexpr int kTick = 60;  // frames between two seconds of the countdown

class ReviveMidLevel : public levels_test::LevelPlay {
public:
    // What the table's moves use.
    using LevelFixture::DragOnto;
    using LevelFixture::input;
    using LevelFixture::PlayInput;
    using LevelFixture::rt;
    using LevelFixture::Tap;
    using LevelPlay::At;

protected:
    // Boots and enters the level with `seconds` of full time; every rewarded
    // ad the player asks for rewards.
    void EnterWithTime(const char* scene, int number, int seconds) {
        Boot();
        GameManager::Instance->TimeGamePlay.TimeGame = {TimeData{number, seconds, 0}};
        LevelHold::requester = [](auto, LevelHold::Answer answer) { answer(true); };
        LoadLevel(scene);
    }
    Popup_OutOfTime* OutOfTimeShown() const {
        auto* popup = DialogManager::Instance->GetDialog<Popup_OutOfTime>();
        return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
    }
    // The clock runs until one second is left: the countdown has just ticked.
    ::testing::AssertionResult RunDownToTheLastSecond() {
        if (!rt.StepUntil([&] { return level()->GetCurrentTimePlay() <= 1; }, kTick * kFullTime))
            return ::testing::AssertionFailure() << "the countdown never reached its last second";
        if (!IsGamePlay()) return ::testing::AssertionFailure() << "the level ended early";
        return ::testing::AssertionSuccess();
    }
    // "Time's up!" comes; the player revives by ad and play goes on.
    ::testing::AssertionResult ReviveByAd() {
        if (!rt.StepUntil([&] { return OutOfTimeShown() != nullptr; }, 2 * kTick))
            return ::testing::AssertionFailure() << "no out-of-time popup";
        rt.StepFrame();  // its buttons are bound on its first frame
        input.PressScreen(levels_test::UiCentre(OutOfTimeShown()->btnAds.get())).Release();
        PlayInput();
        if (!rt.StepUntil([&] { return IsGamePlay(); }, kTick))
            return ::testing::AssertionFailure() << "no revive: " << OpenItems();
        return ::testing::AssertionSuccess();
    }
    // Presses `object`, brings it onto `target` and holds it there; `frames`
    // frames after the press the finger lifts.
    void PressOntoAndReleaseAfter(const char* object, const char* target, int frames) {
        input.PressObject(object).MoveTo(At(target)).Wait(frames - 3).Release();
        PlayInput();
    }
};

using Moves = std::function<void(ReviveMidLevel&)>;

struct ReviveCase {
    const char* scene;
    int number;
    Moves before;           // the play up to the screen's last move
    const char* object;     // the last move: this object onto the target
    const char* target;     // (itself for a tap)
    const char* screens;    // what slides: at x = inView the next screen is in view
    float inView;
    Moves after;            // the rest of the level
    float winWithin;        // seconds after the rest
};
inline void PrintTo(const ReviveCase& c, std::ostream* os) { *os << c.scene; }

enum class LastMove { ReleasedInTheLastFrame, HeldAsTheTimeRunsOut };

class ReviveAfterTheTimeOut : public ReviveMidLevel,
                              public ::testing::WithParamInterface<std::tuple<ReviveCase, LastMove>> {};

TEST_P(ReviveAfterTheTimeOut, TheScreensLastMoveCountsAndTheLevelIsWon) {
    const auto& [c, timing] = GetParam();
    EnterWithTime(c.scene, c.number, kFullTime);
    c.before(*this);
    ASSERT_TRUE(RunDownToTheLastSecond());
    if (timing == LastMove::ReleasedInTheLastFrame) {
        // The finger lifts in the frame before the last tick.
        PressOntoAndReleaseAfter(c.object, c.target, kTick - 1);
        ASSERT_TRUE(IsGamePlay()) << "released before the time ran out";
        ASSERT_TRUE(rt.StepUntil([&] { return !IsGamePlay(); }, 3)) << "the time runs out right after";
    } else {
        PressOntoAndReleaseAfter(c.object, c.target, kTick + 30);
        ASSERT_FALSE(IsGamePlay()) << "the time ran out while the finger was down";
    }
    ASSERT_TRUE(ReviveByAd());
    // The screen the last move finished gives way to the next one (the
    // player's objects can be reached off screen, so this is the check).
    EXPECT_TRUE(rt.StepUntil([&] { return std::fabs(At(c.screens).x - c.inView) < 1e-3f; }, 4 * kTick))
        << "the next screen never came: " << c.screens << " at x = " << At(c.screens).x;
    c.after(*this);
    EXPECT_TRUE(PlayUntilWon(c.winWithin));
}

void Stack(ReviveMidLevel& t, const char* layer) {
    t.DragOnto(layer, std::string("Stack") + layer);
    t.rt.StepSeconds(1.1f);
}

// The multi-screen levels, each up to the move that finishes a screen.
const ReviveCase kLevels[] = {
    {"Level2", 2,
     [](ReviveMidLevel& t) {
         t.DragOnto("Bread1", "Toast1");
         t.DragOnto("Bread2", "Toast2");
         t.rt.StepSeconds(1.5f);
         for (const char* n : {"1", "2"}) {
             t.DragOnto(std::string("Toast") + n, std::string("PlateToast") + n);
             t.rt.StepSeconds(0.25f);
         }
         t.rt.StepSeconds(2.1f);
         for (const char* layer : {"Salad", "Meat", "Cheese", "Tomato", "Mayonnaise"}) Stack(t, layer);
     },
     "TopBread", "StackTopBread", "Phase3", 0,
     [](ReviveMidLevel& t) {
         t.DragOnto("Sandwich", "BoxSandwich");
         t.rt.StepSeconds(1.3f);
         for (const char* n : {"Carrot", "Broccoli", "Cucumber"}) t.DragOnto(n, std::string("Box") + n);
         t.rt.StepSeconds(1.3f);
         t.DragOnto("Lid", "BoxLid");
     },
     4},
    {"Level11", 11,
     [](ReviveMidLevel& t) {
         t.DragOnto("WaterCup1", "KettleTop");
         t.DragOnto("WaterCup2", "KettleTop");
         t.DragOnto("Plug", "Socket");
         t.rt.StepSeconds(3.5f);
     },
     "Switch", "Switch", "Phases", -14.5f,
     [](ReviveMidLevel& t) {
         t.Tap("Lid");
         t.DragOnto("SoupPack", "CupMouth");
         t.rt.StepSeconds(1.1f);
         t.DragOnto("HotKettle", "CupMouth");
         t.rt.StepSeconds(4.4f);  // the pour, and the kettle's touch goes off
         t.DragOnto("VegPack", "CupMouth");
         t.rt.StepSeconds(1.6f);
         t.DragOnto("Egg", "EggSpot");
     },
     2},
    {"Level12", 12,
     [](ReviveMidLevel& t) {
         t.input.PressObject("Carpet").MoveTo(t.At("CarpetSpot")).Wait(20).ReleaseAt(t.At("CarpetSpot"));
         t.PlayInput();
         t.DragOnto("Key", "Lock");
         t.rt.StepSeconds(0.5f);
     },
     "Door", "Door", "Phases", -14.5f,
     [](ReviveMidLevel& t) {
         for (const char* pet : {"Dog", "Cat", "Duck"}) t.DragOnto(pet, std::string(pet) + "Spot");
     },
     1},
};

INSTANTIATE_TEST_SUITE_P(
    Levels, ReviveAfterTheTimeOut,
    ::testing::Combine(::testing::ValuesIn(kLevels),
                       ::testing::Values(LastMove::ReleasedInTheLastFrame, LastMove::HeldAsTheTimeRunsOut)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).scene) +
               (std::get<1>(info.param) == LastMove::ReleasedInTheLastFrame ? "ReleasedInTheLastFrame"
                                                                            : "HeldAsTheTimeRunsOut");
    });

// A slice held away from the toaster when the time runs out lets go: it
// glides home and its ghost target goes, instead of hanging mid-drag
// through the revive; afterwards it is played as before.
TEST_F(ReviveMidLevel, AnItemHeldWhenTheTimeRunsOutGoesHomeAndPlaysOnAfterTheRevive) {
    EnterWithTime("Level2", 2, 3);
    const eng::Vector2 home = At("Bread1");
    input.PressObject("Bread1").MoveTo({0, -1}).Wait(3 * kTick);
    PlayInput();
    ASSERT_FALSE(IsGamePlay()) << "the time ran out while the slice was held";
    EXPECT_FALSE(Shown("Toast1")) << "no ghost target";
    EXPECT_NEAR(At("Bread1").x, home.x, 1e-3f) << "back where it started";
    EXPECT_NEAR(At("Bread1").y, home.y, 1e-3f);
    input.Release();
    PlayInput();

    ASSERT_TRUE(ReviveByAd());
    EXPECT_FALSE(Shown("Toast1"));
    EXPECT_NEAR(At("Bread1").x, home.x, 1e-3f) << "the lift of the finger did not move it";
    DragOnto("Bread1", "Toast1");
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("Bread1")) << "it goes into the toaster as before";
}

}  // namespace
