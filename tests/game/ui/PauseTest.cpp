// The pause popup, opened by the HUD's pause button and worked by taps on
// its buttons: the three switches, home and restart, and the skip by a
// rewarded ad on numbered, special and decor levels.
#include <string>

#include <gtest/gtest.h>

#include "MenuPopupsFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfig.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Lose.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_SkipLevel.h"
#include "game/ui/UIMainMenu.h"

using eng::PlayerPrefs;

namespace menus {
namespace {

// Opens the pause popup over a running level and checks what each of its buttons does to the
// settings, the saved progress, the posted events and the screen that follows. Open is the usual
// start; tests that must change the level first call PlayWithHud and tap the button themselves.
// Leaving the popup has two stages: the tap posts its event at once, while letting the level go,
// going home or loading a scene waits for the hide animation, which LetHide steps through. A skip
// also waits for the test to answer the requested ad in ads.
class Pause : public MenuPopups {
protected:
    // Checks with EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value. It may therefore return null, and each caller asserts the pointer before
    // using it.
    Popup_Pause* Open(const std::string& scene = "Level964") {
        PlayWithHud(scene);
        TapUi(UIControl::Instance->btnHome.get());
        Popup_Pause* pause = Shown<Popup_Pause>();
        EXPECT_NE(pause, nullptr) << "the pause button opens the popup";
        return pause;
    }
    static int Clicks(const char* shortcut) { return CountEvents("click_icon_shortcut", "shortcut", shortcut); }
    // False as well while no home screen exists, so it can be asked at any point of a test.
    bool AtHome() const { return UIMainMenu::Instance && UIMainMenu::Instance->gameObject()->activeSelf(); }
    float MusicVolume() const { return SoundManager::Instance->sourceMusic->volume; }
};

// ---- switches ----

struct SwitchCase {
    // Serves twice: as the test's name and as the start of the posted shortcut, so "music" must be
    // followed by "music_off" and "music_on".
    const char* name;
    // Pointers to members pick the button, knob and setting of one switch, so a single test body
    // serves all the rows. The three in a row must belong to the same switch.
    eng::Ref<UIButton> Popup_Pause::*button;
    eng::Ref<eng::Image> Popup_Pause::*knob;
    bool DataConfig::*field;
};

class PauseSwitch : public Pause, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PauseSwitch, FlipsItsSettingRedrawsItsKnobAndPostsTheNewState) {
    const SwitchCase& c = GetParam();
    Popup_Pause* pause = Open();
    ASSERT_NE(pause, nullptr);
    eng::Image* knob = (pause->*c.knob).get();
    // The setting has to start on. If it were off, the first tap would turn it on and each
    // expectation below would be reversed.
    ASSERT_TRUE(GameConfig::Data.*c.field);
    EXPECT_EQ(knob->rectTransform()->anchoredPosition(), Popup_Pause::kKnobOn);

    TapUi((pause->*c.button).get());
    EXPECT_FALSE(GameConfig::Data.*c.field);
    EXPECT_EQ(knob->rectTransform()->anchoredPosition(), Popup_Pause::kKnobOff);
    // The handle sprites are ordered on, then off: index 1 is expected here and index 0 after the
    // second tap.
    EXPECT_EQ(knob->sprite, pause->sprOnOffHandle[1]);
    const std::string off = std::string(c.name) + "_off";
    // An assertion rather than an expectation, because back() on an empty list of events below
    // would be undefined behaviour.
    ASSERT_EQ(Clicks(off.c_str()), 1);
    const auto posted = Events("click_icon_shortcut");
    EXPECT_EQ(Value(posted.back(), "placement"), "pause");
    EXPECT_EQ(Value(posted.back(), "location"), "ingame");
    EXPECT_EQ(Value(posted.back(), "screen"), "ingame");

