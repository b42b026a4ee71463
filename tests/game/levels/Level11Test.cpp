// Level 11, the instant noodles, played as a person would: the two cups of
// water into the kettle, the plug, the switch, then on the second screen the
// lid, the soup, the boiled kettle, the vegetables and the egg. The level is
// won through its two phase handlers, by simulated pointer and clock only.
#include <gtest/gtest.h>

#include "PlayedLevel.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"

namespace {

class Level11Play : public levels_test::PlayedLevel {
protected:
    void SetUp() override { StartLevel("Level11"); }

    int Plays(const char* clip) const { return eng::NullAudioBackend::Installed()->CountPlays(clip); }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }

    // The first screen, played to its end: both cups poured, plugged in,
    // switched on; then the slide to the noodle cup.
    void BoilWater() {
        DragOnto("WaterCup1", "KettleTop");
        DragOnto("WaterCup2", "KettleTop");
        DragOnto("Plug", "Socket");
        rt.StepSeconds(3.5f);  // each cup: 0.5 s to the kettle, then its 2 s pour
        Tap("Switch");
        rt.StepSeconds(1.75f + 1.0f + 0.5f);  // boiling, the phase wait, the slide
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), 2) << "one task per screen";
        BoilWater();
        ASSERT_FALSE(TouchOn("Switch"));
        EXPECT_EQ(level()->GetCountItem(), 1) << "the kettle screen reported";
        EXPECT_FLOAT_EQ(ScreensX(), -14.5f) << "the noodle cup is in view";

        // The boiled kettle over the closed cup: a life, and it goes home.
        const eng::Vector2 home = At("HotKettle");
        EXPECT_FALSE(Angry());
        DragOnto("HotKettle", "CupMouth");
        rt.StepSeconds(0.4f);
        EXPECT_TRUE(Angry()) << "poured before the lid is off";
        EXPECT_TRUE(TouchOn("HotKettle"));
        EXPECT_NEAR(At("HotKettle").x, home.x, 1e-3f);
        EXPECT_NEAR(At("HotKettle").y, home.y, 1e-3f);

        // The soup packet cannot be taken while the lid is on.
        EXPECT_FALSE(rt.Get<eng::BoxCollider2D>("SoupPack")->enabled());
        Tap("Lid");
        EXPECT_FALSE(Visible("Lid"));
        EXPECT_TRUE(Visible("TornLid"));
        EXPECT_TRUE(rt.Get<eng::BoxCollider2D>("SoupPack")->enabled());

        DragOnto("SoupPack", "CupMouth");
        EXPECT_FALSE(TouchOn("SoupPack"));
        rt.StepSeconds(1.1f);
        EXPECT_TRUE(Visible("SoupInCup"));

        DragOnto("HotKettle", "CupMouth");
        // It tips (0.5 s), pours for the pour sound's 2 s, comes back (0.5 s)
        // and only then, a second later, is its touch switched off.
        rt.StepSeconds(0.7f);
        EXPECT_TRUE(Visible("Broth"));
        rt.StepSeconds(2.6f);
        EXPECT_TRUE(TouchOn("HotKettle")) << "back home, but the touch stays on for a second";
        rt.StepSeconds(1.0f);
        EXPECT_FALSE(TouchOn("HotKettle"));

        DragOnto("VegPack", "CupMouth");
        EXPECT_FALSE(TouchOn("VegPack"));
        rt.StepSeconds(1.6f);
        EXPECT_FALSE(level()->IsWon());
        DragOnto("Egg", "EggSpot");
        EXPECT_TRUE(Visible("FriedEgg"));
        EXPECT_FALSE(rt.Get<eng::SpriteRenderer>("Egg")->enabled());
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level11, Level11Play, WinningInput);

TEST_F(Level11Play, WonThroughBothPhasesWithTheKettlePenaltyOnTheWay) {
    PlayWinningInput("Level11");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_EQ(Plays("pour_water"), 3) << "two cups and the kettle";
}

TEST_F(Level11Play, TheSwitchWaitsUntilBothCupsHaveFinishedPouring) {
    DragOnto("WaterCup1", "KettleTop");
    DragOnto("WaterCup2", "KettleTop");
    DragOnto("Plug", "Socket");
    rt.StepSeconds(1.0f);  // dropped and tipping, still pouring
    Tap("Switch");
    rt.StepSeconds(2.0f);
    EXPECT_TRUE(TouchOn("Switch")) << "a press while the water still pours does nothing";
    EXPECT_FALSE(Visible("Steam"));
    rt.StepSeconds(1.0f);
    Tap("Switch");
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Visible("Steam")) << "boiling";
    EXPECT_TRUE(TouchOn("Switch")) << "switched off only 1.75 s after the press";
    rt.StepSeconds(1.6f);
    EXPECT_FALSE(TouchOn("Switch"));
}

TEST_F(Level11Play, TheVegetablesBeforeTheWaterCostALife) {
    BoilWater();
    Tap("Lid");
    DragOnto("VegPack", "CupMouth");
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Angry());
    EXPECT_TRUE(TouchOn("VegPack"));
}

// The lid's tear asks for a named sound event, which plays nothing by
// design; the level's other sounds do play.
TEST_F(Level11Play, TheLidTearsSilently) {
    BoilWater();
    const size_t before = eng::NullAudioBackend::Installed()->records().size();
    Tap("Lid");
    EXPECT_TRUE(Visible("TornLid"));
    EXPECT_EQ(eng::NullAudioBackend::Installed()->records().size(), before);
    EXPECT_GE(Plays("pour_water"), 2) << "the cups were heard, so sound is on";
}

}  // namespace
