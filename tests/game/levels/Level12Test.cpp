// Level 12, the house: the carpet lifted off the key, the key in the lock,
// the door opened, then the three pets brought onto the carpet inside. Won
// through its two phase handlers, by simulated pointer and clock only.
#include <gtest/gtest.h>

#include <string>

#include "PlayedLevel.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class Level12Play : public levels_test::PlayedLevel {
protected:
    void SetUp() override { StartLevel("Level12"); }

    bool DoorOpen() const {
        return Visible("DoorOpen") && Visible("CarpetInHouse") && !rt.Get<eng::SpriteRenderer>("Door")->enabled();
    }
    bool DoorClosed() const {
        return !Visible("DoorOpen") && !Visible("CarpetInHouse") && rt.Get<eng::SpriteRenderer>("Door")->enabled();
    }
    eng::SpriteMaskInteraction CarpetMasking() const {
        return rt.Get<eng::SpriteRenderer>("Carpet")->maskInteraction();
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), 2);
        EXPECT_TRUE(DoorClosed());
        Tap("Door");
        EXPECT_TRUE(DoorClosed()) << "locked: the key is still under the carpet";

        // Held, the carpet is drawn in full, the part under the door included.
        EXPECT_EQ(CarpetMasking(), eng::SpriteMaskInteraction::VisibleOutsideMask);
        input.PressObject("Carpet").MoveTo(At("CarpetSpot")).Wait(20);
        PlayInput();
        EXPECT_EQ(CarpetMasking(), eng::SpriteMaskInteraction::None);
        EXPECT_FALSE(rt.Get<eng::SpriteMask>("DoorSill")->enabled());
        input.ReleaseAt(At("CarpetSpot"));
        PlayInput();
        EXPECT_EQ(CarpetMasking(), eng::SpriteMaskInteraction::VisibleOutsideMask);
        EXPECT_FALSE(rt.Get<eng::SpriteMask>("DoorSill")->enabled()) << "the lifted carpet stays whole";

        EXPECT_FALSE(TouchOn("Carpet"));
        rt.StepSeconds(0.5f);
        EXPECT_TRUE(DoorClosed()) << "the carpet's switch-off does not open the door";
        DragOnto("Key", "Lock");
        EXPECT_FALSE(TouchOn("Key"));
        rt.StepSeconds(0.5f);
        EXPECT_TRUE(DoorClosed()) << "nor does the key's";

        Tap("Door");
        EXPECT_TRUE(DoorOpen());
        EXPECT_EQ(level()->GetCountItem(), 2) << "the front's task waits for the transition";
        rt.StepSeconds(1.5f);
        EXPECT_EQ(level()->GetCountItem(), 1);
        EXPECT_FLOAT_EQ(ScreensX(), -14.5f);

        for (const char* pet : {"Dog", "Cat"}) DragOnto(pet, (std::string(pet) + "Spot").c_str());
        EXPECT_FALSE(level()->IsWon());
        DragOnto("Duck", "DuckSpot");
        EXPECT_TRUE(PlayUntilWon(1)) << "the last screen reports at once";
    }
};

PLAYER_SCRIPT(Level12, Level12Play, WinningInput);

TEST_F(Level12Play, WonThroughBothPhasesAndTheDoorOpensOnlyOnItsOwnTouch) {
    PlayWinningInput("Level12");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(DoorOpen()) << "the door never closes again";
}

}  // namespace
