// "Level19", the garden, played with the pointer: three scoops of the
// shovel empty the hole onto the pile, the seed bag (unlocked only then)
// drops the seed in, three scoops fill it back and the can slides in; the
// can filled at the tap and let go by the hole waters it, a sprout shows
// and the cloud slides in; charged over the pond and let go over the sprout
// it rains, the plant grows, and the level is won once the cloud has
// drifted off.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlay.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kScoop = 0.25f + 0.25f + 0.2f;  // in, across, home

class Level19Play : public LevelPlay {
protected:
    void Scoop(const char* onto) {
        DragTo("Shovel", At(onto));
        rt.StepSeconds(kScoop + 0.1f);
    }
    // The winning input, screen by screen.
    void DigPlantAndFill() {
        for (int i = 0; i < 3; ++i) Scoop("Hole");
        DragTo("Seeds", At("Hole"));
        rt.StepSeconds(0.3f);
        for (int i = 0; i < 3; ++i) Scoop("Pile");
        rt.StepSeconds(1.1f);  // the can slides in
    }
    void Water() {
        DragTo("Can", At("Tap"));
        rt.StepSeconds(0.3f);
        DragTo("Can", At("WaterSpot"));
        rt.StepSeconds(0.2f + 1 + 1.1f);  // the tilt, the watering, the cloud's slide
    }
    void Rain() {
        DragTo("Cloud", At("Pond") + Vector2{0, 2.5f});
        DragTo("Cloud", At("Sprout") + Vector2{0, 1});
    }
    bool TakesTouch(const char* name) { return rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        DigPlantAndFill();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(Shown("Soil" + std::to_string(i))) << "the filled hole shows as one";
        EXPECT_FALSE(Shown("PileSoil" + std::to_string(i)));
    }
    EXPECT_FALSE(Shown("Seeds"));
    EXPECT_FALSE(Shown("Seed")) << "covered";
    EXPECT_NEAR(At("Can").x, 0, 1e-3f) << "the can has slid in";
    EXPECT_LT(At("Shovel").x, -15);

    Water();
    EXPECT_TRUE(Shown("Sprout"));
    EXPECT_NEAR(At("Cloud").x, 0, 1e-3f) << "the cloud has slid in";
    Rain();
    EXPECT_FALSE(TakesTouch("Cloud"));
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("Rain"));
    rt.StepSeconds(1);
    EXPECT_FALSE(Shown("Rain"));
    EXPECT_TRUE(rt.Get<eng::Animator>("Plant")->enabled()) << "the plant grows after the rain";
    rt.StepSeconds(1.5f);
    EXPECT_EQ(level()->GetCountItem(), 1) << "not before the cloud has drifted off";
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level19, Level19Play, WinningInput);

TEST_F(Level19Play, DigSowFillWaterAndRainWin) {
    StartLevelWithHints("Level19");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level19");
    EXPECT_TRUE(Shown("Flower"));
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level19Play, TheSeedWaitsForTheDugHoleAndTheFillingForTheSeed) {
    StartLevel("Level19");
    const Vector2 home = At("Seeds");
    DragTo("Seeds", At("Hole"));
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("Seed")) << "the hole is not dug yet";
    EXPECT_NEAR(At("Seeds").x, home.x, 1e-3f) << "it only goes home";

    for (int i = 0; i < 3; ++i) Scoop("Hole");
    Scoop("Pile");
    EXPECT_TRUE(Shown("PileSoil1")) << "no seed yet: the shovel on the pile carries nothing";
    EXPECT_FALSE(Shown("Soil1"));

    // During a scoop the shovel cannot be taken.
    DragTo("Seeds", At("Hole"));
    rt.StepSeconds(0.3f);
    DragTo("Shovel", At("Pile"));
    rt.StepFrames(3);
    EXPECT_FALSE(rt.Get<eng::Collider2D>("Shovel")->enabled()) << "mid-scoop";
    rt.StepSeconds(kScoop);
    EXPECT_TRUE(rt.Get<eng::Collider2D>("Shovel")->enabled());
    EXPECT_FALSE(Shown("PileSoil1"));
    EXPECT_TRUE(Shown("Soil1"));
}

TEST_F(Level19Play, AFullCanStaysFullAtTheTapAndACloudLetGoElsewhereStaysPut) {
    StartLevel("Level19");
    DigPlantAndFill();
    DragTo("Can", At("WaterSpot"));
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TakesTouch("Can")) << "empty: it only goes home";
    DragTo("Can", At("Tap"));
    rt.StepSeconds(0.3f);
    DragTo("Can", At("Tap"));
    rt.StepSeconds(0.3f);
    DragTo("Can", At("WaterSpot"));
    EXPECT_FALSE(TakesTouch("Can")) << "still full";
    rt.StepSeconds(2.3f);

    const Vector2 away{3, 2};
    DragTo("Cloud", away);
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(At("Cloud").x, away.x, 0.01f) << "it stays where it was let go";
    EXPECT_NEAR(At("Cloud").y, away.y, 0.01f);
    EXPECT_FLOAT_EQ(Object("Cloud")->transform()->localScale().x, 1);
    DragTo("Cloud", At("Sprout") + Vector2{0, 1});
    EXPECT_TRUE(TakesTouch("Cloud")) << "not charged yet";
}

}  // namespace
