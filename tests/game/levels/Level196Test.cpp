// Level 196 played by pointer: the coffee roasted and spooned into the
// bowl; blended; the kettle filled, shut and switched on; brewed through the
// filter into the glass; then the coffee, the milk, the ice, the lid and the
// straw into the cup, which wins a second after the straw.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/Level196/Level196_AllPhase.h"
#include "game/levels/numbered/Level196/Level196_Tools.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr Vector2 kBag{-2.63f, 2.69f}, kPan{2.61f, 0.92f}, kPanSpoon{2.87f, 0.74f}, kBowl1{-2.23f, -2.7f};
constexpr Vector2 kBowl2{-2.33f, -2.42f}, kJar{1.83f, 5.69f}, kSocket{4.223f, 1.896f};
constexpr Vector2 kKettle{-0.17f, 2.37f}, kKettleTop{-0.06f, 2.29f};
constexpr Vector2 kFilter{3.47f, 3.79f}, kOverFilter{-0.64f, 4.19f};
constexpr Vector2 kCup{0.61f, -0.14f}, kIce{0.19f, -0.37f};
constexpr float kSizzle = 1.5f;  // the kettle plug's clip

class Level196Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level196"); }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    bool TouchOn(const std::string& name) const {
        return Object(name)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    // Back and forth between two boxes, one layer a pass.
    void Scoop(const char* tool, Vector2 from, Vector2 to, int passes = 3) {
        std::vector<Vector2> path;
        for (int i = 0; i < passes; ++i) {
            path.push_back(from);
            path.push_back(to);
        }
        DragAlong(tool, path, 10);
        rt.StepSeconds(0.3f);
    }
    void Roast() {
        Scoop("Shovel", kBag, kPan);
        Tap("Knob");
        DragTo("Spatula", {2.83f, 1.1f});
        rt.StepSeconds(1.6f);  // stirred
        Scoop("Spoon1", kPanSpoon, kBowl1);
        rt.StepSeconds(2.1f);  // the spoon leaves, the blender comes in
    }
    void Blend() {
        Scoop("Spoon2", kBowl2, kJar);
        DragTo("Plug2", kSocket);
        rt.StepSeconds(0.3f);
        Tap("Blend");
    }
    bool LidOn() const { return Object("KettleLid")->GetComponent<Level196_Phase3_Lib>()->IsClose; }
    // The lid put on or lifted off as the next move needs, whichever way a
    // move out of turn left it.
    void Lid(bool on) {
        if (LidOn() == on) return;
        if (on)
            DragTo("KettleLid", kKettleTop);
        else
            Tap("KettleLid");  // lifted off, it goes home
        rt.StepSeconds(0.3f);
    }
    // Each jug still full poured into the open kettle, then the lid on and
    // the plug in until the kettle is switched on.
    void Boil() {
        for (int round = 0; round < 4; ++round)
            for (const char* jug : {"Jug1", "Jug2"}) {
                if (!TouchOn(jug)) continue;
                Lid(false);
                DragTo(jug, kKettle);
                rt.StepSeconds(1.0f);
            }
        for (int tries = 0; tries < 4 && TouchOn("Plug3"); ++tries) {
            Lid(true);
            DragTo("Plug3", kSocket);
            rt.StepSeconds(0.1f);
        }
    }
    void Brew() {
        DragTo("Glass", At("GlassPlacedMark"));
        rt.StepSeconds(0.3f);
        DragTo("Filter", At("FilterPlacedMark"));
        rt.StepSeconds(0.3f);
        for (int i = 0; i < 3; ++i) {
            DragTo("Spoon4", kFilter);
            rt.StepSeconds(0.8f);
        }
        DragTo("Kettle4", kOverFilter);
    }
    void Serve() {
        DragTo("CoffeeGlass", kCup);
        rt.StepSeconds(2.3f);
        DragTo("Milk", kCup);
        rt.StepSeconds(0.8f);
        DragTo("Ice", kIce);
        rt.StepSeconds(0.2f);
        DragTo("CupLid", At("CupLidPlacedMark"));
        rt.StepSeconds(0.3f);
        DragTo("Straw", At("StrawMark"));
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        Roast();
        EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
        KeepPicture("level196_phase2");
        Blend();
        rt.StepSeconds(2.2f);
        EXPECT_NEAR(At("Phase3").x, 0, 1e-3f);
        KeepPicture("level196_phase3");
        Boil();
        rt.StepSeconds(0.1f + kSizzle + 1.1f);
        EXPECT_NEAR(At("Phase4").x, 0, 1e-3f);
        KeepPicture("level196_phase4");
        Brew();
        rt.StepSeconds(4.6f);
        EXPECT_NEAR(At("Phase5").x, 0, 1e-3f);
        KeepPicture("level196_phase5");
        Serve();
        EXPECT_TRUE(PlayUntilWon(1.6f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level196, Level196Play, WinningInput);

TEST_F(Level196Play, MakingTheIcedCoffeeWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(5));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level196");
    EXPECT_EQ(level()->Phase, 4);
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level196Play, TheBlenderRunsALayerAFifthOfASecondAndHalfASecondMore) {
    Roast();
    Blend();
    rt.StepSeconds(0.2f * 3 + 0.5f - 0.05f);
    EXPECT_EQ(level()->Phase, 1) << "still blending";
    rt.StepSeconds(0.1f);
    EXPECT_EQ(level()->Phase, 2) << "the kettle's screen comes";
}

TEST_F(Level196Play, TheKettleFillsInTwoPoursAndThePlugWaitsForItsSound) {
    Roast();
    Blend();
    rt.StepSeconds(2.2f);
    DragTo("KettleLid", kKettleTop);
    rt.StepSeconds(0.3f);
    DragTo("Jug1", kKettle);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Angry()) << "the lid is on";
    EXPECT_TRUE(TouchOn("Jug1"));
    rt.StepSeconds(EmojiControl::kGuardSeconds);
    Tap("KettleLid");  // lifted off, it goes home
    rt.StepSeconds(0.3f);
    DragTo("Jug1", kKettle);
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(Local("KettleWater").y, 0.76f, 1e-3f);
    DragTo("Jug2", kKettle);
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(Local("KettleWater").y, 1.19f, 1e-3f);
    DragTo("KettleLid", kKettleTop);
    rt.StepSeconds(0.3f);
    DragTo("Plug3", kSocket);
    rt.StepSeconds(0.2f + kSizzle - 0.1f);
    EXPECT_EQ(level()->Phase, 2);
    rt.StepSeconds(0.2f);
    EXPECT_EQ(level()->Phase, 3);
}

