// Level 6 played by pointer: three cycles of water, soap, brush and rinse
// over the rug. Each brush takes one stain off (the third first), each of
// the first two rinses starts a new cycle, and the level is won 1 s after
// the last rinse.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/levels/numbered/Level6/Level6_AllPhase.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kRug{0, 2.4f}, kRugSize{5.6f, 4.0f};
const char* const kPainters[] = {"Water", "Soap", "Brush"};

class Level6Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level6");
        rt.StepSeconds(1.1f);  // the layers are readied
    }
    int Index() const { return Level6_AllPhase::Instance->Index; }
    float Opacity(const char* coat) const { return rt.Get<eng::SpriteRenderer>(coat)->color().a; }

    void Paint(const char* tool) {
        DragAlong(tool, Rows(kRug, kRugSize, 0.6f, 0.6f, {.marginY = 0.3f}), 5);
        rt.StepSeconds(1.3f);  // the next tool comes in
    }
    // Up and down over the rug, the finger kept in the rinsing band.
    void Rinse(int frames = 100) {
        std::vector<Vector2> path;
        for (int leg = 0; leg * 10 < frames; ++leg) path.push_back({0, leg % 2 ? 1.0f : 4.0f});
        DragAlong("Rinse", path, 10);
        rt.StepSeconds(1.3f);
    }
    void Cycle() {
        for (const char* tool : kPainters) Paint(tool);
        Rinse();
    }
    // The winning input: three cycles.
    void WashTheRug() {
        for (int c = 0; c < 3; ++c) Cycle();
    }
    void WinningInput() {
        WaitForScene(1.1f);  // the layers are readied
        WashTheRug();
        EXPECT_EQ(Index(), 12);
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Shown("Stain" + std::to_string(i)));
        EXPECT_TRUE(Shown("Sparkle")) << "the rug was clean at the last rinse";
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level6, Level6Play, WinningInput);

TEST_F(Level6Play, ThreeCyclesWashTheRugAndWinOneSecondAfterTheLastRinse) {
    ASSERT_TRUE(HintPicturesLoad(1));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level6");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level6Play, TheCountBringsToolsRemovesStainsAndStartsCycles) {
    // Stain 3, 2 and 1 go at the brushes (reads 2, 6, 10), the cycle
    // restarts at the rinses (reads 3, 7).
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        Paint("Water");
        Paint("Soap");
        EXPECT_TRUE(Shown("Stain" + std::to_string(3 - cycle)));
        Paint("Brush");
        EXPECT_EQ(Index(), 4 * cycle + 3);
        EXPECT_FALSE(Shown("Stain" + std::to_string(3 - cycle))) << "gone at the brush, before the rinse";
        if (cycle < 2) EXPECT_TRUE(Shown("Stain" + std::to_string(2 - cycle)));
        EXPECT_NEAR(Local("Rinse").x, 0, 1e-3f);
        if (cycle < 2) {
            Rinse();
            EXPECT_FALSE(Shown("Sparkle")) << "the rug is still dirty: no sparkle";
            EXPECT_NEAR(Local("Water").x, 0, 1e-3f) << "a new cycle";
            EXPECT_NEAR(Rubbed("WaterCoat"), 1, 1e-4f) << "its layer gone again";
            EXPECT_NEAR(Opacity("SoapCoat"), 1, 1e-4f);
        }
    }
    // The twelfth: the win 1 s after it, not at it.
    DragAlong("Rinse", {{0, 4}, {0, 1}, {0, 4}, {0, 1}, {0, 4}, {0, 1}, {0, 4}, {0, 1}, {0, 4}, {0, 1}}, 10);
    rt.StepSeconds(0.25f);
    EXPECT_EQ(Index(), 12);
    rt.StepSeconds(0.9f);
    EXPECT_EQ(level()->GetCountItem(), 1);
    rt.StepSeconds(0.15f);
    EXPECT_EQ(level()->GetCountItem(), 0);
}

TEST_F(Level6Play, TheRinseFadesOnlyWithTheFingerInItsBand) {
    for (const char* tool : kPainters) Paint(tool);
    // Held above the band for a second: nothing fades, and the rinse goes
    // back unfinished.
    input.PressObject("Rinse");
    for (int f = 0; f < 60; ++f) input.MoveTo({0, 7});
    PlayInput();
    EXPECT_NEAR(Opacity("WaterCoat"), 1, 1e-4f);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(Local("Rinse").y, -5, 1e-3f);
    EXPECT_EQ(Index(), 3);

    // 1.5 s in the band fades all three together to nothing.
    input.PressObject("Rinse");
    for (int f = 0; f < 45; ++f) input.MoveTo({0, 3});
    PlayInput();
    for (const char* coat : {"WaterCoat", "SoapCoat", "BrushCoat"}) EXPECT_NEAR(Opacity(coat), 0.5f, 0.03f) << coat;
    for (int f = 0; f < 47; ++f) input.MoveTo({0, 3});
    PlayInput();
    for (const char* coat : {"WaterCoat", "SoapCoat", "BrushCoat"}) EXPECT_LE(Opacity(coat), 0.01f) << coat;
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Index(), 4) << "the rinse finished";
}

}  // namespace
