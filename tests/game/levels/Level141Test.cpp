// "Level141", whack-a-mole, played with taps: the moles that are up are hit
// until the counter reads 40 and the level is won; a mole going down, or
// one serving no slot, takes no hit; the six holes take turns in the three
// slots; and a board with fewer moles than slots leaves the spare slot
// empty.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/input/PointerView.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/ui/Text.h"
#include "game/core/MixAndMatchSkin.h"
#include "game/core/Module.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level141/Level141_Hammer.h"
#include "game/levels/numbered/Level141/Level141_Mole.h"

namespace {

using levels_test::LevelPlay;

constexpr const char* kTwoMoles = "Level939";

void BuildTwoMoles(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 100}, cam);
    auto* hammer = Make("Level141_Hammer", level).Add<Level141_Hammer>();
    level->itemGames.emplace_back(hammer);
    auto data = std::make_shared<eng::SkeletonData>();
    for (const char* m : {"M1", "M2", "M3"})
        for (const char* suffix : {"_Appear", "_Idle", "_Hit", "_Stun", "_Disappear", "_Idle_Hide"})
            data->AddAnimation(std::string(m) + suffix, 0.3f);
    for (int h = 1; h <= 2; ++h) {
        auto hole = Make("Mole" + std::to_string(h), level).At(-3.0f + 6.0f * (h - 1), 0).Box(eng::Vector2{2, 2});
        auto* skeleton = hole.Add<eng::SkeletonAnimation>(data);
        hole.Add<SpineAnim>()->bone = skeleton;
        hole.Add<MixAndMatchSkin>()->skeletonAnimation = skeleton;
        auto* mole = hole.Add<Level141_Mole>();
        mole->hammer = hammer;
        hammer->anims.emplace_back(mole);
    }
}

