// Level 134 played by pointer: a bell calls the dog into the tub, then ten
// scratch tools come one at a time, each brought in by the one before. The
// roller lifts three mud patches; two passes of water, powder and foam, a
// rinse, the wiper and the dryer follow. Every tool works with its own
// brush and tip, which the tool before it left on the shared surfaces, so
// each drag below is the surface's rows moved down by the tool's tip.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"
#include "support/Screenshot.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

// Where the dog stands once it has walked in, and its coat.
constexpr Vector2 kDog{0, 2.0f};
constexpr Vector2 kCoat{4.0f, 3.6f};
constexpr Vector2 kPatches[] = {{-1.1f, 0.9f}, {1.1f, 0.2f}, {-0.4f, -1.0f}};
constexpr Vector2 kPatchSize{1.4f, 1.2f};

// One tool's work on the coat: the layer's height on the dog, the row
// spacing and reach its brush needs, and its working point.
struct Work {
    const char* tool;
    float layerY;
    float step;
    float margin;
    Vector2 tip;
};

constexpr Vector2 kStreamTip{0, 2.9f};
constexpr Vector2 kFoamTip{0, 1.04f};
const Work kChain[] = {
    {"Water1", 0.01f, 0.5f, 0.8f, kStreamTip},
    {"Powder1", 0.09f, 0.4f, 0.6f, {0, 2.21f}},
    {"Foam1", 0.09f, 0.8f, 1.3f, kFoamTip},
    {"Water2", 0.01f, 0.5f, 0.8f, kStreamTip},
    {"Powder2", 0.09f, 0.5f, 0.8f, kStreamTip},
    {"Foam2", 0.09f, 0.8f, 1.3f, kFoamTip},
    {"Water3", -0.1f, 0.5f, 0.8f, kStreamTip},
    {"Wiper", -0.1f, 0.3f, 1.6f, {0, -0.093f}},
    {"Dryer", -0.1f, 0.5f, 0.8f, kStreamTip},
};
// The holder each step brings in, in order after the roller's.
const char* const kHolders[] = {"Water1Holder", "Powder1Holder", "Foam1Holder", "Water2Holder", "Powder2Holder",
                                "Foam2Holder",  "Water3Holder",  "WiperHolder", "DryerHolder"};

class Level134Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level134");
        rt.StepSeconds(1.3f);  // the tools arm their surfaces
    }
    int Moves() const { return level()->MoveCount; }
    float LocalX(const std::string& name) const { return Object(name)->transform()->localPosition().x; }
    bool TouchOn(const std::string& tool) const { return Object(tool)->GetComponent<TouchSpriteRenderer>()->enabled(); }

    void CallTheDog() {
        Tap("BathBell");
        rt.StepSeconds(3.1f);  // the dog walks in over 3 s
    }
    // The roller over one patch (index into kPatches), `rows` of its rows.
    void Roll(int patch, size_t rows = 100) {
        const Vector2 at = kDog + kPatches[patch] + Vector2{0, -0.1f};
        std::vector<Vector2> path = Rows(at, kPatchSize, 0.3f, 0.5f, {.tip = {0, 1}});
        if (rows * 2 < path.size()) path.resize(rows * 2);
        DragAlong("Roller", path, 6);
        rt.StepSeconds(0.3f);
    }
    void Do(const Work& w, size_t rows = 100) {
        std::vector<Vector2> path = Rows(kDog + Vector2{0, w.layerY}, kCoat, w.step, w.margin, {.tip = w.tip});
        if (rows * 2 < path.size()) path.resize(rows * 2);
        DragAlong(w.tool, path, 8);
        rt.StepSeconds(0.3f);
    }
    void Arrive() { rt.StepSeconds(1.1f); }

    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(1.3f);
        ASSERT_EQ(level()->GetCountItem(), 1);

        CallTheDog();
        EXPECT_EQ(Moves(), 1);
        EXPECT_NEAR(At("Dog").x, 0, 1e-3f) << "the dog walked into the tub";
        EXPECT_NEAR(LocalX("RollerHolder"), 0, 1e-3f);

        // The roller works its three patches in turn and leaves after the last.
        for (int i = 0; i < 3; ++i) {
            Roll(i);
            EXPECT_FALSE(Shown("MudPatch" + std::to_string(i + 1) + "Layer")) << "patch " << i + 1;
            if (i < 2) {
                EXPECT_TRUE(TouchOn("Roller")) << "the roller stays usable between patches";
                EXPECT_NEAR(At("Roller").y, -5.5f, 1e-3f) << "home between patches";
                EXPECT_EQ(Moves(), 1) << "no step between patches";
            }
        }
        EXPECT_FALSE(TouchOn("Roller"));
        EXPECT_EQ(Moves(), 2);
        Arrive();

        for (size_t i = 0; i < std::size(kChain); ++i) {
            SCOPED_TRACE(kChain[i].tool);
            EXPECT_NEAR(LocalX(kHolders[i]), 0, 1e-3f) << "brought in";
            EXPECT_EQ(level()->GetCountItem(), 1) << "the level reports only at the end";
            Do(kChain[i]);
            EXPECT_FALSE(TouchOn(kChain[i].tool)) << "done";
            EXPECT_EQ(Moves(), static_cast<int>(i) + 3);
            Arrive();
            EXPECT_NEAR(LocalX(kChain[i].tool), 14.5f, 1e-3f) << "slid out";
            const std::string tool = kChain[i].tool;
            if (tool == "Foam1") {
                EXPECT_FALSE(Shown("Mud"));
            } else if (tool == "Foam2") {
                EXPECT_FALSE(Shown("Grime"));
                EXPECT_FALSE(Shown("WaterLayer"));
                EXPECT_FALSE(Shown("PowderLayer"));
            } else if (tool == "Water3") {
                EXPECT_FALSE(Shown("FoamLayer"));
            } else if (tool == "Wiper") {
                EXPECT_FALSE(Shown("RinseLayer"));
            }
        }
        EXPECT_FALSE(Shown("WetFurLayer"));
        EXPECT_TRUE(Shown("CleanDog"));
        EXPECT_TRUE(Shown("HappyDog"));
        EXPECT_EQ(Moves(), 11);
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level134, Level134Play, WinningInput);

