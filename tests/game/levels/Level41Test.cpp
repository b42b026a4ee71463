// "Level41", the messy kitchen, played with the pointer: two seconds in the
// face turns cross and the bin slides in; the third piece of trash in
// slides the counter over. The spray covers one stain per drag event under
// its nozzle; let go with a stain left it goes home, and the next pass over
// that stain finishes it: it puts itself away and the cloth, waiting till
// then, wipes the counter and wins.
#include <gtest/gtest.h>

#include <vector>

#include "LevelPlay.h"
#include "game/core/EmojiControl.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/Level41/Level34_Vim.h"

namespace {

using eng::Vector2;

class Level41Play : public levels_test::LevelPlay {
protected:
    float WorldX(const char* name) const { return Object(name)->transform()->position().x; }
    bool TouchOn(const char* name) const { return rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    // The finger that puts the nozzle over the stain.
    Vector2 Under(const char* stain) const { return At(stain) - Vector2{0, kNozzleY}; }
    static constexpr float kNozzleY = 1.3f;  // the nozzle above the spray's centre
    // Presses the spray, passes the nozzle over the stains, lets go.
    void Spray(const std::vector<const char*>& stains) {
        std::vector<Vector2> path;
        for (const char* s : stains) {
            path.push_back(Under(s));
            path.push_back(Under(s));
        }
        DragAlong("Spray", path, 6);
    }

    // The winning input.
    void BinTheTrash() {
        rt.StepSeconds(3.1f);  // the bin arrives
        for (const char* trash : {"Peel", "Can", "Paper"}) DragOnto(trash, "BinMouth");
        rt.StepSeconds(1.1f);  // the counter slides in
    }
    void CleanTheCounter() {
        Spray({"Stain1", "Stain2", "Stain3"});
        rt.StepSeconds(0.3f);
        DragOnto("Cloth", "WipeSpot");
    }
    // The winning input, played as the level's player script: from the
    // bin's arrival on, with the checks on the way.
    void WinningInput() {
        WaitForScene(3.1f);
        EXPECT_NEAR(WorldX("Bin"), 3.17f, 1e-3f);
        DragOnto("Peel", "BinMouth");
        DragOnto("Can", "BinMouth");
        rt.StepSeconds(1.1f);
        EXPECT_NEAR(WorldX("Phase2"), 14.5f, 1e-3f) << "a piece of trash is still out";
        DragOnto("Paper", "BinMouth");
        rt.StepSeconds(1.1f);
        EXPECT_NEAR(WorldX("Phase2"), 0, 1e-3f);

        KeepPicture("Level41_counter");
        EXPECT_FALSE(TouchOn("Cloth")) << "the cloth waits for the cleaner";
        Spray({"Stain1", "Stain2"});
        EXPECT_TRUE(Shown("Foam1"));
        EXPECT_TRUE(Shown("Foam2"));
        EXPECT_FALSE(Shown("Foam3"));
        rt.StepSeconds(0.3f);
        EXPECT_TRUE(Shown("Spray")) << "a stain is left: home it goes";
        EXPECT_NEAR(At("Spray").x, -3.2f, 1e-3f);
        EXPECT_NEAR(At("Spray").y, -4.6f, 1e-3f);
        Spray({"Stain3"});
        EXPECT_FALSE(Shown("Spray")) << "all sprayed: put away";
        EXPECT_TRUE(TouchOn("Cloth"));
        DragOnto("Cloth", "WipeSpot");
        EXPECT_FALSE(Shown("Mess"));
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level41, Level41Play, WinningInput);

TEST_F(Level41Play, TheIntroTheBinThenSprayAndWipeWin) {
    StartLevelWithHints("Level41");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_GT(WorldX("Bin"), 5.4f) << "out of view at the start";
    rt.StepSeconds(2.1f);
    EXPECT_TRUE(EmojiControl::Instance->IsAngry);
    PlayWinningInput("Level41");
    KeepPicture("Level41_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level41Play, TheWinningInputAlone) {
    StartLevel("Level41");
    BinTheTrash();
    CleanTheCounter();
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

// Two spots a quarter unit apart under one nozzle, and a second bottle
// with no spots at all; a task that keeps the level in play.
constexpr const char* kSprayBench = "Level994";

void BuildSprayBench(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    Task<ItemGame>(level, Make("Idle", level).At(-4, 5).Look({.size = {0.5f, 0.5f}}).Box());
    auto spots = Make("Spots", level);
    std::vector<eng::Ref<eng::Transform>> both;
    for (float x : {0.0f, 0.25f})
        both.emplace_back(Make("Spot" + std::to_string(both.size() + 1), spots).At(x, 2).Hidden()
                              .Look({.size = {0.5f, 0.5f}}).transform());
    auto make = [&](const char* name, eng::Vector2 at, std::vector<eng::Ref<eng::Transform>> list) {
        auto object = Make(name, level).At(at).Look({.size = {1.2f, 1.6f}});
        auto* bottle = Tool<Level34_Vim>(object);
        bottle->touch = TouchOf(bottle);
        bottle->trfCenter = Make(std::string(name) + "Nozzle", object).At(0, 1).transform();
        bottle->trfVimWater = std::move(list);
        return bottle;
    };
    make("Spray", {0.1f, 1}, both);  // its nozzle over both spots
    make("EmptySpray", {3, -3}, {});
}

class SprayBench : public levels_test::LevelPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kSprayBench, SceneKind::TestFixture, BuildSprayBench); }
};

TEST_F(SprayBench, TwoSpotsUnderTheNozzleTakeTwoDragEventsAndAnEmptyListFinishesAtTheFirstRelease) {
    StartLevel(kSprayBench);
    input.PressObject("Spray");
    PlayInput();
    EXPECT_FALSE(Shown("Spot1")) << "a press sprays nothing";
    input.Wait(1);  // one drag event
    PlayInput();
    EXPECT_TRUE(Shown("Spot1")) << "the first in list order";
    EXPECT_FALSE(Shown("Spot2"));
    input.Wait(1);
    PlayInput();
    EXPECT_TRUE(Shown("Spot2"));
    input.Release();
    PlayInput();
    EXPECT_FALSE(Shown("Spray"));

    Tap("EmptySpray");
    EXPECT_FALSE(Shown("EmptySpray")) << "nothing to spray: done at the first release";
}

}  // namespace
