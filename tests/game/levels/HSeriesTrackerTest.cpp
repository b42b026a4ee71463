// The outro trackers timed from the last landing t, played with the pointer
// and the clock: the picture puzzle and the egg box are won at t + 2.0 (the
// egg box's face shows love at t + 0.5), the window's shine sweeps at
// t + 1.2 and it is won at t + 2.7, the snowman's tracker reports at
// t + 2.0 but the level waits for the wave of its final screen, and the
// bookshelf, without a tracker, is won at the landing. A popup up when the
// finale ends holds the win until it closes.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "TrackerPlay.h"
#include "game/core/EmojiControl.h"
#include "game/ui/Popup_SkipLevel.h"
#include "game/ui/UIControl.h"

namespace {

using levels_test::Placings;
using levels_test::TrackerPlay;

constexpr float kTolerance = 2.5f / 60;  // a delayed call lands on a frame

struct TrackerCase {
    const char* scene;
    const Placings* input;
    float winAt;                     // after the last landing
    std::optional<float> loveAt;     // the face
    std::optional<float> sweepAt;    // the window's shine
    std::optional<float> reportAt;   // the tracker's own report, when it is not the win
};

const TrackerCase kCases[] = {
    {"Level106", &levels_test::kLevel106Input, 2.0f, {}, {}, {}},
    {"Level126", &levels_test::kLevel126Input, 0.0f, {}, {}, {}},
    {"Level136", &levels_test::kLevel136Input, 2.7f, {}, 1.2f, {}},
    {"Level146", &levels_test::kLevel146Input, 2.0f, 0.5f, {}, {}},
    // The slide of 0.4 s, then the wave of 1 s.
    {"Level154", &levels_test::kLevel154Input, 3.4f, 0.5f, {}, 2.0f},
};

class HSeriesTracker : public TrackerPlay {
protected:
    // Plays every piece but the last, then the last one; returns with the
    // clock at its landing.
    void PlayToLastLanding(const Placings& input) {
        Place(Placings(input.begin(), input.end() - 1));
        rt.StepSeconds(0.3f);
        Place({input.back()});
    }
};

class HSeriesTrackerTimes : public HSeriesTracker, public ::testing::WithParamInterface<TrackerCase> {};

TEST_P(HSeriesTrackerTimes, TheFinaleEndsAtItsTimeAfterTheLastLanding) {
    const TrackerCase& c = GetParam();
    {
        StartLevelWithHints(c.scene);
        EmojiControl* face = rt.Get<EmojiControl>("Emoji");
        PlayToLastLanding(*c.input);
        const int tracked = level()->GetCountItem();
        std::optional<float> love, sweep, report, win;
        float t = 0;
        for (; t <= c.winAt + 0.5f && !win; t += eng::test::kFrameDt) {
            if (!love && face && face->IsLove) love = t;
            if (!sweep && c.sweepAt) {
                auto* picture = rt.Get<eng::SpriteRenderer>("LastPicture");
                if (picture->sharedMaterial()->GetFloat("_ShineLocation") < 1) sweep = t;
            }
            if (!report && level()->GetCountItem() < tracked) report = t;
            if (level()->IsWon()) win = t;
            if (!win) rt.StepFrame();
        }
        ASSERT_TRUE(win) << "not won by t + " << c.winAt + 0.5f;
        EXPECT_NEAR(*win, c.winAt, kTolerance);
        if (c.loveAt) {
            ASSERT_TRUE(love);
            EXPECT_NEAR(*love, *c.loveAt, kTolerance);
        } else {
            EXPECT_FALSE(love) << "no praise face";
        }
        if (c.sweepAt) {
            ASSERT_TRUE(sweep);
            EXPECT_NEAR(*sweep, *c.sweepAt, kTolerance);
        }
        if (c.reportAt) {
            ASSERT_TRUE(report);
            EXPECT_NEAR(*report, *c.reportAt, kTolerance) << "the tracker reports, the level is not won yet";
        }
        EXPECT_TRUE(WinPopupOpens(3));
    }
}

INSTANTIATE_TEST_SUITE_P(Trackers, HSeriesTrackerTimes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(HSeriesTracker, APopupUpWhenTheFinaleEndsHoldsTheWinUntilItCloses) {
    StartLevelWithHints("Level146");
    PlayToLastLanding(levels_test::kLevel146Input);
    rt.StepSeconds(1.5f);
    ASSERT_NE(UIControl::Instance, nullptr);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnNextLevel.get())).Release();
    PlayInput();
    rt.StepSeconds(0.2f);
    auto* skip = DialogManager::Instance->GetDialog<Popup_SkipLevel>();
    ASSERT_TRUE(skip && skip->gameObject()->activeSelf()) << "the skip popup is up";
    rt.StepSeconds(1.5f);
    EXPECT_FALSE(level()->IsWon()) << "no win while the popup holds the level";
    EXPECT_EQ(level()->GetCountItem(), 1) << "the tracker's report waits";
    input.PressScreen(levels_test::UiCentre(skip->btnClose.get())).Release();
    PlayInput();
    ASSERT_TRUE(PlayUntilWon(3)) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(4));
}

}  // namespace
