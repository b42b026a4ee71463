// "Level1", the suitcase, played with the pointer: every item into its
// compartment wins it; the idle hint, an item dropped off target, and the
// closing of the lid after the report.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DialogManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level1/Level1a_AllPhase.h"
#include "game/ui/Popup_Win.h"
#include "support/LevelFixture.h"

namespace {

// The names double as keys: the compartment of "Shirt" is the object "SlotShirt" and its shadow is
// "ShadowShirt", so an entry must match all three scene objects.
const char* const kItems[] = {"Shirt", "Camera", "Shoes", "Book"};

class Level1Play : public eng::test::LevelFixture {
protected:
    void SetUp() override { StartLevel("Level1"); }

    // A name not found records a failure but does not stop the test, and the null goes back to
    // callers that dereference it at once, so ask only for objects the scene holds.
    eng::Transform* T(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->transform() : nullptr;
    }
    // Turns the angle into a signed one, so that a lean to either side is small: a z of 357.5
    // becomes -2.5, while 2.5 stays as it is. The peak measured with fabs depends on this.
    float Tilt(std::string_view name) const {
        float z = T(name)->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    eng::Color ShadowColor(std::string_view item) const {
        return rt.Get<eng::SpriteRenderer>("Shadow" + std::string(item))->color();
    }
    void Place(std::string_view item) { DragOnto(item, "Slot" + std::string(item)); }
    // Any press starts the countdown; this one touches nothing.
    void FirstTouch() {
        input.Tap({0, 8});
        PlayInput();
    }
    // The winning input: every item into its compartment.
    void WinningInput() {
        // The touch is checked with no stepping after the drop, so an item must stop taking
        // touches at the release, not once it has settled.
        for (const char* item : kItems) {
            Place(item);
            EXPECT_FALSE(rt.Get<TouchSpriteRenderer>(item)->enabled()) << item << " is placed for good";
        }
        EXPECT_TRUE(PlayUntilWon(1));
    }
    bool WinPopupShown() const {
        // The popup may exist while inactive, so finding it is not enough.
        auto* popup = DialogManager::Instance ? DialogManager::Instance->GetDialog<Popup_Win>() : nullptr;
        return popup && popup->gameObject()->activeSelf();
    }
};

PLAYER_SCRIPT(Level1, Level1Play, WinningInput);

TEST_F(Level1Play, EveryItemInItsCompartmentWinsAndOpensTheWinPopup) {
    PlayWinningInput("Level1");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_FALSE(IsGamePlay());
    EXPECT_TRUE(PendingGame()) << "the win holds the level";
    EXPECT_EQ(level()->MoveCount, 4);
    // TimeDone is the wait between the win and the popup; the extra half second lets it open.
    rt.StepSeconds(level()->TimeDone + 0.5f);
    EXPECT_TRUE(WinPopupShown());
    EXPECT_TRUE(rt.Find("Traveller")->activeSelf()) << "the outro has played before the popup";
    // This suitcase shows when the outro arrives, as the lid test checks, and is gone again by the
    // time the popup is up.
    EXPECT_FALSE(rt.Find("SuitcaseOnOutro")->activeSelf());
}

TEST_F(Level1Play, AfterTenSecondsOfCountdownWithoutATouchItemZeroWobblesAndItsShadowBlinksUntilAPress) {
    FirstTouch();
    rt.StepSeconds(9.0f);
    EXPECT_EQ(Tilt("Shirt"), 0) << "no hint before 10 s of countdown";
    EXPECT_EQ(ShadowColor("Shirt").a, 0);

    // Watch three seconds: the hint cycles about once a second.
    int starts = 0;
    float peakAlpha = 0, peakTilt = 0;
    bool wasStill = true;
    for (int f = 0; f < 5 * 60; ++f) {
        rt.StepFrame();
        const float tilt = Tilt("Shirt");
        // Counts only the step from still to tilted, so a wobble lasting many frames is one start.
        if (wasStill && tilt != 0) ++starts;
        wasStill = tilt == 0;
        peakTilt = std::max(peakTilt, std::fabs(tilt));
        peakAlpha = std::max(peakAlpha, ShadowColor("Shirt").a);
        EXPECT_EQ(Tilt("Camera"), 0) << "only item 0 is hinted";
    }
    EXPECT_GE(starts, 2);
    EXPECT_LE(starts, 4);
    EXPECT_NEAR(peakTilt, 2.5f, 0.1f);
    EXPECT_NEAR(peakAlpha, 0.5f, 0.02f);
    EXPECT_EQ(ShadowColor("Shirt").r, 0) << "the shadow blinks black";

    // Catch it mid-wobble, then press another item.
    ASSERT_TRUE(rt.StepUntil([&] { return std::fabs(Tilt("Shirt")) > 1; }, 120));
    input.PressObject(*rt.Find("Camera"));
    // Steps just the queued frames. No release is queued, so the finger stays on the camera
    // through the 90 frames waited below.
    rt.StepFrames(input.PendingFrames());
    EXPECT_EQ(Tilt("Shirt"), 0) << "a press resets item 0 at once";
    EXPECT_EQ(ShadowColor("Shirt").a, 0);
    input.Wait(90);
    PlayInput();
    EXPECT_EQ(Tilt("Shirt"), 0) << "no hint while an item is held";
    EXPECT_EQ(ShadowColor("Shirt").a, 0);
}

TEST_F(Level1Play, AnItemDroppedOffTargetStaysWhereItFellLiftedAndCanBePlacedLater) {
    input.DragObject(*rt.Find("Shoes"), {0, -5.6f}, 20);
    PlayInput();
    rt.StepSeconds(0.5f);
    const eng::Vector3 p = T("Shoes")->position();
    EXPECT_NEAR(p.x, 0, 0.05f);
    EXPECT_NEAR(p.y, -5.6f, 0.05f);
    EXPECT_NEAR(T("Shoes")->localScale().x, 1.1f, 1e-4f) << "still lifted";
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Shoes")->enabled());
    // A drop off target is not a move; the four placements of the winning input give exactly 4.
    EXPECT_EQ(level()->MoveCount, 0);

    Place("Shoes");
    // Leaves time for the item to settle from 1.1 back to 1.0 and onto the slot before the tight
    // position checks.
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Shoes")->enabled());
    EXPECT_NEAR(T("Shoes")->localScale().x, 1.0f, 1e-4f);
    const eng::Vector3 slot = T("SlotShoes")->position();
    EXPECT_NEAR(T("Shoes")->position().x, slot.x, 1e-3f);
    EXPECT_NEAR(T("Shoes")->position().y, slot.y, 1e-3f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Shoes")->sortingOrder(), -1);
}

TEST_F(Level1Play, TheReportComesAtTheLastPlacementAndTheLidClosesFrameByFrameHalfASecondLater) {
    for (int i = 0; i < 3; ++i) Place(kItems[i]);
    EXPECT_FALSE(level()->IsWon());
    Place(kItems[3]);
    EXPECT_TRUE(level()->itemGames.empty()) << "reported in the frame of the release";
    EXPECT_TRUE(level()->IsWon());
    EXPECT_TRUE(rt.Find("Lid")->activeSelf()) << "the lid is still open";

    const auto* packing = Level1a_AllPhase::Instance.get();
    ASSERT_NE(packing, nullptr);
    auto* closing = rt.Get<eng::SpriteRenderer>("LidClosing");
    const float placedAt = eng::Time::unscaledTime();
    std::vector<float> frameTimes;
    for (int f = 0; f < 90 && frameTimes.size() < 5; ++f) {
        rt.StepFrame();
        // The number of times recorded is also the index of the next sprite awaited, so the
        // sprites must appear in order and each is timed on the first frame it shows. The limit of
        // 90 frames makes a missing sprite fail the size check below instead of looping forever.
        if (closing->sprite() == packing->sprDowns[frameTimes.size()])
            frameTimes.push_back(eng::Time::unscaledTime() - placedAt);
    }
    ASSERT_EQ(frameTimes.size(), 5u);
    EXPECT_FALSE(rt.Find("Lid")->activeSelf());
    EXPECT_EQ(closing->sortingOrder(), 1);
    EXPECT_NEAR(frameTimes[0], 0.5f, 0.02f);
    // With the first sprite at 0.5 s, the rest are due near 0.6, 0.7, 0.8 and 0.9 s. Comparing
    // neighbours keeps an offset in the start time out of these checks.
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(frameTimes[i] - frameTimes[i - 1], 0.1f, 0.02f) << "frame " << i;

    // The room drops away and the shrunken suitcase lands on the outro.
    rt.StepSeconds(1.05f);
    EXPECT_NEAR(T("Outro")->localPosition().y, 0, 1e-3f);
    EXPECT_NEAR(T("Phase1")->localPosition().y, -25, 1e-3f);
    EXPECT_FALSE(rt.Find("Suitcase")->activeSelf());
    EXPECT_TRUE(rt.Find("SuitcaseOnOutro")->activeSelf());
}

}  // namespace
