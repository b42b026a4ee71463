// Level 191 played by pointer: both doors open and the trash binned bring
// the spray and the towel; the inside is foamed and wiped, both doors shut,
// the front foamed and wiped, both doors open again; then things are put
// away over five screens and the level is won a second after the last.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level191/Level191_AllPhase.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;
using State = Level191_State;

constexpr Vector2 kBin{0, -5.368f};
constexpr Vector2 kNozzle{-0.9f, 1.04f};
constexpr Vector2 kFoamInside{4.6f, 4.6f}, kFoamOutside{5.0f, 5.0f};
constexpr Vector2 kHeld{0, 1.5f};  // things ride this far above the finger

class Level191Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level191");
        rt.StepSeconds(1.3f);  // the foam surfaces are readied
    }
    State Now() const { return Level191_AllPhase::Instance->state; }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    bool TouchOn(const std::string& name) const {
        return Object(name)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    void Press(const char* door) {
        Tap(door);
        rt.StepSeconds(0.1f);
    }
    void OpenBoth() { TurnDoors("DoorClose"); }
    void CloseBoth() { TurnDoors("DoorOpen"); }
    // Presses each door still showing `side` (DoorClose: shut, DoorOpen:
    // open) until neither does: a door pressed in between, out of turn,
    // shows the other way and is pressed again.
    void TurnDoors(const std::string& side) {
        for (int round = 0; round < 6; ++round) {
            bool pressed = false;
            for (const char* n : {"1", "2"})
                if (Shown(side + n)) {
                    Press((side + n).c_str());
                    pressed = true;
                }
            if (!pressed) return;
        }
    }
    void Bin(const char* trash) {
        DragTo(trash, kBin);
        rt.StepSeconds(0.3f);
    }
    void Work(const char* tool, const char* card, Vector2 size, Vector2 tip, float share = 1) {
        auto path = Rows(At(card), size, 1.0f, 1.0f, {.marginY = 0.3f, .tip = tip});
        path.resize(static_cast<size_t>(path.size() * share));
        DragAlong(tool, path, 6);
        rt.StepSeconds(0.3f);
    }
    void Clean(const char* card, Vector2 size) {
        Work("Spray", card, size, kNozzle);
        Work("Towel", card, size, {0, 0});
    }
    // A thing let go with itself at `to`.
    void PutAt(const std::string& thing, Vector2 to) {
        DragAlong(thing, {to - kHeld, to - kHeld}, 15);
        rt.StepSeconds(0.3f);
    }
    void Put(const std::string& thing) { PutAt(thing, At("Takes" + thing)); }
    void NextScreen() { rt.StepSeconds(2.1f); }

    void CleanTheCabinet() {
        OpenBoth();
        Bin("Can");
        Bin("Peel");
        OpenBoth();  // a door shut again meanwhile holds the cleaning back
        rt.StepSeconds(1.0f);  // the spray and the towel come in
        Work("Spray", "FoamInside", kFoamInside, kNozzle);
        KeepPicture("level191_foamed");
        Work("Towel", "FoamInside", kFoamInside, {0, 0});
        CloseBoth();
        Clean("FoamOutside", kFoamOutside);
        OpenBoth();
        rt.StepSeconds(1.1f);  // the basket comes in
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(1.3f);
        CleanTheCabinet();
        EXPECT_EQ(Now(), State::Sort_Order_1);
        EXPECT_NEAR(At("CleanAsset").x, 14.5f, 1e-3f) << "the tools left";
        KeepPicture("level191_basket");
        for (const char* t : {"Towels", "Soap", "Bottle"}) Put(t);
        CloseBoth();
        NextScreen();
        for (const char* t : {"BookRed", "BookBlue"}) Put(t);
        NextScreen();
        for (const char* t : {"Spoon", "Fork"}) Put(t);
        NextScreen();
        KeepPicture("level191_racks");
        // The racks take their dishes in the order they come.
        for (const char* t : {"Cup2", "Plate1", "Cup1", "Plate2"})
            PutAt(t, At(std::string(t).starts_with("Cup") ? "RackCups" : "RackPlates"));
        EXPECT_NEAR(At("Cup2").x, -2.7f, 1e-3f) << "the first cup placed takes the first place";
        EXPECT_NEAR(At("Cup1").x, -1.3f, 1e-3f);
        NextScreen();
        for (const char* t : {"Shoes", "Boots"}) Put(t);
        EXPECT_TRUE(PlayUntilWon(1.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level191, Level191Play, WinningInput);

TEST_F(Level191Play, CleaningTheCabinetAndPuttingEverythingAwayWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(6));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level191");
    EXPECT_EQ(level()->Phase, 5) << "one advance on entering each sorting screen";
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level191Play, TheCleaningFollowsTheDoorsTheTrashTheSprayAndTheTowel) {
    Press("DoorClose1");
    Bin("Can");
    DragTo("Peel", kBin);
    rt.StepSeconds(0.1f);
    EXPECT_EQ(Now(), State::Clean_Rac) << "the trash is still on its way into the bin";
    rt.StepSeconds(0.2f);
    EXPECT_EQ(Now(), State::Clean_Rac) << "a door is still shut";
    EXPECT_EQ(level()->Phase, 0);
    Press("DoorClose2");
    EXPECT_EQ(Now(), State::Clean_Inside_Cabinet);
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(At("Trash").x, 14.5f, 1e-3f);
    EXPECT_NEAR(At("CleanAsset").x, 0, 1e-3f);
    for (const char* d : {"DoorOpen1", "DoorOpen2"}) EXPECT_FALSE(TouchOn(d)) << d;

    // The towel has nothing to wipe yet; half a spray leaves the step open.
    Work("Towel", "FoamInside", kFoamInside, {0, 0});
    EXPECT_TRUE(Angry());
    Work("Spray", "FoamInside", kFoamInside, kNozzle, 0.5f);
    EXPECT_GT(Rubbed("FoamInside"), 0.05f);
    EXPECT_TRUE(Shown("DirtInside")) << "still waiting for the towel";
    Work("Spray", "FoamInside", kFoamInside, kNozzle);
    EXPECT_FALSE(Shown("DirtInside"));
    EXPECT_NEAR(Rubbed("FoamInside"), 0, 1e-4f) << "foam all over for the towel";
    EXPECT_FALSE(TouchOn("DoorOpen1"));
    Work("Towel", "FoamInside", kFoamInside, {0, 0});
    EXPECT_FALSE(Shown("FoamInsideLayer"));
    for (const char* d : {"DoorOpen1", "DoorOpen2"}) EXPECT_TRUE(TouchOn(d)) << d;

    Press("DoorOpen1");
    EXPECT_EQ(Now(), State::Clean_Inside_Cabinet) << "one door shut does nothing";
    Press("DoorOpen2");
    EXPECT_EQ(Now(), State::Clean_Outside_Cabinet);
    EXPECT_FALSE(TouchOn("DoorClose1"));
}

TEST_F(Level191Play, OnScreenOneTheDoorsWaitForTheLastThing) {
    CleanTheCabinet();
    EXPECT_EQ(level()->Phase, 1);
    EXPECT_TRUE(Shown("Shadow"));
    EXPECT_FALSE(TouchOn("DoorOpen1"));
    Put("Towels");
    Put("Soap");
    EXPECT_FALSE(TouchOn("DoorOpen1"));
    // A miss stays where it fell, in front of the one before.
    PutAt("Bottle", {-3.0f, -1.0f});
    const float z1 = Object("Bottle")->transform()->position().z;
    PutAt("Bottle", {3.0f, -1.0f});
    EXPECT_LT(Object("Bottle")->transform()->position().z, z1);
    EXPECT_NEAR(At("Bottle").x, 3.0f, 0.01f) << "it stays where it fell";
    Put("Bottle");
    EXPECT_TRUE(TouchOn("DoorOpen1"));
    CloseBoth();
    EXPECT_EQ(Now(), State::Sort_Order_2);
    NextScreen();
    EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
    EXPECT_FALSE(Shown("Phase1"));
}

// A door opened again between the two shuttings holds screen 2 back until
// it is shut again; the doors show what is still to do.
TEST_F(Level191Play, ADoorOpenedAgainOnScreenOneHoldsScreenTwoUntilItIsShut) {
    CleanTheCabinet();
    for (const char* t : {"Towels", "Soap", "Bottle"}) Put(t);
    Press("DoorOpen1");
    Press("DoorClose1");
    Press("DoorOpen2");
    EXPECT_EQ(Now(), State::Sort_Order_1) << "door 1 stands open";
    EXPECT_TRUE(Shown("DoorOpen1"));
    Press("DoorOpen1");
    EXPECT_EQ(Now(), State::Sort_Order_2);
    NextScreen();
    EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
}

// Edges of the bin box and of a slot box count as inside; just past them
// does not.
struct Edge {
    const char* what;
    Vector2 at;
    bool inside;
};
class Level191Edges : public Level191Play, public ::testing::WithParamInterface<Edge> {};

TEST_P(Level191Edges, CountAsInside) {
    const Edge e = GetParam();
    if (std::string(e.what) == "Can") {
        DragAlong("Can", {e.at, e.at}, 30);
        rt.StepSeconds(0.3f);
        EXPECT_EQ(!TouchOn("Can"), e.inside);
        return;
    }
    CleanTheCabinet();
    PutAt(e.what, e.at);
    EXPECT_EQ(!TouchOn(e.what), e.inside);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Level191Edges,
                         ::testing::Values(Edge{"Can", {1.229f, -5.368f}, true}, Edge{"Can", {1.25f, -5.368f}, false},
                                           Edge{"Soap", {1.75f, 2.5f}, true}, Edge{"Soap", {1.78f, 2.5f}, false}),
                         [](const auto& info) {
                             return std::string(info.param.what) + (info.param.inside ? "OnTheEdge" : "PastIt");
                         });

}  // namespace