    // The second tap shows that the button toggles: it must restore the setting, the position and
    // the sprite.
    TapUi((pause->*c.button).get());
    EXPECT_TRUE(GameConfig::Data.*c.field);
    EXPECT_EQ(knob->rectTransform()->anchoredPosition(), Popup_Pause::kKnobOn);
    EXPECT_EQ(knob->sprite, pause->sprOnOffHandle[0]);
    EXPECT_EQ(Clicks((std::string(c.name) + "_on").c_str()), 1);
    EXPECT_TRUE(Shown<Popup_Pause>()) << "a switch leaves the popup open";
}

INSTANTIATE_TEST_SUITE_P(
    Switches, PauseSwitch,
    ::testing::Values(SwitchCase{"music", &Popup_Pause::btnMusic, &Popup_Pause::imgHandleMusic, &DataConfig::VolumeMusic},
                      SwitchCase{"sound", &Popup_Pause::btnSound, &Popup_Pause::imgHandleSound, &DataConfig::VolumeSound},
                      SwitchCase{"vibration", &Popup_Pause::btnVibration, &Popup_Pause::imgHandleVibration,
                                 &DataConfig::VolumeVibration}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pause, TheMusicSwitchSetsTheMusicVolumeAndTheSoundSwitchTellsItsListeners) {
    Popup_Pause* pause = Open();
    ASSERT_NE(pause, nullptr);
    int soundEvents = 0, musicEvents = 0;
    Module::Event_SoundAction += [&] { ++soundEvents; };
    Module::Event_MusicAction += [&] { ++musicEvents; };
    TapUi(pause->btnMusic.get());
    // The volume follows the setting as 0 or 1, and it must do so with the tap, before the popup
    // closes.
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    EXPECT_EQ(musicEvents, 1);
    GameConfig::Data.VolumeMusic = true;  // changed elsewhere: the next opening follows the record
    pause->OnBackPressed();
    // Writing the setting directly does not touch the volume; this opening has to apply it. The
    // pointer from the first opening is used again below, so the popup must be the same object,
    // shown once more.
    TapUi(UIControl::Instance->btnHome.get());
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
    TapUi(pause->btnSound.get());
    EXPECT_EQ(soundEvents, 1);
    EXPECT_EQ(Clicks("sound_off"), 1) << "whatever the music setting";
}

// ---- holding the level ----

TEST_F(Pause, HoldsTheLevelWhileTasksRemainAndResumeLetsItGo) {
    Popup_Pause* pause = Open();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(PendingGame());
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_pause"), 1);
    TapUi(pause->btnClose.get());
    // The hold outlasts the tap and ends only with the hide, so the check is made on both sides of
    // LetHide.
    EXPECT_TRUE(PendingGame()) << "the tap that closes the popup does not reach the level";
    LetHide();
    EXPECT_EQ(Shown<Popup_Pause>(), nullptr);
    EXPECT_FALSE(PendingGame()) << "play goes on once the popup has gone";
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_pause"), 2) << "opened and closed";
}

TEST_F(Pause, OnALevelWithNoTaskLeftTheCountdownIsNotPaused) {
    PlayWithHud("Level964");
    // The tasks are removed before the button is tapped, because whether to hold the level depends
    // on what is left when the popup opens.
    level()->itemGames.clear();
    TapUi(UIControl::Instance->btnHome.get());
    ASSERT_NE(Shown<Popup_Pause>(), nullptr);
    EXPECT_FALSE(PendingGame());
}

TEST_F(Pause, TheLastTaskDoneUnderThePopupClosesItAtOnceAndWins) {
    Popup_Pause* pause = Open();
    ASSERT_NE(pause, nullptr);
    // Finishing this one task wins the level, so it is the last one. No LetHide follows: the popup
    // must go at once, without its hide animation.
    level()->itemGames.front()->Done();
    EXPECT_EQ(Shown<Popup_Pause>(), nullptr);
    EXPECT_TRUE(level()->IsWon());
}

// "Time's up!" comes a second after the countdown has run out. Taps on the
// pause and skip buttons in that second open nothing: no pause popup under
// "Time's up!", none left over the home screen the lose popup leads to.
TEST_F(Pause, AfterTheTimeRanOutThePauseAndSkipButtonsOpenNothing) {
    PlayWithHud("Level964");
    // Two seconds keep the test short. The tap on the ground starts the countdown, and the limit
    // of 3 * 60 frames allows three seconds at 60 frames a second, one more than needed.
    level()->_TimePlay = 2;
    TapGround();
    ASSERT_TRUE(rt.StepUntil([&] { return !IsGamePlay(); }, 3 * 60));
    // Play is over but the out-of-time popup is not up yet, and this gap is the moment under test.
    // Both taps must come before the next StepUntil.
    TapUi(UIControl::Instance->btnHome.get());
    TapUi(UIControl::Instance->btnNextLevel.get());
    EXPECT_EQ(Shown<Popup_Pause>(), nullptr);
    EXPECT_EQ(Shown<Popup_SkipLevel>(), nullptr);

    // 90 frames are a second and a half, enough for a popup that comes after one second.
    ASSERT_TRUE(rt.StepUntil([] { return Shown<Popup_OutOfTime>() != nullptr; }, 90));
    rt.StepFrame();
    TapUi(Shown<Popup_OutOfTime>()->btnClose.get());  // "No, thanks"
    LetHide();
    Popup_Lose* lose = Shown<Popup_Lose>();
    ASSERT_NE(lose, nullptr);
    TapUi(lose->btnHome.get());
    LetHide();
    EXPECT_TRUE(AtHome());
    // The list may hold empty entries, so d is tested first. The message also uses d, but
    // GoogleTest builds it only when the check fails, and then d is not null.
    for (const auto& d : DialogManager::Instance->dialogOnActive)
        EXPECT_FALSE(d && d->gameObject()->activeSelf()) << d->gameObject()->name << " is still up at home";
}

// The phone's back key leads out of the popup as its close button does:
// back to the level, which goes on once the popup has gone.
TEST_F(Pause, TheBackKeyClosesItAsItsCloseButtonDoes) {
    Popup_Pause* pause = Open();
    ASSERT_NE(pause, nullptr);
    input.Key(eng::KeyCode::Escape);
    PlayInput();
    // The level must stay held after the key press too, just as it does after a tap on the close
    // button.
    EXPECT_TRUE(PendingGame()) << "held while it hides";
    LetHide();
    EXPECT_EQ(Shown<Popup_Pause>(), nullptr);
    EXPECT_FALSE(PendingGame());
    EXPECT_TRUE(IsGamePlay());
}

// ---- home and restart ----

struct HomeCase {
    const char* scene;
    // The value expected in the home screen's decorView: a decor level returns to the decor view,
    // the other kinds do not.
    bool decorTab;
    const char* jumpKey;  // cleared for a numbered level; none otherwise
};

class PauseHome : public Pause, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(PauseHome, GoesHomeOnceThePopupHasHidden) {
    const HomeCase& c = GetParam();
    // Set to 1 so that clearing it can be seen; a key that was never written would read 0 as well.
    if (c.jumpKey) PlayerPrefs::SetInt(c.jumpKey, 1);
    Popup_Pause* pause = Open(c.scene);
    ASSERT_NE(pause, nullptr);
    TapUi(pause->btnHome.get());
    EXPECT_FALSE(AtHome()) << "not before the hide animation ends";
    // The click is posted with the tap, while the home screen itself waits for the hide.
    EXPECT_EQ(Clicks("button_go_to_home"), 1);
    EXPECT_EQ(Value(Events("click_icon_shortcut").back(), "placement"), "pause");
    LetHide();
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(IsGamePlay());
    EXPECT_EQ(UIMainMenu::Instance->decorView, c.decorTab);
    if (c.jumpKey) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.jumpKey), 0);
    }
}

