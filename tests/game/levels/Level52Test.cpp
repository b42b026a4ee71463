// "Level52", the laundry, played with the pointer: the clothes into the
// open machine, both detergents into the open drawer, drawer and door shut,
// Start; after the wash the door opened and the clean clothes carried to
// the bag slide over to the line, where each cloth hung on its peg is a
// task. The start button refuses a press while a cloth is out, the drawer
// is open or short of a detergent, or the door is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelPlay.h"
#include "engine/physics/Collider2D.h"
#include "game/core/TouchSpriteRenderer.h"
#include "support/InputScript.h"
#include "game/levels/numbered/Level52/Level52_AllPhase.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kWash = 0.5f + 0.5f + 2.0f;
const char* const kClothes[] = {"Shirt", "Sock", "Towel"};

struct Loading {
    int clothesIn = 3;
    bool blue = true, pink = true;
    bool shutDrawer = true, shutDoor = true;
};

class Level52Play : public LevelPlay {
protected:
    void Pour(const char* bottle) {
        const Vector2 spout = At(std::string(bottle) + "Spout") - At(bottle);
        DragTo(bottle, At("Drawer") - spout);
        rt.StepSeconds(0.5f + 0.25f + 0.1f);
    }
    // Everything before the start button, as far as `load` asks.
    void Load(const Loading& load) {
        Tap("Door");
        for (int i = 0; i < load.clothesIn; ++i) DragTo(kClothes[i], At("Drum"));
        Tap("Drawer");
        if (load.blue) Pour("BlueSoap");
        if (load.pink) Pour("PinkSoap");
        if (load.shutDrawer) Tap("Drawer");
        if (load.shutDoor) Tap("Door");
    }
    bool Running() { return rt.Get<Level52_Phase1_Power>("Power")->CheckMachineRun; }

