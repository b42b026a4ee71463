// "Level22", the windy room, played with the pointer: one window shut
// leaves the wind blowing, the second stops it; one cloth back leaves the
// wardrobe open, the second shuts it tidy and wins. The wind's sound takes
// the sound setting once, when the level starts.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameConfig.h"
#include "game/levels/numbered/Level22/Level22_Wind.h"

namespace {

class Level22Play : public levels_test::LevelPlay {
protected:
    int OpenWindows() const { return rt.Get<Level22_Wind>("Level22_Wind")->WindowClosedCount(); }
    eng::AudioSource* WindSound() const { return rt.Get<eng::AudioSource>("Wind"); }

    // The winning input, in two halves.
    void ShutTheWindows() {
        Tap("WindowLeft");
        Tap("WindowRight");
    }
    void HangUpTheClothes() {
        DragOnto("Shirt", "ShirtHook");
        DragOnto("Scarf", "ScarfHook");
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        Tap("WindowLeft");
        EXPECT_TRUE(Shown("Wind")) << "one window is still open";
        EXPECT_TRUE(Shown("WindowLeftShut"));
        EXPECT_EQ(OpenWindows(), 1);
        Tap("WindowRight");
        EXPECT_FALSE(Shown("Wind"));
        EXPECT_EQ(OpenWindows(), 0);

        DragOnto("Shirt", "ShirtHook");
        EXPECT_TRUE(Shown("WardrobeOpen")) << "the scarf is still out";
        EXPECT_FALSE(Shown("WardrobeShut"));
        DragOnto("Scarf", "ScarfHook");
        EXPECT_FALSE(Shown("WardrobeOpen"));
        EXPECT_TRUE(Shown("WardrobeShut"));
        // Both clothes go in with the shut doors, the last one hung too.
        EXPECT_FALSE(Shown("Shirt"));
        EXPECT_FALSE(Shown("Scarf"));
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level22, Level22Play, WinningInput);

TEST_F(Level22Play, TheWindStopsWithTheSecondWindowAndTheSecondClothShutsTheWardrobe) {
    StartLevelWithHints("Level22");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_EQ(OpenWindows(), 2);
    PlayWinningInput("Level22");
    KeepPicture("Level22_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level22Play, ClothesFirstThenWindowsWinsToo) {
    StartLevel("Level22");
    HangUpTheClothes();
    EXPECT_TRUE(Shown("WardrobeShut"));
    EXPECT_TRUE(Shown("Wind"));
    ShutTheWindows();
    EXPECT_FALSE(Shown("Wind"));
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

TEST_F(Level22Play, TheWindsSoundTakesTheSoundSettingOnceAtTheStart) {
    Boot();
    GameConfig::Data.VolumeSound = false;
    LoadLevel("Level22");
    rt.StepFrames(2);
    ASSERT_NE(WindSound(), nullptr);
    EXPECT_TRUE(WindSound()->mute);
    GameConfig::Data.VolumeSound = true;
    rt.StepSeconds(0.5f);
    EXPECT_TRUE(WindSound()->mute) << "turned on during the level, the wind stays muted";
}

TEST_F(Level22Play, TheWindSoundsWithTheSettingOnAndStaysSoWhenTurnedOff) {
    StartLevel("Level22");
    rt.StepFrames(2);
    ASSERT_NE(WindSound(), nullptr);
    EXPECT_FALSE(WindSound()->mute);
    EXPECT_TRUE(WindSound()->isPlaying());
    GameConfig::Data.VolumeSound = false;
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(WindSound()->mute);
    GameConfig::Data.VolumeSound = true;
}

}  // namespace
