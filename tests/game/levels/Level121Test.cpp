// "Level121", bubbles, played with the pointer: the soap into the tub, then
// taps on the drifting bubbles until ten are popped.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/ui/Text.h"
#include "game/levels/step_drag/Level121/Bubbles_Lv121.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr int kPool = 14;

class Level121Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level121"); }

    Bubble_Manager_Lv121* Manager() { return rt.Get<Bubble_Manager_Lv121>("Bubbles"); }
    std::string Counter() { return Manager()->txt->text(); }
    void Soap() {
        input.PressObject("Soap").MoveTo({0, 0}).Wait(3).MoveTo(At("TubTop")).Wait(2).Release();
        PlayInput();
    }
    // A bubble in the open, well inside the screen, or none.
    std::string BubbleInView() {
        for (int i = 1; i <= kPool; ++i) {
            const std::string n = "Bubble" + std::to_string(i);
            if (!Shown(n)) continue;
            const Vector2 p = At(n);
            if (p.x > -4.6f && p.x < 4.2f && p.y > -5 && p.y < 6.5f) return n;
        }
        return {};
    }
    // Taps bubbles as they come until `pops` more are popped (or 15 s pass).
    void PopBubbles(int pops) {
        const int goal = Manager()->count + pops;
        for (int frame = 0; frame < 900 && Manager()->count < goal; frame += 2) {
            const std::string bubble = BubbleInView();
            if (bubble.empty()) {
                rt.StepFrames(2);
                continue;
            }
            input.TapObject(bubble);
            PlayInput();
        }
    }

    // The winning input: the soap, then ten pops.
    void WinningInput() {
        WaitForScene(0.05f);
        Soap();
        PopBubbles(10);
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level121, Level121Play, WinningInput);

TEST_F(Level121Play, TheSoapThenTenPopsWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    rt.StepFrames(3);
    EXPECT_EQ(Counter(), "0/10");
    PlayWinningInput("Level121");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_EQ(Counter(), "10/10");
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level121Play, EachBurstIsHalfItsDrawRoundedUpAndComesEveryCoupleOfSeconds) {
    EXPECT_EQ(Bubble_Manager_Lv121::BurstSize(8), 4);
    EXPECT_EQ(Bubble_Manager_Lv121::BurstSize(9), 5);
    EXPECT_EQ(Bubble_Manager_Lv121::BurstSize(14), 7);
    rt.StepFrames(3);
    rt.StepSeconds(3);
    EXPECT_FALSE(Shown("Bubble1")) << "no bubbles before the soap is in";
    Soap();
    const auto shown = [&] {
        int n = 0;
        for (int i = 1; i <= kPool; ++i) n += Shown("Bubble" + std::to_string(i));
        return n;
    };
    ASSERT_TRUE(rt.StepUntil([&] { return shown() > 0; }, 240)) << "a burst within 4 s";
    rt.StepSeconds(0.75f);  // the whole burst, 0.1 s apart
    EXPECT_GE(shown(), 4);
    EXPECT_LE(shown(), 7);
}

TEST_F(Level121Play, APopShowsItsEffectAtZMinusFiveAndAfterTheTotalTapsPopNothing) {
    rt.StepFrames(3);
    Soap();
    PopBubbles(1);
    ASSERT_EQ(Manager()->count, 1);
    EXPECT_EQ(Counter(), "1/10");
    EXPECT_TRUE(Shown("Pock1"));
    EXPECT_NEAR(rt.Find("Pock1")->transform()->position().z, -5, 1e-4f);
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(Shown("Pock1")) << "gone after 0.17 s";
    PopBubbles(9);
    ASSERT_EQ(Manager()->count, 10);
    EXPECT_FALSE(Bubble_Manager_Lv121::isPlay);
    EXPECT_EQ(StepManager::index, 1) << "the bubbles report their step without moving the steps on";
    rt.StepUntil([&] { return !BubbleInView().empty(); }, 300);
    const std::string late = BubbleInView();
    ASSERT_FALSE(late.empty());
    input.TapObject(late);
    PlayInput();
    EXPECT_TRUE(Shown(late)) << "not popped";
    EXPECT_EQ(Manager()->count, 10);
}

}  // namespace
