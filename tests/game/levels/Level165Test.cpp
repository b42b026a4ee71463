// "Level165", street food, played with drags and taps: the pot's five
// things and the cooking button, the chopsticks carrying the rice cakes and
// the noodles into the bowl; the sauce bowl's seven things, the dimsum
// dipped and laid in the bowl; the pieces onto the dish and into the box.
// And the rules on the way: the cooking button cooks once and only after
// every drop into the pot; a tip within reach of two rice cakes takes the
// earlier; the noodles wait for the last rice cake; a release of the chopsticks
// before the noodles only sends them home.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level165/Level165_AllPhase.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr Vector2 kPot{0, 3.73f};
constexpr Vector2 kSauce{2.17f, 5.71f};
constexpr Vector2 kChopBowl{3.08f, -2.07f};
constexpr Vector2 kDimsumBowl{0, -2.07f};
constexpr float kTilt = 12 * 3.14159265f / 180;
// The tip's place against the chopsticks once they are tilted.
const Vector2 kTip{1.6f * std::sin(kTilt), -1.6f * std::cos(kTilt)};

class Level165Play : public LevelPlay {
protected:
    bool Off(const std::string& name) const { return !rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    void Put(const std::string& item, Vector2 at, float wait = 0.3f) {
        DragTo(item, at);
        rt.StepSeconds(wait);
    }
    // The chopsticks' tip brought over `at`, then the chopsticks over the
    // bowl and let go.
    void Carry(Vector2 at) {
        DragAlong("Chopsticks", {at - kTip, at - kTip, at - kTip, kChopBowl, kChopBowl}, 8);
        rt.StepSeconds(0.3f);
    }
    void PotThings() {
        Put("Rice cakes", kPot, 0.4f);
        ASSERT_TRUE(Shown("RiceCakesInPot"));
        Put("Noodles", kPot, 1.3f);
        Put("Onion", kPot);
        Put("Chilli sauce", kPot, 1.9f);
        ASSERT_TRUE(Shown("SauceInPot")) << "the pour's animation ended";
        Put("Powder", kPot, 1.5f);
    }
    void Cook() {
        Tap("Cook");
        rt.StepSeconds(1.6f);
        ASSERT_NEAR(At("Bowl").x, kChopBowl.x, 1e-3f) << "the chopsticks' stage is in";
    }

    void WinningInput() {
        KeepPicture("Level165_start");
        PotThings();
        Cook();
        KeepPicture("Level165_chopsticks");
        for (const char* cake : {"RiceCake1", "RiceCake2", "RiceCake3"}) {
            SCOPED_TRACE(cake);
            Carry(At(cake));
            EXPECT_FALSE(Shown(cake));
        }
        Carry(kPot);  // the noodles
        EXPECT_TRUE(Shown("NoodlesInBowl"));
        EXPECT_TRUE(Off("Chopsticks"));
        rt.StepSeconds(2.2f);
        ASSERT_NEAR(At("SauceBowl").x, 2.17f, 1e-3f) << "the second screen is in";
        EXPECT_EQ(level()->Phase, 1);
        for (const char* t : {"Pad", "Garlic", "Ginger", "Sauce", "Chilli", "Sesame", "Spoon"}) {
            SCOPED_TRACE(t);
            Put(t, kSauce, 1.1f);
            EXPECT_TRUE(Off(t));
        }
        KeepPicture("Level165_sauce");
        for (const char* d : {"Dimsum1", "Dimsum2", "Dimsum3"}) Put(d, kSauce);
        rt.StepSeconds(1.0f);
        for (const char* d : {"Dipped1", "Dipped2", "Dipped3"}) Put(d, kDimsumBowl);
        rt.StepSeconds(2.0f);
        ASSERT_NEAR(At("Plate").x, 0, 1e-3f) << "the third screen is in";
        EXPECT_EQ(level()->Phase, 2);
        KeepPicture("Level165_plate");
        for (const char* p : {"Roll", "Cake", "Egg"}) Put(p, At(std::string(p) + "Spot"));
        rt.StepSeconds(1.0f);
        EXPECT_TRUE(Shown("OpenBox"));
        for (const char* p : {"Kimbap", "Mandu", "Tteok"}) Put(p, At(std::string(p) + "Slot"));
        ASSERT_TRUE(PlayUntilWon(2)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level165, Level165Play, WinningInput);

TEST_F(Level165Play, ThreeScreensFromThePotToTheBox) {
    StartLevelWithHints("Level165");
    ASSERT_TRUE(HintPicturesLoad(3));
    PlayWinningInput("Level165");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level165Play, TheCookingButtonCooksOnceAndOnlyAfterEveryDropIntoThePot) {
    StartLevel("Level165");
    Put("Rice cakes", kPot, 0.4f);
    Tap("Cook");
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(face()->IsAngry) << "refused while the pot waits for its things";
    EXPECT_FALSE(Shown("Smoke"));
    EXPECT_FALSE(Off("Cook"));
    rt.StepSeconds(EmojiControl::kGuardSeconds);
    Put("Noodles", kPot, 1.3f);
    Put("Onion", kPot);
    Put("Chilli sauce", kPot, 1.9f);
    Put("Powder", kPot, 1.5f);
    Cook();
    EXPECT_TRUE(Shown("Smoke"));
    EXPECT_TRUE(Off("Cook")) << "one cooking";
    EXPECT_TRUE(Level165_AllPhase::Instance->Cooked());
}

TEST_F(Level165Play, TheTipTakesTheEarlierRiceCakeAndTheNoodlesWaitForTheLast) {
    StartLevel("Level165");
    PotThings();
    Cook();
    // Between the second and the third, within reach of both.
    const Vector2 between = (At("RiceCake2") + At("RiceCake3")) * 0.5f;
    ASSERT_LE(std::fabs(At("RiceCake3").x - between.x), 0.5f);
    DragAlong("Chopsticks", {between - kTip, between - kTip, between - kTip}, 8);
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Object("RiceCake2")->transform()->parent(), Object("ChopstickTip")->transform())
        << "the earlier of the list";
    EXPECT_EQ(Object("RiceCake3")->transform()->parent(), Object("Phase1")->transform());
    EXPECT_TRUE(Shown("RiceCake2")) << "let go outside the bowl, it rides home on the tip";

    // With rice cakes left, the tip in the pot takes no noodles.
    Carry(kChopBowl + kTip);  // the carried one into the bowl
    EXPECT_TRUE(Shown("RiceCakeInBowl2"));
    DragAlong("Chopsticks", {kPot + Vector2{-1.6f, -0.9f} - kTip, kPot + Vector2{-1.6f, -0.9f} - kTip}, 8);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("NoodlesOnSticks"));
    EXPECT_FALSE(Off("Chopsticks")) << "a release before the noodles only sends them home";
}

}  // namespace