class Level141Play : public LevelPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kTwoMoles, SceneKind::TestFixture, BuildTwoMoles); }
    void SetUp() override { Module::SeedRandom(141); }

    Level141_Mole& Mole(int n) const { return *rt.Get<Level141_Mole>("Mole" + std::to_string(n)); }
    std::string Counter() const { return rt.Get<eng::Text>("Counter")->text(); }
    // The first hole whose mole can be hit now, or 0.
    int Holes() const { return static_cast<int>(rt.Get<Level141_Hammer>("Level141_Hammer")->anims.size()); }
    int UpMole() const { return UpMole(Holes()); }
    int UpMole(int holes) const {
        for (int n = 1; n <= holes; ++n)
            if (Mole(n).CanAttack) return n;
        return 0;
    }
    int CountUp() const {
        int up = 0;
        for (int n = 1; n <= Holes(); ++n) up += Mole(n).CanAttack ? 1 : 0;
        return up;
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        // Counted by the counter: a mole that went down before the finger
        // came (a careless player's pause or stray tap first) is a miss.
        int hits = std::stoi(Counter());
        for (int frame = 0; frame < 200 * 60 && hits < 40; ++frame) {
            if (const int n = UpMole()) {
                const int before = std::stoi(Counter());
                Tap("Mole" + std::to_string(n));
                hits = std::stoi(Counter());
                EXPECT_EQ(hits, before + 1) << "a tap on a mole that is up hits it";
                EXPECT_FALSE(Mole(n).CanAttack) << "a hit mole cannot be hit again";
            } else {
                rt.StepFrame();
            }
        }
        ASSERT_EQ(hits, 40);
        ASSERT_TRUE(PlayUntilWon(2)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level141, Level141Play, WinningInput);

TEST_F(Level141Play, FortyHitsOnMolesThatAreUpWinTheLevel) {
    StartLevelWithHints("Level141");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_EQ(Counter(), "0/40");
    PlayWinningInput("Level141");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

// A control of the pause popup lies over a hole: a press on it is the
// popup's and hits no mole that is up there; the level is still won.
TEST_F(Level141Play, APressOnAPauseControlOverAHoleHitsNoMole) {
    StartLevelWithHints("Level141");
    auto openPause = [this] {
        input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
        PlayInput();
        rt.StepSeconds(0.6f);
        auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
        return pause && pause->gameObject()->activeSelf() ? pause : nullptr;
    };
    auto holeUnder = [](eng::Vector2 screen) -> Level141_Mole* {
        const eng::Collider2D* c = eng::Physics2D::OverlapPoint(
            eng::Vector2(eng::PointerView::ScreenToWorld(eng::Vector3(screen.x, screen.y, 0))),
            eng::LayerMask::kDefaultRaycastLayers);
        return c ? c->gameObject()->GetComponent<Level141_Mole>() : nullptr;
    };
    Popup_Pause* pause = openPause();
    ASSERT_NE(pause, nullptr);
    eng::Vector2 control{};
    Level141_Mole* hole = nullptr;
    for (UIButton* b : {pause->btnMusic.get(), pause->btnSound.get(), pause->btnVibration.get()})
        if (!hole && b && (hole = holeUnder(levels_test::UiCentre(b)))) control = levels_test::UiCentre(b);
    ASSERT_NE(hole, nullptr) << "a switch of the pause lies over a hole";
    pause->AutoHide();
    rt.StepSeconds(0.3f);
    ASSERT_TRUE(rt.StepUntil([hole] { return hole->CanAttack; }, 60 * 60)) << "a mole comes up in that hole";
    const std::string before = Counter();
    ASSERT_NE(openPause(), nullptr);
    ASSERT_TRUE(hole->CanAttack);
    input.PressScreen(control).Release();
    PlayInput();
    rt.StepFrames(2);
    EXPECT_TRUE(hole->CanAttack) << "not hit";
    EXPECT_EQ(Counter(), before);
    pause->AutoHide();
    rt.StepSeconds(0.3f);
    PlayWinningInput("Level141");
    EXPECT_TRUE(level()->IsWon());
}

TEST_F(Level141Play, TheSlotsFillAfterASecondAndAMoleGoingDownTakesNoHit) {
    StartLevel("Level141");
    rt.StepSeconds(0.9f);
    EXPECT_EQ(UpMole(), 0) << "nothing is up before the first second";
    rt.StepSeconds(0.2f);
    EXPECT_EQ(CountUp(), 3) << "one mole for each slot";
    auto* hammer = rt.Get<Level141_Hammer>("Level141_Hammer");
    for (Level141_Mole* m : {hammer->mole1.get(), hammer->mole2.get(), hammer->mole3.get()})
        ASSERT_TRUE(m && m->CanAttack && m->IsCheck);
    // Slot timers are 2 or 3 s; no mole is still up after 3.1 s, and those
    // going down take no hit.
    rt.StepSeconds(3.1f);
    EXPECT_EQ(UpMole(), 0);
    for (int n = 1; n <= Holes(); ++n) {
        Tap("Mole" + std::to_string(n));
        EXPECT_EQ(Counter(), "0/40");
    }
    // Each slot fills again 1 s after its mole's hide.
    rt.StepSeconds(2.0f);
    EXPECT_EQ(CountUp(), 3);
}

// With more holes than slots an emptied slot takes another random mole: the
// holes take turns, and one hole shows the characters of different slots.
TEST_F(Level141Play, AnEmptiedSlotFillsWithAnotherRandomMole) {
    StartLevel("Level141");
    const int holes = Holes();
    EXPECT_GT(holes, 3) << "more holes than slots";
    std::set<int> holesUsed;
    std::map<int, std::set<int>> slotsOfHole;
    int shows = 0;
    std::vector<bool> wasUp(holes + 1, false);
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (const int n = UpMole()) Tap("Mole" + std::to_string(n));  // keep the slots turning over
        rt.StepFrame();
        for (int n = 1; n <= holes; ++n) {
            const bool up = Mole(n).CanAttack;
            if (up && !wasUp[n]) {
                ++shows;
                holesUsed.insert(n);
                slotsOfHole[n].insert(Mole(n)._Index);
            }
            wasUp[n] = up;
        }
        EXPECT_LE(CountUp(), 3) << "never more moles up than slots";
    }
    ASSERT_GT(shows, 20);
    EXPECT_EQ(holesUsed.size(), static_cast<size_t>(holes)) << "every hole takes its turn";
    size_t mostSlots = 0;
    for (const auto& [hole, slots] : slotsOfHole) mostSlots = std::max(mostSlots, slots.size());
    EXPECT_GE(mostSlots, 2u) << "a hole is not tied to one slot's character";
}

TEST_F(Level141Play, WithFewerMolesThanSlotsTheSpareSlotStaysEmptyAndTheOthersPlayOn) {
    StartLevel(kTwoMoles);
    rt.StepSeconds(1.1f);
    auto* hammer = rt.Get<Level141_Hammer>("Level141_Hammer");
    EXPECT_TRUE(Mole(1).CanAttack);
    EXPECT_TRUE(Mole(2).CanAttack);
    EXPECT_EQ(hammer->mole3.get(), nullptr);
    Tap("Mole1");
    Tap("Mole2");
    EXPECT_EQ(hammer->Count, 2);
    // Hit, stunned, down, and a second later up again in their slots.
    rt.StepSeconds(3.0f);
    EXPECT_NE(hammer->mole1.get(), nullptr);
    EXPECT_NE(hammer->mole2.get(), nullptr);
    EXPECT_EQ(hammer->mole3.get(), nullptr);
    EXPECT_TRUE(Mole(1).CanAttack || Mole(2).CanAttack);
}

}  // namespace
