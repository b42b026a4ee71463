// Level 193 played by pointer: the cabinet doors open and the towels go in
// by kind; the clothes into the open machine, powder and softener poured,
// the door shut and the button pressed; after the wash each piece onto its
// hook, then the window lets the sun in, which wins.
#include <string>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/Level193/Level193_AllPhase.h"
#include "game/levels/numbered/Level193/Level193_Tools.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr Vector2 kDrum{-3.16f, -4.17f};
constexpr Vector2 kTowel1{2, -3.99f}, kTowel2{0.05f, -3.99f};
constexpr float kWash = 3;
const char* const kClothes[] = {"Shirt", "Socks", "Pants"};

class Level193Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level193"); }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    bool TouchOn(const std::string& name) const {
        return Object(name)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    float Alpha(const std::string& name) const { return Object(name)->GetComponent<eng::SpriteRenderer>()->color().a; }
    void CalmDown() { rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f); }

    void Tidy() {
        Tap("DoorRight");
        Tap("DoorLeft");
        for (const char* t : {"TowelBlue1", "TowelBlue2"}) {
            DragTo(t, kTowel1);
            rt.StepSeconds(0.3f);
        }
        for (const char* t : {"TowelPink1", "TowelPink2"}) {
            DragTo(t, kTowel2);
            rt.StepSeconds(0.3f);
        }
    }
    // The machine's door as the next move needs it, whichever way a press
    // out of turn left it.
    void OpenMachine() {
        if (Shown("MachineClosed")) Tap("MachineClosed");
    }
    void ShutMachine() {
        if (Shown("MachineOpen")) Tap("MachineOpen");
    }
    // Each piece still out goes into the open machine (a piece refused
    // because the door was shut meanwhile is tried again).
    void Load() {
        for (int round = 0; round < 4 && !Level193_AllPhase::Instance->WashingFull(); ++round)
            for (const char* c : kClothes) {
                if (!TouchOn(c)) continue;
                OpenMachine();
                DragTo(c, kDrum);
                rt.StepSeconds(0.3f);
            }
    }
    void Pour(const char* bottle) {
        DragTo(bottle, kDrum);
        rt.StepSeconds(1.2f);  // to the drawer, the stream, the product, home
    }
    // Each bottle still unpoured is poured into the open machine.
    void PourBoth() {
        for (int round = 0; round < 4; ++round)
            for (const char* b : {"Powder", "Softener"}) {
                if (!TouchOn(b)) continue;
                OpenMachine();
                Pour(b);
            }
    }
    // The door shut and the button pressed until the wash starts.
    void Wash() {
        for (int round = 0; round < 4 && TouchOn("Button"); ++round) {
            ShutMachine();
            Tap("Button");
            rt.StepSeconds(0.1f);
        }
        rt.StepSeconds(kWash + 0.2f);
    }
    // Each piece still in the machine onto its hook.
    void Hang() {
        for (int round = 0; round < 4; ++round)
            for (const char* c : kClothes) {
                if (!Shown(c)) continue;
                DragTo(c, At(std::string("Takes") + c + "Hung"));
                rt.StepSeconds(0.3f);
            }
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        Tidy();
        EXPECT_EQ(level()->Phase, 1);
        EXPECT_TRUE(Shown("DoorRight")) << "the doors shut again";
        Load();
        PourBoth();
        KeepPicture("level193_loaded");
        Wash();
        EXPECT_EQ(level()->Phase, 2);
        Hang();
        Tap("Window");
        EXPECT_TRUE(PlayUntilWon(1.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level193, Level193Play, WinningInput);

TEST_F(Level193Play, TidyingWashingAndHangingWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(3));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level193");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level193Play, TowelsGoInOnlyBehindAnOpenDoorAndOverTheirOwnSide) {
    const Vector2 home = At("TowelBlue1");
    DragTo("TowelBlue1", kTowel1);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Angry()) << "its door is shut";
    EXPECT_NEAR(At("TowelBlue1").x, home.x, 1e-3f);
    CalmDown();
    Tap("DoorRight");
    DragTo("TowelBlue1", kTowel1 + Vector2{1.01f, 0});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("TowelBlue1").x, home.x, 1e-3f) << "just past its side";
    EXPECT_FALSE(Angry());
    DragTo("TowelBlue1", kTowel1 + Vector2{1, -1});
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(TouchOn("TowelBlue1")) << "the corner of its side counts";
    EXPECT_NEAR(At("TowelBlue1").y, -4.5f, 1e-3f) << "the first place of its kind";
}

// Refusals: what the bottles and the button need first.
struct Refusal {
    const char* name;
    const char* pressed;  // a bottle dropped into the drum, or the button
    bool loadAll;
    bool openDoor;
    bool pourBoth;
};
class Level193Refusals : public Level193Play, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Level193Refusals, AreAngryAndLeaveItUsable) {
    const Refusal r = GetParam();
    Tidy();
    Tap("MachineClosed");
    for (const char* c : kClothes) {
        if (!r.loadAll && std::string(c) == "Pants") continue;
        DragTo(c, kDrum);
        rt.StepSeconds(0.3f);
    }
    if (r.pourBoth) {
        Pour("Powder");
        Pour("Softener");
    } else if (r.loadAll) {
        Pour("Powder");
    }
    if (!r.openDoor) Tap("MachineOpen");
    CalmDown();
    if (std::string(r.pressed) == "Button") {
        Tap("Button");
        rt.StepSeconds(0.2f);
        EXPECT_TRUE(TouchOn("Button"));
    } else {
        const Vector2 home = At(r.pressed);
        DragTo(r.pressed, kDrum);
        rt.StepSeconds(0.3f);
        EXPECT_TRUE(TouchOn(r.pressed));
        EXPECT_NEAR(At(r.pressed).x, home.x, 1e-3f);
    }
    EXPECT_TRUE(Angry());
    rt.StepSeconds(kWash);
    EXPECT_EQ(level()->Phase, 1) << "no wash";
}

