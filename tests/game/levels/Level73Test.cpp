// "Level73", the balloon pump, played with the pointer: downward strokes of
// the handle blow up the balloon on the pump by the handle's drop / 16.5,
// the pump sound once per stroke past the middle of the stroke; a full
// balloon is taken (the next one comes onto the pump) and hung at the
// place of its colour. A balloon let go away from its place floats up to
// its ceiling and can be taken again there.
#include <gtest/gtest.h>

#include <string>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/levels/numbered/Level73/Level73_Pitton.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kTop = 0.013f, kBottom = -2.987f;

class Level73Play : public LevelPlay {
protected:
    float Scale(const std::string& balloon) { return Object(balloon)->transform()->localScale().x; }
    float HandleY() { return At("Handle").y; }
    int PumpSounds() {
        eng::NullAudioBackend* audio = eng::NullAudioBackend::Installed();
        return audio ? audio->CountPlays("pour_water") : -1;
    }
    // One drag event of the held handle with the finger at height y.
    void HandleTo(float y) {
        input.MoveTo({At("Handle").x, y});
        PlayInput();
    }
    void PressHandle() {
        input.PressObject("Handle");
        PlayInput();
    }

    // Pumps the held handle until the balloon on the pump is full: whole
    // strokes, then one more drag event, which sets an overshoot to 1.
    void PumpFull(const std::string& balloon) {
        PressHandle();
        for (int stroke = 0; stroke < 12 && Scale(balloon) < 1; ++stroke) {
            for (int f = 0; f < 8; ++f) HandleTo(kBottom);
            for (int f = 0; f < 8; ++f) HandleTo(kTop);
        }
        input.Release();
        PlayInput();
    }
    void HangOnItsPlace(const std::string& colour) {
        DragTo(colour + "Balloon", At(colour + "Outline"));
        rt.StepSeconds(0.25f);
    }

