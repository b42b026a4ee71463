// The touch items in play, as one scripted walk through a scene whose items
// wake and gate one another: each step is a tap and what it must leave.
#include <gtest/gtest.h>

#include <set>

#include "ToolkitFixture.h"
#include "game/core/EmojiControl.h"

namespace toolkit_test {
namespace {

class TouchItems : public ToolkitFixture {
protected:
    std::set<std::string> OpenTasks() const {
        std::set<std::string> open;
        for (const auto& t : level()->itemGames)
            if (t) open.insert(t->name());
        return open;
    }
};

struct Step {
    const char* tap;
    std::set<std::string> done;  // tasks finished by this tap
    bool penalty;
    std::set<std::string> touchesOn;  // bridges that must be on afterwards
    std::set<std::string> touchesOff;
};

TEST_F(TouchItems, EachTapFinishesWakesOrIsRefusedAsItsItemSays) {
    StartLevel(kTouchScene);
    const std::vector<Step> steps{
        // The gate waits for the lever: a tap is refused with the penalty.
        {"Gate", {}, true, {"Gate", "Lever"}, {"Door", "Coin"}},
        // The lever wakes the door.
        {"Lever", {"Lever"}, false, {"Door", "Gate"}, {"Lever"}},
        // The door waits for the gate, silently.
        {"Door", {}, false, {"Door"}, {}},
        {"Gate", {"Gate"}, false, {"Door"}, {"Gate"}},
        // The chest waits for the door, silently.
        {"Chest", {}, false, {"Chest"}, {"Coin"}},
        {"Door", {"Door"}, false, {"Chest"}, {"Door"}},
        {"Chest", {"Chest"}, false, {"Coin"}, {"Chest"}},
        {"Coin", {"Coin"}, false, {}, {"Coin"}},
        {"Tap", {"Tap"}, false, {}, {"Tap"}},
        {"TapKeep", {"TapKeep"}, false, {}, {"TapKeep"}},
        {"Bulb", {"Bulb"}, false, {}, {"Bulb"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("tap on ") + s.tap);
        const std::set<std::string> before = OpenTasks();
        Tap(s.tap);
        std::set<std::string> finished;
        for (const std::string& t : before)
            if (!OpenTasks().count(t)) finished.insert(t);
        EXPECT_EQ(finished, s.done);
        EXPECT_EQ(EmojiControl::Instance->IsAngry, s.penalty);
        for (const std::string& t : s.touchesOn) EXPECT_TRUE(TouchOn(t)) << t << " takes taps";
        for (const std::string& t : s.touchesOff) EXPECT_FALSE(TouchOn(t)) << t << " takes no taps";
        Seconds(2.5f);  // the face forgets
    }
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(TouchItems, WhatEachTapShowsHidesAndFires) {
    StartLevel(kTouchScene);
    Tap("Tap");
    EXPECT_FALSE(Visible("Tap")) << "a plain tap item goes away";
    Tap("TapKeep");
    EXPECT_TRUE(Visible("TapKeep")) << "kept in sight";
    Tap("TapKeep");
    EXPECT_FALSE(IsOpen("TapKeep"));

    Tap("Bulb");
    EXPECT_TRUE(Visible("Light"));
    EXPECT_FALSE(Visible("Dark"));
    EXPECT_EQ(Recorded().bulbEvents, 1);

    Tap("Gate");
    Tap("Gate");
    EXPECT_EQ(Recorded().gateEvents, 0) << "refused taps fire nothing";
    Tap("Lever");
    EXPECT_EQ(Recorded().leverClicks, 1);
    Tap("Gate");
    EXPECT_EQ(Recorded().gateEvents, 1);
    Tap("Door");
    EXPECT_TRUE(Visible("DoorOpen"));
    Tap("Chest");
    EXPECT_TRUE(Visible("ChestOpen"));
    EXPECT_EQ(Recorded().chestEvents, 1);
    EXPECT_TRUE(Recorded().chestDoneBeforeEvent) << "done is reported before eventDone runs";
    Tap("Chest");
    EXPECT_EQ(Recorded().chestEvents, 1) << "a finished item takes no more taps";
}

}  // namespace
}  // namespace toolkit_test
