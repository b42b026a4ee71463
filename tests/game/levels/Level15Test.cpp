// "Level15", orange juice from the blender, played with taps and drags:
// the whole chain in its order with the refusals on the way (a switch that
// does not answer yet, an orange on a closed jar, a jar that cannot be
// carried, a straw before the juice), and the plug pulled while the
// blender runs, which ends blending at once and for good.
#include <string>

#include <cmath>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level15/Level15_Blender.h"
#include "game/levels/numbered/Level15/Level15_BlenderSwitch.h"
#include "game/levels/numbered/Level15/Level15_Lid.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr const char* kOrange = "Level15_Orange";
constexpr const char* kLid = "Level15_Lid";
constexpr const char* kPlug = "Level15_Plug";
constexpr const char* kSwitch = "Level15_BlenderSwitch";
constexpr const char* kJar = "Level15_Blender";
constexpr const char* kStraw = "Level15_Straw";
constexpr Vector2 kPlugAway{3.7f, -5.5f};

class Level15Play : public LevelPlay {
protected:
    bool TouchOn(const char* name) const {
        auto* touch = rt.Get<TouchSpriteRenderer>(name);
        return touch && touch->enabled();
    }
    bool LidClosed() const { return rt.Get<Level15_Lid>(kLid)->IsClose; }
    void Drop(const char* item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.3f);
    }
    void Press(const char* item) {
        Tap(item);
        rt.StepSeconds(0.1f);
    }
    void CloseLid() {
        Drop(kLid, At("LidPlace"));
        EXPECT_TRUE(LidClosed());
    }
    // Orange in, lid on, plug in: the switch answers from here on.
    void ReadyToBlend() {
        Drop(kOrange, At("JarMouth"));
        ASSERT_TRUE(Shown("OrangeInJar"));
        CloseLid();
        Drop(kPlug, At("Socket"));
        ASSERT_TRUE(Shown("PluggedIn"));
    }
    // Unplugged, lid off: the jar goes onto the cup and pours.
    void Pour() {
        Drop(kPlug, kPlugAway);
        ASSERT_FALSE(Shown("PluggedIn"));
        Drop(kLid, {-1.0f, -3.0f});
        ASSERT_FALSE(LidClosed());
        DragTo(kJar, At("Cup"));
        rt.StepSeconds(0.25f);
        EXPECT_TRUE(Shown("Pouring"));
        EXPECT_FALSE(Shown("JuiceInJar"));
        // The stream runs from the tipped jar down into the cup.
        const Box stream = SpriteBox("Pouring"), cup = SpriteBox("Cup");
        EXPECT_LT(std::abs(stream.centre.x - cup.centre.x), cup.size.x / 2) << "above the cup";
        EXPECT_LT(stream.centre.y - stream.size.y / 2, cup.centre.y + cup.size.y / 2) << "reaching into the cup";
        EXPECT_GT(stream.centre.y - stream.size.y / 2, cup.centre.y - cup.size.y / 2);
        EXPECT_LT(stream.size.x, 0.5f) << "falling straight down";
        rt.StepSeconds(0.7f);
        EXPECT_FALSE(Shown("Pouring"));
        EXPECT_TRUE(Shown("JuiceInCup"));
    }

    // Whatever is left undone, done from what the level shows, one move a
    // round: a careless hand between the steps may have lifted the lid,
    // pulled the plug or stopped the blend, each of which a player mends.
    void FinishFromWhereItStands() {
        auto* blendSwitch = rt.Get<Level15_BlenderSwitch>(kSwitch);
        for (int tries = 0; tries < 24 && !Shown("StrawInCup"); ++tries) {
            if (Shown("JuiceInCup")) {
                Drop(kStraw, At("Cup"));
            } else if (Shown("JuiceInJar")) {
                // Unplugged, lid off, onto the cup.
                if (Shown("PluggedIn"))
                    Drop(kPlug, kPlugAway);
                else if (LidClosed())
                    Drop(kLid, {-1.0f, -3.0f});
                else {
                    DragTo(kJar, At("Cup"));
                    rt.StepSeconds(1.0f);
                }
            } else if (blendSwitch->IsWaiting()) {
                rt.StepSeconds(blendSwitch->blendingDuration + 0.1f);
            } else if (Shown(kOrange)) {
                // The orange goes into the open jar.
                if (LidClosed())
                    Drop(kLid, {-1.0f, -3.0f});
                else
                    Drop(kOrange, At("JarMouth"));
            } else if (!LidClosed()) {
                Drop(kLid, At("LidPlace"));
            } else if (!Shown("PluggedIn")) {
                Drop(kPlug, At("Socket"));
            } else {
                Press(kSwitch);  // on, or on into its wait
            }
        }
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        const Vector2 orangeStart = At(kOrange), jarStart = At(kJar), strawStart = At(kStraw);

        // Nothing answers out of order.
        Press(kSwitch);
        EXPECT_FALSE(Shown("SwitchOn")) << "no plug, no orange, no lid";
        Drop(kStraw, At("Cup"));
        EXPECT_FALSE(Shown("StrawInCup")) << "no juice in the cup yet";
        EXPECT_NEAR(At(kStraw).x, strawStart.x, 1e-4f);
        EXPECT_NEAR(At(kStraw).y, strawStart.y, 1e-4f);
        EXPECT_FALSE(Shown("StrawPicture")) << "the refused straw is back in its holder";
        EXPECT_FALSE(TouchOn(kJar));
        Drop(kJar, At("Cup"));
        EXPECT_NEAR(At(kJar).x, jarStart.x, 1e-4f) << "the jar stays on the blender";

        // The orange bounces off the closed jar, then goes into the open one.
        CloseLid();
        Drop(kOrange, At("JarMouth"));
        EXPECT_NEAR(At(kOrange).x, orangeStart.x, 1e-4f);
        EXPECT_NEAR(At(kOrange).y, orangeStart.y, 1e-4f);
        EXPECT_TRUE(TouchOn(kOrange));
        Drop(kLid, {-1.0f, -3.0f});
        EXPECT_FALSE(LidClosed()) << "a closed lid lifted and let go opens the jar";
        Drop(kOrange, At("JarMouth"));
        EXPECT_FALSE(TouchOn(kOrange));
        EXPECT_FALSE(Shown(kOrange));
        EXPECT_TRUE(Shown("OrangeInJar"));
        EXPECT_EQ(level()->GetCountItem(), 1) << "the orange is a task";

        Press(kSwitch);
        EXPECT_FALSE(Shown("SwitchOn")) << "the lid is off";
        CloseLid();
        Press(kSwitch);
        EXPECT_FALSE(Shown("SwitchOn")) << "unplugged";
        Drop(kPlug, At("Socket"));
        EXPECT_TRUE(Shown("PluggedIn"));
        EXPECT_FALSE(rt.Get<eng::SpriteRenderer>(kPlug)->enabled()) << "the loose plug is hidden";

        // First press blends; the second lets it finish after its time; a
        // third press in that wait changes nothing.
        Press(kSwitch);
        EXPECT_TRUE(Shown("SwitchOn"));
        EXPECT_TRUE(Shown("Blending"));
        EXPECT_FALSE(Shown("OrangeInJar"));
        KeepPicture("Level15_blending");
        Press(kSwitch);
        Press(kSwitch);
        EXPECT_TRUE(Shown("SwitchOn"));
        EXPECT_TRUE(rt.Get<Level15_BlenderSwitch>(kSwitch)->IsWaiting());
        rt.StepSeconds(1.5f);
        EXPECT_TRUE(Shown("Blending")) << "still blending";
        rt.StepSeconds(0.6f);
        EXPECT_FALSE(Shown("SwitchOn"));
        EXPECT_FALSE(Shown("Blending"));
        EXPECT_TRUE(Shown("JuiceInJar"));
        EXPECT_TRUE(TouchOn(kJar));
        EXPECT_FALSE(TouchOn(kSwitch)) << "the switch is done";

        // Plugged in and closed, the jar does not move and refuses the cup.
        Drop(kJar, At("Cup"));
        EXPECT_NEAR(At(kJar).x, jarStart.x, 1e-4f);
        EXPECT_FALSE(Shown("JuiceInCup"));

        // Unplugged with the lid still on, it still does not move.
        Drop(kPlug, kPlugAway);
        Drop(kJar, At("Cup"));
        EXPECT_NEAR(At(kJar).x, jarStart.x, 1e-4f);
        EXPECT_FALSE(Shown("JuiceInCup"));

        Pour();
        KeepPicture("Level15_poured");
        const eng::Vector3 rest = Object(kJar)->transform()->position();
        EXPECT_NEAR(rest.x, Level15_Blender::kRestAt.x, 1e-4f);
        EXPECT_NEAR(rest.y, Level15_Blender::kRestAt.y, 1e-4f);
        EXPECT_FALSE(TouchOn(kJar));

        Drop(kStraw, At("Cup"));
        EXPECT_TRUE(Shown("StrawInCup"));
        EXPECT_FALSE(Shown(kStraw));
        FinishFromWhereItStands();
        ASSERT_TRUE(PlayUntilWon(2)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level15, Level15Play, WinningInput);

TEST_F(Level15Play, TheWholeBlenderChainInItsOrderWins) {
    StartLevelWithHints("Level15");
    ASSERT_TRUE(HintPicturesLoad(2));
    PlayWinningInput("Level15");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

// The plug pulled while the switch is on, after one press (blending) or
// two (the wait to finish): the juice is ready at once, and the wait, had
// it run, would show it in the jar again after pouring.
class Level15PlugPulled : public Level15Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level15PlugPulled, EndsBlendingAtOnceAndForGood) {
    const int presses = GetParam();
    {
        StartLevel("Level15");
        ReadyToBlend();
        for (int i = 0; i < presses; ++i) Press(kSwitch);
        ASSERT_TRUE(Shown("Blending"));
        Pour();
        EXPECT_FALSE(Shown("SwitchOn"));
        EXPECT_FALSE(rt.Get<Level15_BlenderSwitch>(kSwitch)->IsWaiting());
        rt.StepSeconds(3.0f);  // past the blending time
        EXPECT_FALSE(Shown("JuiceInJar")) << "the poured juice does not come back";
        EXPECT_FALSE(TouchOn(kJar));
        EXPECT_TRUE(Shown("JuiceInCup"));
        Drop(kStraw, At("Cup"));
        EXPECT_TRUE(PlayUntilWon(2)) << OpenItems();
    }
}

INSTANTIATE_TEST_SUITE_P(SwitchPresses, Level15PlugPulled, ::testing::Values(1, 2));

}  // namespace
