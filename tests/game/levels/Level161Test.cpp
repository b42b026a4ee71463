// "Level161", the conveyor, played with drags: nine stages of items picked
// off the moving belt and dropped on their places, the counter going from
// 1/9 to 9/9 and the win after the ninth, reported even with a popup up at
// that moment. And the belt: items wrap round at their own height, a held
// item stops while the others ride on, a miss goes back to the middle of
// the belt, and a drop counts where the place is, not where the place's
// coordinates would be on the belt.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/DialogManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/ui/Popup_SkipLevel.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr int kStages = 9;
constexpr float kWrapX = 9.5f;  // an item leaves the belt at -9.5 and comes back at 9.5

class Level161Play : public LevelPlay {
protected:
    std::string Counter() const { return rt.Get<eng::Text>("Counter")->text(); }
    eng::Vector3 Local(const std::string& name) const { return Object(name)->transform()->localPosition(); }
    bool Placed(const std::string& name) const { return !rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    // The items riding a stage's belt, in the scene's order.
    std::vector<std::string> BeltItems(int stage) const {
        std::vector<std::string> items;
        eng::Transform* belt = Object("Belt" + std::to_string(stage))->transform();
        for (int i = 0; i < belt->childCount(); ++i) items.push_back(belt->GetChild(i)->gameObject()->name);
        return items;
    }

    // Waits until the item rides in the middle of the screen, where the
    // player would pick it up.
    ::testing::AssertionResult WaitOnScreen(const std::string& name) {
        if (rt.StepUntil([&] { return Shown(name) && std::abs(At(name).x) < 3.5f; }, 20 * 60))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << " never came by";
    }
    // Picks the item off the belt and lets go of it at a world point.
    void DropAt(const std::string& name, Vector2 at) {
        ASSERT_TRUE(WaitOnScreen(name));
        DragTo(name, at);
        rt.StepSeconds(0.3f);
    }
    void TapUi(const eng::Component* element) {
        input.PressScreen(levels_test::UiCentre(element)).Release();
        PlayInput();
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        EXPECT_EQ(Counter(), "1/9");
        KeepPicture("Level161_start");
        for (int s = 0; s < kStages; ++s) {
            const std::string n = std::to_string(s + 1);
            SCOPED_TRACE("stage " + n);
            EXPECT_TRUE(Shown("Stage" + n));
            EXPECT_NEAR(Local("Stage" + n).x, 0, 1e-4f) << "the stage has slid in";
            const std::vector<std::string> items = BeltItems(s + 1);
            ASSERT_GE(items.size(), 2u) << "the stage's belt carries its items";
            for (size_t i = 0; i < items.size(); ++i) {
                DropAt(items[i], At(items[i] + "Place"));
                ASSERT_TRUE(Placed(items[i]));
                EXPECT_EQ(Object(items[i])->transform()->parent(), Object("Stage" + n)->transform());
                EXPECT_NEAR(Local(items[i]).x, Local(items[i] + "Place").x, 1e-4f);
                EXPECT_NEAR(Local(items[i]).y, Local(items[i] + "Place").y, 1e-4f);
                if (s == 2 && i == 1) KeepPicture("Level161_stage3");
                // The stage ends only with its last item.
                EXPECT_EQ(Shown("Done" + n), i + 1 == items.size());
            }
            EXPECT_FALSE(Shown("Stage" + n)) << "the finished picture replaces the board";
            if (s == 0) KeepPicture("Level161_stage1_done");
            if (s + 1 == kStages) break;
            rt.StepSeconds(0.8f);
            EXPECT_EQ(Counter(), std::to_string(s + 1) + "/9") << "the counter waits for the next stage";
            rt.StepSeconds(0.5f);
            EXPECT_EQ(Counter(), std::to_string(s + 2) + "/9");
            rt.StepSeconds(1.0f);
            EXPECT_LT(Local("Done" + n).x, -14) << "the finished picture has slid away";
        }

        // The skip popup opens before the last report; the report waits while
        // it is up and counts once it is closed.
        ASSERT_NE(UIControl::Instance, nullptr);
        TapUi(UIControl::Instance->btnNextLevel.get());
        rt.StepSeconds(0.2f);
        auto* skip = DialogManager::Instance->GetDialog<Popup_SkipLevel>();
        ASSERT_TRUE(skip && skip->gameObject()->activeSelf()) << "the skip popup is up";
        rt.StepSeconds(2.0f);
        EXPECT_FALSE(level()->IsWon()) << "no win while the popup holds the level";
        EXPECT_TRUE(PendingGame());
        TapUi(skip->btnClose.get());
        ASSERT_TRUE(PlayUntilWon(3)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level161, Level161Play, WinningInput);

TEST_F(Level161Play, NineStagesCountUpAndTheLastReportWaitsOutAPopup) {
    StartLevelWithHints("Level161");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level161");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level161Play, ItemsWrapRoundAtTheirOwnHeightAndAHeldItemStopsAlone) {
    StartLevel("Level161");
    // Pear rides at its own height; it leaves at -9.5 and comes back at 9.5.
    const float dY = Local("Pear").y;
    ASSERT_NE(dY, 0) << "the scene gives Pear a height of its own";
    float before = Local("Pear").x;
    ASSERT_TRUE(rt.StepUntil([&] {
        const float x = Local("Pear").x;
        const bool wrapped = x > before;
        before = x;
        return wrapped;
    }, 20 * 60));
    EXPECT_FLOAT_EQ(Local("Pear").x, kWrapX);
    EXPECT_FLOAT_EQ(Local("Pear").y, dY);

    // Apple held in mid-air stays put while Plum rides on.
    ASSERT_TRUE(WaitOnScreen("Apple"));
    input.PressObject(*Object("Apple")).MoveTo({0, 4.0f}).Wait(3);
    PlayInput();
    const float apple = At("Apple").x, plum = Local("Plum").x;
    input.Wait(60);
    PlayInput();
    EXPECT_NEAR(At("Apple").x, apple, 0.01f) << "the held item does not ride the belt";
    EXPECT_LT(Local("Plum").x, plum - 1) << "the others keep moving";
    input.Release();
    PlayInput();
}

TEST_F(Level161Play, ADropCountsAtItsPlaceAndAMissGoesBackToTheMiddleOfTheBelt) {
    StartLevel("Level161");
    const float ownY = Local("Apple").y;
    const eng::Vector3 placeLocal = Local("ApplePlace");
    eng::Transform* belt = Object("Belt1")->transform();
    ASSERT_EQ(Object("ApplePlace")->transform()->parent(), Object("Stage1")->transform());
    const eng::Vector3 onBelt = belt->TransformPoint(placeLocal);
    const eng::Vector3 onBoard = Object("ApplePlace")->transform()->position();
    ASSERT_GT(std::abs(onBelt.y - onBoard.y), 2) << "the belt and the board are apart";

    struct Case {
        const char* what;
        Vector2 at;
        bool placed;
    };
    const Vector2 place{onBoard.x, onBoard.y};
    const Case cases[] = {
        {"the place's coordinates read on the belt", {onBelt.x, onBelt.y}, false},
        {"just beyond the tolerance", place + Vector2{0.62f, 0}, false},
        {"just within the tolerance", place + Vector2{0.5f, -0.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DropAt("Apple", c.at);
        EXPECT_EQ(Placed("Apple"), c.placed);
        if (c.placed) {
            EXPECT_NEAR(At("Apple").x, place.x, 1e-4f) << "it lands where it was tested";
            EXPECT_NEAR(At("Apple").y, place.y, 1e-4f);
            continue;
        }
        // Back on the belt, at its middle and its own height, riding on.
        EXPECT_EQ(Object("Apple")->transform()->parent(), belt);
        EXPECT_LE(Local("Apple").x, 0);
        EXPECT_GT(Local("Apple").x, -0.3f) << "0.1 s of riding after the 0.2 s drop";
        EXPECT_NEAR(Local("Apple").y, ownY, 1e-4f);
        rt.StepSeconds(0.5f);
        EXPECT_LT(Local("Apple").x, -0.5f) << "the belt carries it again";
    }
}

}  // namespace
