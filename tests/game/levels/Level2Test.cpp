// "Level2", toast and sandwich, played with the pointer through its three
// screens to the win popup; the tutorial pulse on the next slice to move.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/DialogManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level2/Level1New_AllPhase.h"
#include "game/ui/Popup_Win.h"
#include "support/LevelFixture.h"

namespace {

class Level2Play : public eng::test::LevelFixture {
protected:
    void SetUp() override { StartLevel("Level2"); }

    float Scale(std::string_view name) const { return rt.Find(name)->transform()->localScale().x; }
    bool Shown(std::string_view name) const { return rt.Find(name)->activeInHierarchy(); }
    // The faint mark of a place shows on the place, until its item lies there
    // (one that rides in with its dish may be a little short of it still).
    void ExpectMarkOn(const std::string& mark, const std::string& place) const {
        ASSERT_NE(rt.Find(mark), nullptr) << mark;
        EXPECT_TRUE(Shown(mark)) << mark;
        const eng::Vector3 at = rt.Find(mark)->transform()->position(), want = rt.Find(place)->transform()->position();
        EXPECT_NEAR(at.x, want.x, 0.15f) << mark;
        EXPECT_NEAR(at.y, want.y, 1e-3f) << mark;
    }
    bool WinPopupShown() const {
        auto* popup = DialogManager::Instance ? DialogManager::Instance->GetDialog<Popup_Win>() : nullptr;
        return popup && popup->gameObject()->activeSelf();
    }
    // Lowest and highest scale of the object over `seconds`.
    std::pair<float, float> ScaleRange(std::string_view name, float seconds) {
        float lo = 10, hi = 0;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            rt.StepFrame();
            lo = std::min(lo, Scale(name));
            hi = std::max(hi, Scale(name));
        }
        return {lo, hi};
    }
    void ToastBothSlices() {
        DragOnto("Bread1", "Toast1");
        DragOnto("Bread2", "Toast2");
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        for (const char* n : {"1", "2"}) {
            ExpectMarkOn(std::string("TakesBread") + n, std::string("Toast") + n);
            ExpectMarkOn(std::string("TakesToast") + n, std::string("PlateToast") + n);
        }
        ToastBothSlices();
        rt.StepSeconds(0.3f);
        EXPECT_FALSE(Shown("TakesBread1"));
        EXPECT_FALSE(Shown("TakesBread2"));
        rt.StepSeconds(1.5f);  // the lever goes down and the toast pops up
        for (const char* n : {"1", "2"}) {
            DragOnto(std::string("Toast") + n, std::string("PlateToast") + n);
            rt.StepSeconds(0.25f);
            EXPECT_TRUE(Shown(std::string("PlateToast") + n));
            EXPECT_FALSE(Shown(std::string("TakesToast") + n));
        }
        rt.StepSeconds(2.1f);  // 1 s later the board slides in
        EXPECT_NEAR(rt.Find("Phase2")->transform()->position().x, 0, 1e-3f);

        for (const char* n : {"Salad", "Meat", "Cheese", "Tomato", "Mayonnaise", "TopBread"}) {
            ExpectMarkOn(std::string("Takes") + n, std::string("Stack") + n);
            DragOnto(n, std::string("Stack") + n);
            rt.StepSeconds(0.3f);
            EXPECT_TRUE(Shown(std::string("Stack") + n)) << n << " is on the sandwich";
            rt.StepSeconds(0.8f);  // the next dish slides in
        }
        rt.StepSeconds(1.2f);
        EXPECT_NEAR(rt.Find("Phase3")->transform()->position().x, 0, 1e-3f);

        ExpectMarkOn("TakesSandwich", "BoxSandwich");
        DragOnto("Sandwich", "BoxSandwich");
        rt.StepSeconds(1.3f);
        // The lunch box's vegetable side shows a place for each vegetable.
        for (const char* n : {"Carrot", "Broccoli", "Cucumber"}) ExpectMarkOn(std::string("Takes") + n, std::string("Box") + n);
        for (const char* n : {"Carrot", "Broccoli", "Cucumber"}) {
            DragOnto(n, std::string("Box") + n);
            rt.StepSeconds(0.3f);
            EXPECT_FALSE(Shown(std::string("Takes") + n)) << n << " lies on its place";
        }
        rt.StepSeconds(1.0f);
        ExpectMarkOn("TakesLid", "BoxLid");
        DragOnto("Lid", "BoxLid");
        EXPECT_FALSE(level()->IsWon()) << "the level reports only when the outro has arrived";
        ASSERT_TRUE(PlayUntilWon(3));
    }
};

