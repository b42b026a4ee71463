// "Level121", bubbles, played with the pointer: the soap into the tub, then
// taps on the drifting bubbles until ten are popped.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"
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
    // The bubbles in the open, well inside the screen (with room to drift on
    // for a few frames).
    std::vector<std::string> BubblesInView() {
        std::vector<std::string> in;
        for (int i = 1; i <= kPool; ++i) {
            const std::string n = "Bubble" + std::to_string(i);
            if (!Shown(n)) continue;
            const Vector2 p = At(n);
            if (p.x > -4.6f && p.x < 3.6f && p.y > -5 && p.y < 6.5f) in.push_back(n);
        }
        return in;
    }
    // A bubble in the open, or none.
    std::string BubbleInView() {
        const std::vector<std::string> in = BubblesInView();
        return in.empty() ? std::string() : in.front();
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

// The pause popup holds the bubbles: none is blown and those in flight hang
// where they are while it is open; closed, they drift on.
TEST_F(Level121Play, WhileThePausePopupIsOpenNoBubbleComesOrDrifts) {
    rt.StepFrames(3);
    Soap();
    const auto shown = [&] {
        std::map<std::string, Vector2> at;
        for (int i = 1; i <= kPool; ++i)
            if (const std::string n = "Bubble" + std::to_string(i); Shown(n)) at[n] = At(n);
        return at;
    };
    ASSERT_TRUE(rt.StepUntil([&] { return !shown().empty(); }, 240)) << "a burst within 4 s";
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());
    const auto held = shown();
    ASSERT_FALSE(held.empty());
    for (int second = 0; second < 6; ++second) {
        rt.StepSeconds(1);
        const auto now = shown();
        ASSERT_EQ(now.size(), held.size()) << "no bubble comes or goes under the popup, " << second + 1 << " s on";
        for (const auto& [name, at] : held) {
            ASSERT_TRUE(now.count(name)) << name;
            EXPECT_LT(Vector2::Distance(now.at(name), at), 1e-3f) << name << " hangs where it was";
        }
    }
    input.PressScreen(levels_test::UiCentre(pause->btnClose.get())).Release();
    PlayInput();
    ASSERT_TRUE(rt.StepUntil([] { return !DialogManager::Instance->IsOpenDialog(); }, 60));
    rt.StepSeconds(0.3f);
    const auto after = shown();
    const auto& [first, at] = *held.begin();
    ASSERT_TRUE(after.count(first));
    EXPECT_GT(after.at(first).x - at.x, 0.3f) << "closed, " << first << " drifts on to the right";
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
    PopBubbles(8);
    // The last pop with another bubble in view, which stays for the next
    // tap: once won, play is held and the bubbles hang where they are.
    ASSERT_TRUE(rt.StepUntil([&] { return BubblesInView().size() >= 2; }, 600));
    const std::vector<std::string> two = BubblesInView();
    input.TapObject(two[0]);
    PlayInput();
    ASSERT_EQ(Manager()->count, 10);
    EXPECT_FALSE(Bubble_Manager_Lv121::isPlay);
    EXPECT_EQ(StepManager::index, 1) << "the bubbles report their step without moving the steps on";
    const std::string late = two[1];
    ASSERT_TRUE(Shown(late));
    input.TapObject(late);
    PlayInput();
    EXPECT_TRUE(Shown(late)) << "not popped";
    EXPECT_EQ(Manager()->count, 10);
}

}  // namespace