    bool DoorShut() { return rt.Get<Level52_Phase1_Door>("Door")->CheckCloseDoor(); }
    Level52_Phase1_Shelf& Drawer() { return *rt.Get<Level52_Phase1_Shelf>("Drawer"); }
    bool Finished(const std::string& name) { return !rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    template <class List>
    bool Holds(const List& list, const std::string& cloth) {
        const Level52_Phase1_Cloth* c = rt.Get<Level52_Phase1_Cloth>(cloth);
        return std::any_of(list.begin(), list.end(), [c](const auto& r) { return r.get() == c; });
    }
    // The door and the drawer change over at each tap, so each is tapped
    // only while it is not as wanted and looked at again after each tap (a
    // careless hand between taps may change it over again).
    void SetDoor(bool shut) {
        for (int tries = 0; tries < 12 && DoorShut() != shut; ++tries) Tap("Door");
    }
    void SetDrawer(bool shut) {
        for (int tries = 0; tries < 12 && !Finished("Drawer") && Drawer().CheckCloseShelf() != shut; ++tries)
            Tap("Drawer");
    }
    // The winning input: load and wash, carry the clothes to the bag, hang
    // them; each thing is done again until the level shows it done.
    void WashAndHang() {
        Level52_AllPhase& laundry = *rt.Get<Level52_AllPhase>("Level52_AllPhase");
        for (const char* c : kClothes)
            for (int tries = 0; tries < 12 && Holds(laundry.touchCloths, c); ++tries) {
                SetDoor(false);
                DragTo(c, At("Drum"));
            }
        for (const char* bottle : {"BlueSoap", "PinkSoap"})
            for (int tries = 0; tries < 12 && !(bottle[0] == 'B' ? Drawer().HaveBlue : Drawer().HavePink); ++tries) {
                SetDrawer(false);
                Pour(bottle);
            }
        for (int tries = 0; tries < 12 && !Finished("Power"); ++tries) {
            SetDrawer(true);
            SetDoor(true);
            Tap("Power");
        }
        rt.StepSeconds(kWash + 0.1f);
        for (const char* c : kClothes)
            for (int tries = 0; tries < 12 && Holds(laundry.touchClothsInMachine, c); ++tries) {
                SetDoor(false);
                DragTo(c, At("Bag"));
            }
        rt.StepSeconds(1.1f);  // the line slides in
        for (const char* c : kClothes)
            for (int tries = 0; tries < 12 && !Finished(std::string("Hang") + c); ++tries)
                DragTo(std::string("Hang") + c, At(std::string("Peg") + c));
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        WashAndHang();
        EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
        EXPECT_NEAR(At("Phase1").x, 14.5f, 1e-3f);
        for (const char* c : kClothes) {
            EXPECT_FALSE(rt.Get<TouchSpriteRenderer>(std::string("Hang") + c)->enabled()) << c;
            // Hung where it was let go, to half a pixel (a mouse in the
            // window points at a pixel's centre).
            EXPECT_NEAR(At(std::string("Hang") + c).x, At(std::string("Peg") + c).x, 0.011f) << c;
        }
        EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level52, Level52Play, WinningInput);

TEST_F(Level52Play, WashedClothesIntoTheBagThenHungOnTheLineWin) {
    StartLevelWithHints("Level52");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level52");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level52Play, TheWashRunsThreeSecondsWithTheDoorHeldShut) {
    StartLevel("Level52");
    Load({});
    Tap("Power");
    EXPECT_TRUE(Running());
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(Shown("Suds"));
    EXPECT_TRUE(rt.Get<Level52_Phase1_Cloth>("Shirt")->IsClean()) << "clean after 0.5 s";
    Tap("Door");
    EXPECT_TRUE(rt.Get<Level52_Phase1_Door>("Door")->CheckCloseDoor()) << "held shut while it runs";
    rt.StepSeconds(kWash - 0.6f + 0.1f);
    EXPECT_FALSE(Running());
    const Vector2 inMachine = At("Shirt");
    DragTo("Shirt", At("Bag"));
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Shirt").x, inMachine.x, 1e-3f) << "clean clothes ignore touches while the door is shut";
    Tap("Door");
    DragTo("Shirt", {0, -3});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Shirt").x, inMachine.x, 1e-3f) << "dropped short of the bag, back to its place in the drum";
}

// A clean cloth let go short of the bag goes back into the drum behind the
// door: shut again, the door takes a press over it and opens once more.
TEST_F(Level52Play, AClothLetGoShortOfTheBagStaysBehindTheShutDoor) {
    StartLevel("Level52");
    Load({});
    Tap("Power");
    rt.StepSeconds(kWash + 0.1f);
    Tap("Door");
    DragTo("Shirt", {0, -3});
    rt.StepSeconds(0.3f);
    Tap("Door");
    ASSERT_TRUE(DoorShut());
    ASSERT_TRUE(Object("Shirt")->GetComponent<eng::Collider2D>()->OverlapPoint(eng::test::InputScript::PointOn(*Object("Door"))))
        << "the press below is over the cloth";
    Tap("Door");
    EXPECT_FALSE(DoorShut()) << "the door opens at a press on it";
    for (const char* c : kClothes) DragTo(c, At("Bag"));
    rt.StepSeconds(1.1f);
    for (const char* c : kClothes) DragTo(std::string("Hang") + c, At(std::string("Peg") + c));
    EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
}

TEST_F(Level52Play, TheStartButtonRefusesAnUnreadyMachine) {
    struct Case {
        const char* what;
        Loading load;
    };
    const Case cases[] = {
        {"a cloth still out", {.clothesIn = 2}},
        {"the drawer open", {.shutDrawer = false}},
        {"the drawer short of the pink detergent", {.pink = false}},
        {"the door open", {.shutDoor = false}},
    };
    for (const Case& c : cases) {
        StartLevel("Level52");
        Load(c.load);
        Tap("Power");
        EXPECT_FALSE(Running()) << c.what;
        EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Power")->enabled()) << c.what;
    }
    // With one detergent the drawer shuts and stays usable.
    StartLevel("Level52");
    Load({.pink = false});
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Drawer")->enabled());
    Tap("Drawer");
    Pour("PinkSoap");
    Tap("Drawer");
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Drawer")->enabled()) << "shut with both: finished";
}

}  // namespace