// The saved key carries a number one below the scene's: leaving Level964 clears LevelJump963.
INSTANTIATE_TEST_SUITE_P(Kinds, PauseHome,
                         ::testing::Values(HomeCase{"Level964", false, "LevelJump963"},
                                           HomeCase{"SPCLV961", false, nullptr}, HomeCase{"Decor961", true, nullptr}));

TEST_F(Pause, RestartLoadsTheSameLevelAgain) {
    Popup_Pause* pause = Open("Level965");
    ASSERT_NE(pause, nullptr);
    // Raised by hand so that the restart can be seen to lower it.
    GameManager::Instance->NewLevel = true;
    TapUi(pause->btnRestart.get());
    EXPECT_EQ(Clicks("button_restart"), 1);
    LetHide();
    EXPECT_FALSE(GameManager::Instance->NewLevel);
    EXPECT_EQ(Popup_LoadScene::Instance->sceneName, "Level965");
    // The loader has to be gone before the active scene is read. 600 frames give it ten seconds at
    // 60 frames a second, and a load that never ends fails here instead of hanging the test.
    ASSERT_TRUE(rt.StepUntil([] { return !Popup_LoadScene::Instance->gameObject()->activeSelf(); }, 600));
    EXPECT_EQ(rt.ActiveSceneName(), "Level965");
    EXPECT_TRUE(IsGamePlay());
}

// ---- skip by a rewarded ad ----

struct SkipCase {
    const char* scene;
    const char* starKey;   // raised to 1; none for decor
    const char* wonKey;    // written 2; none but for numbered
    const char* leadsTo;   // the scene loaded next; none: home
    // Read only when leadsTo is null; in a row that names a next scene it has no effect.
    bool decorTab;
    bool posts;            // level end and currency
};