INSTANTIATE_TEST_SUITE_P(Laundry, Level193Refusals,
                         ::testing::Values(Refusal{"BottleWithAPieceOut", "Powder", false, true, false},
                                           Refusal{"BottleIntoTheShutMachine", "Softener", true, false, false},
                                           Refusal{"ButtonWithTheDoorOpen", "Button", true, true, true},
                                           Refusal{"ButtonWithAPieceOut", "Button", false, false, false},
                                           Refusal{"ButtonWithTheSoftenerUnpoured", "Button", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The machine shut again before the last piece: the piece is refused and
// goes back; opened again, it takes the piece and the level goes on to win.
TEST_F(Level193Play, AMachineShutBeforeTheLastPieceRefusesItUntilItIsOpenedAgain) {
    Tidy();
    Tap("MachineClosed");
    for (const char* c : {"Shirt", "Socks"}) {
        DragTo(c, kDrum);
        rt.StepSeconds(0.3f);
    }
    Tap("MachineOpen");
    CalmDown();
    const Vector2 home = At("Pants");
    DragTo("Pants", kDrum);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Angry());
    EXPECT_TRUE(TouchOn("Pants"));
    EXPECT_NEAR(At("Pants").x, home.x, 1e-3f) << "back where it lay";
    EXPECT_FALSE(Level193_AllPhase::Instance->WashingFull());
    Load();
    EXPECT_TRUE(Level193_AllPhase::Instance->WashingFull());
    PourBoth();
    Wash();
    EXPECT_EQ(level()->Phase, 2);
    Hang();
    Tap("Window");
    EXPECT_TRUE(PlayUntilWon(1.5f)) << OpenItems();
}

TEST_F(Level193Play, TheWashFadesTheDirtOverItsLengthAndFreesTheClothesAtItsEnd) {
    Tidy();
    Load();
    Pour("Powder");
    Pour("Softener");
    Tap("MachineOpen");
    EXPECT_FALSE(TouchOn("Shirt")) << "in the machine";
    Tap("Button");
    rt.StepSeconds(0.1f + kWash / 2);
    const float half = Alpha("ShirtDirt");
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.6f) << "half way through the wash";
    EXPECT_EQ(level()->Phase, 1);
    rt.StepSeconds(kWash / 2);
    EXPECT_NEAR(Alpha("ShirtDirt"), 0, 0.02f);
    EXPECT_EQ(level()->Phase, 2);
    for (const char* c : kClothes) EXPECT_TRUE(TouchOn(c)) << c;
    EXPECT_FALSE(TouchOn("Button")) << "the button works once";
    // Away from its hook a piece goes back into the machine.
    const Vector2 inDrum = At("Shirt");
    DragTo("Shirt", {0, 2});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Shirt").x, inDrum.x, 1e-3f);
    EXPECT_NEAR(At("Shirt").y, inDrum.y, 1e-3f);
}

TEST_F(Level193Play, TheWindowWaitsForTheLastPieceAndTheSunWinsASecondLater) {
    Tidy();
    Load();
    Pour("Powder");
    Pour("Softener");
    Wash();
    Tap("Window");
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(Angry());
    EXPECT_TRUE(TouchOn("Window"));
    Hang();
    for (const char* c : kClothes) EXPECT_TRUE(Shown(std::string(c) + "Hung")) << c;
    Tap("Window");
    rt.StepSeconds(0.9f);
    EXPECT_EQ(level()->GetCountItem(), 1);
    EXPECT_TRUE(PlayUntilWon(0.3f)) << OpenItems();
}

// A cabinet with one place for two towels of a kind: the builder's check
// names the shortage, and the towel without a place goes back.
constexpr const char* kShortCabinet = "Level1980";

void BuildShortCabinet(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    auto* control = Controller<Level193_AllPhase>(level);
    control->posEndTowel1 = {{2, -4.5f, 0}};
    control->layerEndTowel1 = {3};
    for (const char* name : {"First", "Second"}) {
        auto object = Make(name, level).At(std::string(name) == "First" ? -2.0f : 0.0f, 2)
                          .Look({.size = {1.6f, 0.8f}});
        auto* towel = Tool<Level193_DragDropPhase1>(object);
        towel->IsTowel1 = true;
        towel->renders.emplace_back(object.sprite());
        control->dragDropPhase1.emplace_back(towel);
    }
    control->HasTowelPlaces();
}

class ShortCabinetPlay : public LevelPlay {
protected:
    static void SetUpTestSuite() {
        SceneRegistry::Register(kShortCabinet, SceneKind::TestFixture, BuildShortCabinet);
    }
    void SetUp() override { StartLevel(kShortCabinet); }
};

TEST_F(ShortCabinetPlay, ATowelWithNoPlaceLeftGoesBack) {
    EXPECT_TRUE(rt.LogContains("Level193: 2 towels of kind 1 but 1 places for them"));
    DragTo("First", kTowel1);
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("First").y, -4.5f, 1e-3f);
    DragTo("Second", kTowel1);
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Second").x, 0, 1e-3f) << "back where it lay, not off to the middle";
    EXPECT_NEAR(At("Second").y, 2, 1e-3f);
    EXPECT_TRUE(Object("Second")->GetComponent<TouchSpriteRenderer>()->enabled());
}

}  // namespace