PLAYER_SCRIPT(Level2, Level2Play, WinningInput);

TEST_F(Level2Play, ToastSandwichAndLunchBoxWinTheLevelAtTheOutro) {
    PlayWinningInput("Level2");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_NEAR(rt.Find("Outro")->transform()->position().x, 0, 1e-3f);
    EXPECT_FALSE(IsGamePlay());
    EXPECT_TRUE(PendingGame());
    rt.StepSeconds(level()->TimeDone + 0.3f);
    EXPECT_TRUE(WinPopupShown());
}

TEST_F(Level2Play, TheToastCannotBeTouchedUntilTheLeverIsBackUpAndThenTakesTheToastedLook) {
    ToastBothSlices();
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Toast1")->enabled());
    const eng::Vector3 before = rt.Find("Toast1")->transform()->position();
    DragOnto("Toast1", "PlateToast1");
    EXPECT_FALSE(Shown("PlateToast1")) << "a press before the toast pops up does nothing";
    rt.StepSeconds(1.5f);
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Toast1")->enabled());
    EXPECT_NEAR(rt.Find("Toast1")->transform()->position().y, before.y, 1e-3f) << "back up where it went in";
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Toast1")->sprite(), Level1New_AllPhase::Instance->sprBreadDone);
    EXPECT_NEAR(rt.Find("Lever")->transform()->localPosition().y, 2.02f, 1e-3f);
}

TEST_F(Level2Play, ThePulseMarksTheFirstSliceStillToMoveAndRestartsAfterAMiss) {
    auto [lo, hi] = ScaleRange("Bread1", 1.2f);
    EXPECT_NEAR(lo, 1.0f, 0.002f);
    EXPECT_NEAR(hi, 1.05f, 0.002f);
    EXPECT_EQ(Scale("Bread2"), 1.0f) << "only the first slice pulses";

    input.PressObject(*rt.Find("Bread1"));
    PlayInput();
    EXPECT_EQ(Scale("Bread1"), 1.0f) << "a press stops the pulse";
    EXPECT_TRUE(Shown("Toast1")) << "the target shows as a ghost while held";
    EXPECT_FLOAT_EQ(rt.Get<eng::SpriteRenderer>("Toast1")->color().a, 0.5f);
    input.MoveTo({0, -8}).Wait(5).Release();
    PlayInput();
    EXPECT_FALSE(Shown("Toast1"));
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(rt.Find("Bread1")->transform()->position().x, -3.6f, 1e-3f) << "back where it started";
    std::tie(lo, hi) = ScaleRange("Bread1", 1.2f);
    EXPECT_NEAR(hi, 1.05f, 0.002f) << "the miss restarted the pulse";
}

// Placing the second slice first restarts the pulse on the first one. The
// restart replaces the running pulse: started near its peak, a second pulse
// on top would hold the slice up there and never let it back down to 1.
TEST_F(Level2Play, ARestartedPulseReplacesTheRunningOneInsteadOfStackingOnIt) {
    ASSERT_TRUE(rt.StepUntil([&] { return Scale("Bread1") < 1.001f; }, 120));
    // Timed so the slice lands while Bread1 is near the top of its pulse.
    DragOnto("Bread2", "Toast2");
    ASSERT_TRUE(rt.StepUntil([&] { return !Shown("Bread2"); }, 60));
    auto [lo, hi] = ScaleRange("Bread1", 1.2f);
    EXPECT_NEAR(lo, 1.0f, 0.002f);
    EXPECT_LE(hi, 1.0501f);
    EXPECT_TRUE(Shown("Bread1"));
}

}  // namespace