    // The winning input: each balloon pumped full and hung on its place.
    void PumpAndHangAll() {
        for (const char* colour : {"Blue", "Pink", "Yellow"}) {
            PumpFull(std::string(colour) + "Balloon");
            HangOnItsPlace(colour);
        }
    }
    void WinningInput() {
        PumpAndHangAll();
        for (const char* colour : {"Blue", "Pink", "Yellow"}) {
            const std::string c = colour;
            EXPECT_NEAR(At(c + "Balloon").x, At(c + "Outline").x, 1e-4f) << c;
            EXPECT_NEAR(At(c + "Balloon").y, At(c + "Outline").y, 1e-4f) << c;
            EXPECT_TRUE(Shown(c + "Place")) << c;
            EXPECT_EQ(Object(c + "Ribbon")->transform()->parent(), Object(c + "Balloon")->transform()) << "it went with it";
        }
        EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level73, Level73Play, WinningInput);

TEST_F(Level73Play, EachBalloonPumpedFullAndHungOnItsPlaceWins) {
    StartLevelWithHints("Level73");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_TRUE(Shown("BlueBalloon"));
    EXPECT_FALSE(Shown("PinkBalloon")) << "the queue waits hidden";
    EXPECT_FLOAT_EQ(Scale("BlueBalloon"), 0.25f);
    PlayWinningInput("Level73");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level73Play, AStrokeGrowsTheBalloonByTheHandlesDropAndSoundsOncePastTheMiddle) {
    StartLevel("Level73");
    PressHandle();
    EXPECT_NEAR(HandleY(), kTop, 1e-5f);
    EXPECT_FLOAT_EQ(Scale("BlueBalloon"), 0.25f) << "the press alone grows nothing";

    HandleTo(-1.0f);
    EXPECT_NEAR(Scale("BlueBalloon"), 0.25f + 1.013f / 16.5f, 1e-5f);
    EXPECT_EQ(PumpSounds(), 0) << "above the middle: silent";
    EXPECT_NEAR(HandleY(), -0.8987f, 1e-5f) << "the handle goes 0.9 of the way";
    HandleTo(kBottom);
    EXPECT_NEAR(Scale("BlueBalloon"), 0.25f + (1.013f + 2.0883f) / 16.5f, 1e-5f);
    EXPECT_EQ(PumpSounds(), 1);
    HandleTo(-5);  // held to the stroke
    EXPECT_EQ(PumpSounds(), 1) << "once per stroke";

    // Up, and down again below the middle: not re-armed.
    const float before = Scale("BlueBalloon");
    HandleTo(-1.2f);
    EXPECT_FLOAT_EQ(Scale("BlueBalloon"), before) << "going up grows nothing";
    HandleTo(kBottom);
    EXPECT_EQ(PumpSounds(), 1) << "no downward drag above the middle came in between";

    // A downward drag above the middle re-arms it.
    for (int f = 0; f < 8; ++f) HandleTo(kTop);
    HandleTo(-1.3f);
    EXPECT_EQ(PumpSounds(), 1);
    HandleTo(kBottom);
    EXPECT_EQ(PumpSounds(), 2);
}

TEST_F(Level73Play, AnOvershootIsSetToOneOnlyAtTheHandlesNextDragEvent) {
    StartLevel("Level73");
    PressHandle();
    // Down and up in single drag events until the balloon passes 1.
    for (int f = 0; f < 200 && Scale("BlueBalloon") <= 1; ++f) HandleTo(f % 2 == 0 ? kBottom : kTop);
    ASSERT_GT(Scale("BlueBalloon"), 1.0f);
    input.Release();
    PlayInput();

    Tap("BlueBalloon");
    EXPECT_FALSE(Shown("PinkBalloon")) << "a balloon over 1 cannot be taken";
    EXPECT_GT(Scale("BlueBalloon"), 1.0f);

    PressHandle();
    EXPECT_GT(Scale("BlueBalloon"), 1.0f) << "a press is no drag event";
    HandleTo(HandleY());
    EXPECT_EQ(Scale("BlueBalloon"), 1.0f) << "exactly 1";
    input.Release();
    PlayInput();
    Tap("BlueBalloon");
    EXPECT_TRUE(Shown("PinkBalloon")) << "taken: the next balloon comes onto the pump";
    EXPECT_FLOAT_EQ(Scale("PinkBalloon"), 0.25f);
}

TEST_F(Level73Play, ABalloonLetGoAwayFromItsPlaceFloatsUpWaitsAndIsTakenAgain) {
    StartLevel("Level73");
    PumpFull("BlueBalloon");
    DragTo("BlueBalloon", At("PinkOutline"));  // another colour's place
    EXPECT_FALSE(Shown("BlueShadow")) << "its place's light goes off at the release";
    rt.StepSeconds(0.5f);
    const float rising = At("BlueBalloon").y;
    EXPECT_GT(rising, At("PinkOutline").y) << "not taken there: it floats up";
    rt.StepSeconds(6);
    const float ceiling = At("BlueBalloon").y;
    rt.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(At("BlueBalloon").y, ceiling) << "stopped at its ceiling";
    EXPECT_LT(ceiling + 1.0f, 6.4f) << "below the HUD band, in reach";
    EXPECT_EQ(level()->GetCountItem(), 3);

    input.PressObject("BlueBalloon");
    PlayInput();
    EXPECT_TRUE(Shown("BlueShadow")) << "held, its place lights up";
    input.Release();
    PlayInput();
    HangOnItsPlace("Blue");
    EXPECT_EQ(level()->GetCountItem(), 2);
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("BlueBalloon")->enabled());
}

// A balloon on its way up hangs where it is while the pause popup is open,
// and floats on once it closes.
TEST_F(Level73Play, ABalloonFloatingUpHangsWhileThePausePopupIsOpen) {
    StartLevel("Level73");
    PumpFull("BlueBalloon");
    DragTo("BlueBalloon", At("PinkOutline"));
    rt.StepSeconds(0.3f);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());
    const float held = At("BlueBalloon").y;
    rt.StepSeconds(2);
    EXPECT_FLOAT_EQ(At("BlueBalloon").y, held) << "it hangs under the popup";
    input.PressScreen(levels_test::UiCentre(pause->btnClose.get())).Release();
    PlayInput();
    ASSERT_TRUE(rt.StepUntil([] { return !DialogManager::Instance->IsOpenDialog(); }, 60));
    rt.StepSeconds(0.3f);
    EXPECT_GT(At("BlueBalloon").y, held + 0.1f) << "closed, it floats on";
}

}  // namespace
