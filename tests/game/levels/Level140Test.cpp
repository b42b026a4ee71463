// "Level140", toy fishing, played with the pointer: the rod is held and
// its hook steered to fish with open mouths and then over the bowl until no
// fish is left on the pond; the release wins the level. A fish with its
// mouth shut is not hooked, and a fish still on the hook when the rod is
// let go drops into the bowl while the rod goes back.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Module.h"
#include "game/levels/numbered/Level140/Level140_Fish.h"
#include "game/levels/numbered/Level140/Level140_FishingRod.h"

namespace {

using levels_test::LevelPlay;
constexpr int kFish = 5;

class Level140Play : public LevelPlay {
protected:
    void SetUp() override { Module::SeedRandom(140); }

    std::string Fish(int n) const { return "Fish" + std::to_string(n); }
    std::string Where(int n) const { return Object(Fish(n))->transform()->parent()->gameObject()->name; }
    bool OnPond(int n) const { return Where(n).rfind("FishHolder", 0) == 0; }
    bool MouthOpen(int n) const {
        auto* fish = rt.Get<Level140_Fish>(Fish(n));
        return rt.Get<eng::SpriteRenderer>(Fish(n))->sprite() == fish->sprOn;
    }
    int InBowl() const {
        int count = 0;
        for (int n = 1; n <= kFish; ++n) count += Where(n) == "Bowl";
        return count;
    }
    // Where the finger goes so that the rod's hook ends on `hook`.
    eng::Vector2 FingerFor(eng::Vector2 hook) const { return hook - (At("Hook") - At("Rod")); }

    // The winning input, played as the level's player script.
    void WinningInput() {
        input.PressObject("Rod");
        PlayInput();
        for (int frame = 0; frame < 120 * 60 && InBowl() < kFish; ++frame) {
            eng::Vector2 hook = At("Hook");
            int hooked = 0;
            for (int n = 1; n <= kFish; ++n)
                if (Where(n) == "Hook") hooked = n;
            if (hooked) {
                hook = At("Bowl");
            } else {
                for (int n = 1; n <= kFish; ++n)
                    if (OnPond(n) && MouthOpen(n)) {
                        hook = At(Fish(n));
                        break;
                    }
            }
            input.MoveTo(FingerFor(hook));
            PlayInput();
            EXPECT_TRUE(IsGamePlay()) << "nothing is reported while the rod is held";
        }
        ASSERT_EQ(InBowl(), kFish);
        const eng::Vector2 letGo = At("Rod");
        input.Release();
        PlayInput();
        ASSERT_TRUE(PlayUntilWon(2)) << OpenItems();
        EXPECT_NEAR(At("Rod").x, letGo.x, 1e-4f) << "the rod stays where it was let go";
        EXPECT_NEAR(At("Rod").y, letGo.y, 1e-4f);
        for (int n = 1; n <= kFish; ++n) {
            const eng::Vector2 p = At(Fish(n));
            EXPECT_TRUE(Level140_FishingRod::OverBowl(p)) << Fish(n) << " at " << p.x << ", " << p.y;
        }
    }
};

PLAYER_SCRIPT(Level140, Level140Play, WinningInput);

TEST_F(Level140Play, HookingEveryFishWithAnOpenMouthIntoTheBowlWinsOnTheRelease) {
    StartLevelWithHints("Level140");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level140");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level140Play, AShutMouthIsNotHookedAndAFishOnTheHookDropsIntoTheBowlOnRelease) {
    StartLevel("Level140");
    const eng::Vector2 rest = At("Rod");
    input.PressObject("Rod");
    PlayInput();
    // Follow a fish while its mouth is shut: it stays on the pond.
    int shut = 0;
    for (int frame = 0; frame < 60 && shut < 20; ++frame) {
        if (!MouthOpen(1)) {
            ++shut;
            EXPECT_TRUE(OnPond(1));
        }
        input.MoveTo(FingerFor(At(Fish(1))));
        PlayInput();
    }
    EXPECT_GT(shut, 0);
    // Now wait for any open mouth and hook it, far from the bowl.
    int hooked = 0;
    for (int frame = 0; frame < 20 * 60 && !hooked; ++frame) {
        eng::Vector2 hook = At("Hook");
        for (int n = 1; n <= kFish; ++n)
            if (OnPond(n) && MouthOpen(n)) {
                hook = At(Fish(n));
                break;
            }
        input.MoveTo(FingerFor(hook));
        PlayInput();
        for (int n = 1; n <= kFish; ++n)
            if (Where(n) == "Hook") hooked = n;
    }
    ASSERT_NE(hooked, 0);
    EXPECT_FALSE(Level140_FishingRod::OverBowl(At("Hook")));
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Where(hooked), "Bowl");
    EXPECT_NEAR(At("Rod").x, rest.x, 1e-4f) << "the rod went back";
    EXPECT_NEAR(At("Rod").y, rest.y, 1e-4f);
    EXPECT_TRUE(IsGamePlay()) << "fish are left on the pond";
}

}  // namespace