TEST_F(Level134Play, TheTenToolsWinTheLevelInElevenMovesWithOneReport) {
    EXPECT_TRUE(HintPicturesLoad(2));
    PlayWinningInput("Level134");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_EQ(level()->GetCountItem(), 0);
    EXPECT_TRUE(WinPopupOpens(4));
    EXPECT_EQ(Moves(), 11);
}

TEST_F(Level134Play, TheRollerReleasedEarlyKeepsItsPatch) {
    CallTheDog();
    Roll(0, 2);  // the lower rows only
    EXPECT_TRUE(Shown("MudPatch1Layer"));
    EXPECT_TRUE(TouchOn("Roller"));
    EXPECT_NEAR(At("Roller").y, -5.5f, 1e-3f) << "home";
    // Another patch is no use while the first is current.
    Roll(1);
    EXPECT_TRUE(Shown("MudPatch2Layer"));
    Roll(0);
    EXPECT_FALSE(Shown("MudPatch1Layer")) << "the second try finishes what the first began";
    EXPECT_EQ(Moves(), 1);
}

TEST_F(Level134Play, AWaterReleasedTooSoonGoesHomeAndCallsNothing) {
    CallTheDog();
    for (int i = 0; i < 3; ++i) Roll(i);
    Arrive();
    Do(kChain[0], 3);
    EXPECT_TRUE(TouchOn("Water1"));
    EXPECT_NEAR(At("Water1").y, -5, 1e-3f) << "home";
    EXPECT_FALSE(Shown("Water1Stream")) << "the stream shows only while held";
    EXPECT_EQ(Moves(), 2);
    Arrive();
    EXPECT_NEAR(LocalX("Powder1Holder"), 14.5f, 1e-3f) << "the powder is not called";
    Do(kChain[0]);
    EXPECT_EQ(Moves(), 3);
}

// A water's splash starts when it is done: it grows over 1 s, stays 0.5 s
// and fades out over 0.5 s.
TEST_F(Level134Play, TheSplashGrowsThenFades) {
    CallTheDog();
    for (int i = 0; i < 3; ++i) Roll(i);
    Arrive();
    eng::SpriteRenderer* splash = Object("Water1Splash")->GetComponent<eng::SpriteRenderer>();
    EXPECT_FLOAT_EQ(splash->color().a, 0) << "no splash before the water is done";
    std::vector<Vector2> path = Rows(kDog + Vector2{0, kChain[0].layerY}, kCoat, kChain[0].step, kChain[0].margin,
                                     {.tip = kChain[0].tip});
    DragAlong("Water1", path, 8);
    EXPECT_FLOAT_EQ(splash->color().a, 1);
    EXPECT_LT(splash->transform()->localScale().x, 0.2f) << "growing from nothing";
    rt.StepSeconds(1.1f);
    EXPECT_NEAR(splash->transform()->localScale().x, 1, 1e-3f);
    EXPECT_FLOAT_EQ(splash->color().a, 1) << "held a moment";
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(splash->color().a, 0, 1e-3f) << "faded";
}

// Half the first water painted on: the window shows water over the left of
// the coat and the mud still bare on the right.
TEST_F(Level134Play, AHalfPaintedCoatShowsBothParts) {
    CallTheDog();
    for (int i = 0; i < 3; ++i) Roll(i);
    Arrive();
    const Vector2 coat = kDog + Vector2{0, 0.01f};
    std::vector<Vector2> path;
    for (float y = coat.y - kCoat.y / 2 + 0.25f; y < coat.y + kCoat.y / 2; y += 0.5f) {
        path.push_back(Vector2{coat.x - kCoat.x / 2 - 0.8f, y} - kStreamTip);
        path.push_back(Vector2{coat.x - 0.8f, y} - kStreamTip);
    }
    DragAlong("Water1", path, 8);
    rt.StepSeconds(0.5f);

    const WindowPicture shot = Picture();
    ASSERT_TRUE(shot.image);
    EXPECT_TRUE(Near(shot.At(coat + Vector2{-1.5f, 0.4f}), {120, 185, 240, 255}, 12)) << "water on the left";
    EXPECT_TRUE(Near(shot.At(coat + Vector2{1.5f, 0.4f}), {140, 105, 70, 255}, 12)) << "mud on the right";
    KeepPicture("level134_half_watered");
}

}  // namespace