class PauseSkip : public Pause, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(PauseSkip, ARewardedSkipLeavesTheLevelByItsKind) {
    const SkipCase& c = GetParam();
    Popup_Pause* pause = Open(c.scene);
    ASSERT_NE(pause, nullptr);
    TapUi(pause->btnNextLevel.get());
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "pause");
    EXPECT_EQ(ads[0].log->item_type, "next_level");
    EXPECT_EQ(ads[0].log->item_id, "next_level");
    EXPECT_EQ(Clicks("button_next_level"), 1);
    // The reward comes before LetHide, because it is what closes the popup; the level is left once
    // the hide is over.
    ads[0].answer(true);
    LetHide();
    EXPECT_EQ(Shown<Popup_Pause>(), nullptr);

    // A null key means that nothing is checked, not that nothing may be written.
    if (c.starKey) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.starKey), 1);
    }
    if (c.wonKey) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.wonKey), 2);
    }
    if (c.leadsTo) {
        EXPECT_EQ(Popup_LoadScene::Instance->sceneName, c.leadsTo);
        EXPECT_FALSE(AtHome());
    } else {
        EXPECT_TRUE(AtHome());
        EXPECT_EQ(UIMainMenu::Instance->decorView, c.decorTab);
        EXPECT_FALSE(IsGamePlay());
    }
    // Turns the flag into an expected count, so a decor level is checked for posting none of these
    // events instead of being passed over.
    const int n = c.posts ? 1 : 0;
    EXPECT_EQ(CountEvents("level_end", "continue_with", "next_level"), n);
    EXPECT_EQ(CountEvents("earn_virtual_currency", "virtual_currency_name", "skip_level"), n);
    EXPECT_EQ(CountEvents("spend_virtual_currency", "virtual_currency_name", "skip_level"), n);
    // With no events posted, back() would have nothing to return, so the fields are read only when
    // events are expected.
    if (c.posts) {
        EXPECT_EQ(Value(Events("earn_virtual_currency").back(), "screen"), "pause");
        EXPECT_EQ(Value(Events("spend_virtual_currency").back(), "placement"), "ingame");
    }
}

// The saved keys run one below the scene numbers: skipping Level964 sets StarLevel963 to 1 and
// Level963 to 2, then loads Level965. SPCLV961 raises StarSPC960 and goes home. Decor961 names no
// keys and goes home to the decor view.
INSTANTIATE_TEST_SUITE_P(Kinds, PauseSkip,
                         ::testing::Values(SkipCase{"Level964", "StarLevel963", "Level963", "Level965", false, true},
                                           SkipCase{"SPCLV961", "StarSPC960", nullptr, nullptr, false, true},
                                           SkipCase{"Decor961", nullptr, nullptr, nullptr, true, false}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(Pause, AStarAlreadyWonIsKeptBySkip) {
    // A skip brings the star value up to 1 but must not lower it: with 3 already saved, 3 stays.
    PlayerPrefs::SetInt("StarLevel963", 3);
    Popup_Pause* pause = Open();
    ASSERT_NE(pause, nullptr);
    TapUi(pause->btnNextLevel.get());
    ASSERT_EQ(ads.size(), 1u);
    ads[0].answer(true);
    LetHide();
    EXPECT_EQ(PlayerPrefs::GetInt("StarLevel963"), 3);
}

TEST_F(Pause, AFailedAdForTheSkipLeavesThePopupOpenAndTheLevelHeld) {
    Popup_Pause* pause = Open();
    ASSERT_NE(pause, nullptr);
    TapUi(pause->btnNextLevel.get());
    ASSERT_EQ(ads.size(), 1u);
    ads[0].answer(false);
    // Gives a popup that was wrongly closing the time to disappear, so the next check means
    // something.
    LetHide();
    EXPECT_EQ(Shown<Popup_Pause>(), pause);
    EXPECT_TRUE(PendingGame());
    EXPECT_TRUE(IsGamePlay());
    // A rewarded skip would have written 2 here; 0 shows that a failed ad saves no win.
    EXPECT_EQ(PlayerPrefs::GetInt("Level963"), 0);
    EXPECT_EQ(CountEvents("level_end", "continue_with", "next_level"), 0);
    // A second request has to go out, so the failed ad must not leave the button locked.
    TapUi(pause->btnNextLevel.get());
    EXPECT_EQ(ads.size(), 2u) << "the skip can be tried again";
}

TEST_F(Pause, NoSkipIsOfferedOutOfPlay) {
    Popup_Pause* pause = Open();
    ASSERT_NE(pause, nullptr);
    // Play is ended while the popup is already open, so the button has to check at the tap, not at
    // the opening. It must neither ask for an ad nor post a click.
    GameControl::Instance->isGamePlay = false;
    TapUi(pause->btnNextLevel.get());
    EXPECT_TRUE(ads.empty());
    EXPECT_EQ(Clicks("button_next_level"), 0);
}

}  // namespace
}  // namespace menus