TEST_F(Level196Play, MilkTooSoonAfterTheCoffeeIsRefusedAndTheStrawWinsASecondLater) {
    Roast();
    Blend();
    rt.StepSeconds(2.2f);
    Boil();
    rt.StepSeconds(0.2f + kSizzle + 1.1f);
    Brew();
    rt.StepSeconds(4.6f);
    DragTo("CoffeeGlass", kCup);
    rt.StepSeconds(1.0f);
    const Vector2 home = At("Milk");
    DragTo("Milk", kCup);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Angry()) << "within 2 s of the coffee's pour";
    EXPECT_NEAR(At("Milk").x, home.x, 1e-3f);
    rt.StepSeconds(1.2f);
    DragTo("Milk", kCup);
    rt.StepSeconds(0.8f);
    DragTo("Ice", kIce);
    rt.StepSeconds(0.2f);
    DragTo("CupLid", At("CupLidPlacedMark"));
    rt.StepSeconds(0.3f);
    DragTo("Straw", At("StrawMark"));
    rt.StepSeconds(0.2f + 0.9f);
    EXPECT_EQ(level()->GetCountItem(), 1) << "not before the second is out";
    EXPECT_TRUE(PlayUntilWon(0.3f)) << OpenItems();
}

// A blender with a bowl one layer short and a lower part without its extra
// sprite: the builder's check names both, since the jar could never fill.
constexpr const char* kShortBlender = "Level1981";

// The lid lifted off again before the plug: the plug is refused and goes
// home; with the lid back on it switches the kettle on.
TEST_F(Level196Play, ThePlugWaitsForTheLidPutBackOn) {
    Roast();
    Blend();
    rt.StepSeconds(2.2f);
    for (const char* jug : {"Jug1", "Jug2"}) {
        DragTo(jug, kKettle);
        rt.StepSeconds(1.0f);
    }
    Lid(true);
    Lid(false);
    EXPECT_FALSE(LidOn());
    rt.StepSeconds(EmojiControl::kGuardSeconds);
    const Vector2 home = At("Plug3");
    DragTo("Plug3", kSocket);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Angry());
    EXPECT_TRUE(TouchOn("Plug3"));
    EXPECT_NEAR(At("Plug3").y, home.y, 1e-3f) << "home again";
    Boil();
    EXPECT_FALSE(TouchOn("Plug3"));
    rt.StepSeconds(kSizzle + 0.2f);
    EXPECT_EQ(level()->Phase, 3);
}

void BuildShortBlender(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    auto* c = Controller<Level196_AllPhase>(level);
    for (int i = 0; i < 3; ++i) {
        auto layer = Make("Layer" + std::to_string(i), level).Look({.size = {1, 0.3f}});
        c->renderCoffeeInBlenderPhase2s.emplace_back(layer.sprite());
        c->renderCoffeeInBlenderDownPhase2s.emplace_back(layer.sprite());
        if (i < 2) c->renderCoffeeInBowlPhase2s.emplace_back(layer.sprite());
        c->renderWaterCoffeeInFilterPhase4s.emplace_back(layer.sprite());
        c->renderWaterCoffeeInGlassPhase4s.emplace_back(layer.sprite());
    }
    c->CountsHold();
}

class ShortBlenderPlay : public LevelPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kShortBlender, SceneKind::TestFixture, BuildShortBlender); }
    void SetUp() override { StartLevel(kShortBlender); }
};

TEST_F(ShortBlenderPlay, TheBuilderNamesTheCountsThatWouldLeaveTheLevelUnwinnable) {
    EXPECT_TRUE(rt.LogContains("the blending bowl has fewer layers than the jar"));
    EXPECT_TRUE(rt.LogContains("one sprite more than the jar has layers"));
    EXPECT_FALSE(rt.LogContains("the glass needs a level")) << "the glass has as many as the filter";
}

}  // namespace
