// "SPCLV2", the garden, played with drags: the sapling planted, the hole
// filled from the three piles, the jar filled at the trough and poured
// over the soil, which wins. The shovel unloads only once the sapling is
// planted and keeps its soil when refused; it digs one pile a load; the
// sapling's reach is 1 x 0.75; the jar waters even when empty once the
// last fill stage shows.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/SPCLV2/SPCLV2_Phase1.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

constexpr int kStages = 3;

class SPCLV2Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(2); }
    eng::SpritePtr JarSprite() const { return rt.Get<eng::SpriteRenderer>("Jar")->sprite(); }
    float ScaleOf(const char* name) const { return Object(name)->transform()->localScale().x; }
    // Drags long enough for the item to sit on the point when let go.
    void DropAt(const char* item, Vector2 at) {
        DragAlong(item, {at, at}, 20);
        rt.StepSeconds(0.3f);
    }
    void DigAndUnload() {
        DragTo("Shovel", At(CurrentPile()));
        DropAt("Shovel", At("Hole"));
    }
    std::string CurrentPile() const {
        for (int i = 1; i <= kStages; ++i)
            if (Shown("Pile" + std::to_string(i))) return "Pile" + std::to_string(i);
        return "Pile1";
    }

    // ---- the winning input ----
    void PlantTheSapling() { DropAt("Sapling", At("Hole")); }
    void FillTheHole() {
        for (int i = 0; i < kStages; ++i) DigAndUnload();
        rt.StepSeconds(1.0f);  // the shovel leaves
    }
    void WaterTheSoil() {
        DragTo("Jar", At("Trough"));
        DropAt("Jar", At("Hole") + Vector2{0, 1.2f});
    }
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        PlantTheSapling();
        FillTheHole();
        WaterTheSoil();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};
PLAYER_SCRIPT(SPCLV2, SPCLV2Play, WinningInput);

TEST_F(SPCLV2Play, ItsPlayerScriptWins) {
    PlayWinningInput("SPCLV2");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV2Play, PlantingFillingAndWateringWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    KeepPicture("SPCLV2_start");
    PlantTheSapling();
    EXPECT_FALSE(TouchOn("Sapling"));
    EXPECT_TRUE(Face()->IsLove);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Sapling")->sortingOrder(), -6) << "behind the soil";
    EXPECT_NEAR(ScaleOf("Sapling"), 1, 1e-3f) << "a planted sapling keeps scale 1";

    DragTo("Shovel", At("Pile1"));
    EXPECT_TRUE(Shown("ShovelSoil"));
    EXPECT_FALSE(Shown("Pile1"));
    EXPECT_TRUE(Shown("Pile2")) << "the next pile shows";
    DropAt("Shovel", At("Hole"));
    EXPECT_TRUE(Shown("Fill1"));
    EXPECT_FALSE(Shown("ShovelSoil"));
    EXPECT_NEAR(ScaleOf("Shovel"), 0.55f, 1e-3f) << "home between loads";
    DigAndUnload();
    EXPECT_FALSE(Shown("Fill1")) << "each stage replaces the one before";
    EXPECT_TRUE(Shown("Fill2"));
    DigAndUnload();
    EXPECT_TRUE(Shown("Fill3"));
    EXPECT_TRUE(Shown("Tree")) << "the grown tree stands in for the sapling";
    EXPECT_FALSE(Shown("Sapling"));
    EXPECT_FALSE(TouchOn("Shovel"));
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(Local("Shovel").x, 14.5f, 1e-3f);
    KeepPicture("SPCLV2_filled");

    DragTo("Jar", At("Trough"));
    EXPECT_EQ(JarSprite(), rt.Get<SPCLV2_Phase1_Jar>("Jar")->sprFull) << "filled low in the scene";
    DropAt("Jar", At("Hole") + Vector2{0, 1.2f});
    EXPECT_FALSE(TouchOn("Jar"));
    ASSERT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    KeepPicture("SPCLV2_won");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV2Play, UnloadingBeforePlantingKeepsTheSoilAndOnePileALoad) {
    DragTo("Shovel", At("Pile1"));
    DragTo("Shovel", At("Pile2"));  // with soil on the blade: no second pile
    EXPECT_TRUE(Shown("Pile2"));
    DropAt("Shovel", At("Hole"));
    EXPECT_TRUE(Shown("ShovelSoil")) << "refused before the sapling is planted";
    EXPECT_FALSE(Shown("Fill1"));
    EXPECT_NEAR(ScaleOf("Shovel"), 0.55f, 1e-3f);

    PlantTheSapling();
    DropAt("Shovel", At("Hole"));
    EXPECT_TRUE(Shown("Fill1")) << "the soil it kept goes in";
    EXPECT_TRUE(Shown("Pile2"));
}

struct SaplingCase {
    Vector2 off;
    bool planted;
};

class SPCLV2Sapling : public SPCLV2Play, public testing::WithParamInterface<SaplingCase> {};

TEST_P(SPCLV2Sapling, TheSaplingsReachIsOneByThreeQuarters) {
    const SaplingCase& c = GetParam();
    const Vector2 home = Local("Sapling");
    const Vector2 to = At("Hole") + c.off;
    DropNear("Sapling", to, to - c.off * 0.02f);
    EXPECT_EQ(TouchOn("Sapling"), !c.planted);
    rt.StepSeconds(0.3f);
    if (c.planted) {
        EXPECT_NEAR(Local("Sapling").x, Local("Hole").x, 1e-3f);
        EXPECT_NEAR(Local("Sapling").y, Local("Hole").y, 1e-3f);
        EXPECT_NEAR(ScaleOf("Sapling"), 1, 1e-3f);
    } else {
        EXPECT_NEAR(Local("Sapling").x, home.x, 1e-3f);
        EXPECT_NEAR(Local("Sapling").y, home.y, 1e-3f);
        EXPECT_NEAR(ScaleOf("Sapling"), 0.44f, 1e-3f);
        EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Sapling")->sortingOrder(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, SPCLV2Sapling,
                         testing::Values(SaplingCase{{1, 0.75f}, true}, SaplingCase{{-1, -0.75f}, true},
                                         SaplingCase{{0, 0.76f}, false}, SaplingCase{{1.01f, 0}, false}));

TEST_F(SPCLV2Play, AnEmptyJarWatersOnlyOnceTheLastStageShows) {
    DropAt("Jar", At("Hole") + Vector2{0, 1.2f});
    EXPECT_TRUE(TouchOn("Jar")) << "no soil yet: refused";
    EXPECT_NEAR(ScaleOf("Jar"), 0.5f, 1e-3f);
    PlantTheSapling();
    FillTheHole();
    DropAt("Jar", At("Hole") + Vector2{0, 1.2f});
    EXPECT_EQ(JarSprite(), rt.Get<SPCLV2_Phase1_Jar>("Jar")->sprEmpty) << "never filled";
    EXPECT_FALSE(TouchOn("Jar"));
    EXPECT_NEAR(ScaleOf("Jar"), 1, 1e-3f) << "it stays as it was let go";
    EXPECT_TRUE(PlayUntilWon(0.5f)) << "the watering reports the level " << OpenItems();
}

}  // namespace
