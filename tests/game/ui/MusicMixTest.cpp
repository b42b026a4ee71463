// The band mixer and the music-mix screen, driven from the home screen by
// pointer input: the saved slots, dragging chips onto slots, mute and
// solo, the cymbal hits, the stems' shared clock, the game music and the
// shortcut.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "engine/core/Log.h"
#include "support/ConsoleCapture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "game/core/SpineAnim.h"
#include "game/core/UIButton.h"
#include "game/ui/BandManager.h"
#include "game/ui/Popup_RodizOdo.h"
#include "game/ui/Popup_Setting.h"
#include "game/ui/UIMainMenu.h"

using eng::PlayerPrefs;
using eng::Vector2;
using B = TypeBand;

namespace menus {
namespace {

// Follows a band mix from its saved text to what is heard and shown. The text holds one letter for
// each of eight slots, and BandManager turns it into the list of stems in the mix. All stems loop
// together and a volume of 0 or 1 decides which are heard, while the screen shows the slots as
// figures and the stems as chips. Most tests store a text, boot, open the screen from the home
// shortcut and then tap or drag at screen points. The saved text must be in place before the boot,
// and the screen open before chips or slots are used.
bool Visible(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// ---- the saved text ----

TEST(BandSlots, StoredTextsReadAsSlots) {
    const B k = B::None;
    // Letters a to j stand for the stems in enum order and k for an empty slot. A text that is not
    // eight letters long gives eight empty slots, while a bad letter empties just its own slot and
    // leaves the others as they were.
    const struct {
        const char* stored;
        std::vector<B> slots;
    } cases[] = {
        {"ckkekkka", {B::Drum, k, k, B::Bass, k, k, k, B::Mic_1}},
        {"abcdefgh", {B::Mic_1, B::Mic_2, B::Drum, B::Guitar, B::Bass, B::Cymbals, B::Violin, B::Saxophone}},
        {"ijkkkkkk", {B::Mic_3, B::Mic_4, k, k, k, k, k, k}},
        {"kkk", {k, k, k, k, k, k, k, k}},                // too short
        {"ckkekkkackkekkka", {k, k, k, k, k, k, k, k}},   // too long
        {"", {k, k, k, k, k, k, k, k}},
        // Letters that stand for no stem read as empty slots.
        {"ckkekkkz", {B::Drum, k, k, B::Bass, k, k, k, k}},
        {"lkkkkkk`", {k, k, k, k, k, k, k, k}},
        {"C~kekkka", {k, k, k, B::Bass, k, k, k, B::Mic_1}},
    };
    // The bad letters include the direct neighbours of the valid range, the backquote before a and
    // l after k, so an off-by-one in the range check fails here.
    for (const auto& c : cases) EXPECT_EQ(BandManager::ParseSlots(c.stored), c.slots) << '"' << c.stored << '"';
}

TEST(BandSlots, SlotsWriteOneLetterEach) {
    EXPECT_EQ(BandManager::SlotsText({B::Drum, B::None, B::None, B::Bass, B::None, B::None, B::None, B::Mic_1}),
              "ckkekkka");
    EXPECT_EQ(BandManager::SlotsText(std::vector<B>(8, B::None)), "kkkkkkkk");
    // The text is as long as the list, with no padding. Two slots give two letters, which
    // ParseSlots would read as too short and turn into an empty mix, so a caller that saves has to
    // pass all eight slots.
    EXPECT_EQ(BandManager::SlotsText({B::Mic_4, B::Saxophone}), "jh");
}

// ---- the screen ----

class MusicMix : public Menus {
protected:
    // Boots to the home screen; the mixer's first frame reads the slots.
    void Home() {
        Boot();
        UIMainMenu::Instance->CallStart();
        rt.StepFrame();
        // Fetched after the boot and its first frame, when the mixer exists and has read the
        // stored slots.
        mixer = BandManager::Instance.get();
        ASSERT_NE(mixer, nullptr);
        // Stem and Audible index this list by the enum's value, so a missing source would shift or
        // overrun them.
        ASSERT_EQ(mixer->sourceBands.size(), static_cast<size_t>(BandManager::kStems));
    }
    // A tap on the home screen's shortcut.
    void OpenScreen() {
        eng::GameObject* shortcut = eng::GameObject::Find("UIRodizOdo");
        ASSERT_NE(shortcut, nullptr);
        // TapOn reads the shortcut's position at the moment of the tap, so the slide has to be
        // over first.
        rt.StepSeconds(0.3f);  // the shortcut's slide to its edge
        TapOn(shortcut->transform());
        // Looked up again at each opening, and null if the tap did not open the screen.
        screen = Shown<Popup_RodizOdo>();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->taskRodizOdos.size(), static_cast<size_t>(BandManager::kSlots));
        ASSERT_EQ(screen->taskBands.size(), static_cast<size_t>(BandManager::kStems));
    }
    // Writes the text first and boots second; the other way round the mixer would already have
    // read the old slots.
    void HomeWith(const char* saved) {
        PlayerPrefs::SetString("BandSave", saved);
        Home();
    }

    // Uses the element's own position, not the middle of its corners.
    static Vector2 ScreenOf(const eng::Component* c) {
        auto* rect = c->gameObject()->GetComponent<eng::RectTransform>();
        return eng::RectTransformUtility::WorldToScreenPoint(*rect, rect->transform()->position());
    }
    void TapOn(const eng::Component* c) {
        input.PressScreen(ScreenOf(c)).Release();
        PlayInput();
    }
    // Presses on `from`, moves in steps to `to` and lets go there.
    void DragTo(const eng::Component* from, Vector2 to) {
        const Vector2 a = ScreenOf(from);
        input.PressScreen(a);
        // Several moves give several drag events, as a finger would. The last step has the factor
        // 8 / 8, so the pointer is exactly on the target before it is released; going from x 0 to
        // 80 it stops at 10, 20 and so on up to 80.
        constexpr int kSteps = 8;
        for (int s = 1; s <= kSteps; ++s) input.MoveToScreen(a + (to - a) * (static_cast<float>(s) / kSteps));
        input.Release();
        PlayInput();
    }
    // Grabs the chip by its icon and lets go at the slot's position. Both points are worked out
    // before the drag starts.
    void DropChip(B band, int slot) { DragTo(Chip(band)->imgIcon.get(), ScreenOf(Slot(slot))); }

    TaskBand* Chip(B band) const {
        for (auto& chip : screen->taskBands)
            if (chip->band == band) return chip.get();
        return nullptr;
    }
    TaskRodizOdo* Slot(int i) const { return screen->taskRodizOdos[static_cast<size_t>(i)].get(); }
    // The sources lie in enum order, so the band's value is its index.
    eng::AudioSource* Stem(B band) const { return mixer->sourceBands[static_cast<size_t>(band)].get(); }
    float Volume(B band) const { return Stem(band)->volume; }
    // The stems at volume 1, in TypeBand order.
    std::vector<B> Audible() const {
        // Compares with exactly 1, since stems switch between 0 and 1 without a fade. The mute
        // flag is not looked at, so a stem silenced by the music setting still counts.
        std::vector<B> on;
        for (int i = 0; i < BandManager::kStems; ++i)
            if (mixer->sourceBands[static_cast<size_t>(i)]->volume == 1) on.push_back(static_cast<B>(i));
        return on;
    }
    // Stems whose chip is greyed because a slot holds them, in the order of the tray and not of
    // the slots.
    std::vector<B> InUse() const {
        std::vector<B> used;
        for (auto& chip : screen->taskBands)
            if (chip->CheckAcitve()) used.push_back(chip->band);
        return used;
    }
    // The name of the animation being played. It can differ from the skin: a resting cymbal player
    // has the animation Cymbals_Idle and the skin Cymbals.
    static std::string Figure(const TaskRodizOdo* slot) { return slot->anim->NameAnimation; }
    static std::string Skin(const TaskRodizOdo* slot) {
        return slot->anim->boneUI->skeleton().skin().name();
    }

    // Neither pointer owns its object. The mixer is set by Home and the screen by OpenScreen.
    BandManager* mixer = nullptr;
    Popup_RodizOdo* screen = nullptr;
};

TEST_F(MusicMix, SavedSlotsRoundTripThroughTheStoreAndTheScreen) {
    HomeWith("ckkekkka");
    EXPECT_EQ(mixer->bands, (std::vector<B>{B::Drum, B::None, B::None, B::Bass, B::None, B::None, B::None, B::Mic_1}));
    OpenScreen();
    const struct {
        int slot;
        const char* figure;
        bool bar;
    } shown[] = {{0, "Drum", true},  {1, "Idle", false}, {2, "Idle", false}, {3, "Bass", true},
                 {4, "Idle", false}, {5, "Idle", false}, {6, "Idle", false}, {7, "Mic_1", true}};
    for (const auto& s : shown) {
        EXPECT_EQ(Figure(Slot(s.slot)), s.figure) << "slot " << s.slot;
        EXPECT_EQ(Skin(Slot(s.slot)), s.figure) << "slot " << s.slot;
        EXPECT_EQ(Visible(Slot(s.slot)->rectControl.get()), s.bar) << "slot " << s.slot;
    }
    // Both lists follow the enum and not the slots, so the mic from slot 7 comes first.
    EXPECT_EQ(InUse(), (std::vector<B>{B::Mic_1, B::Drum, B::Bass}));
    EXPECT_EQ(Audible(), (std::vector<B>{B::Mic_1, B::Drum, B::Bass}));

    // Changed on the screen, saved by the game core, read at the next start.
    TapOn(Slot(3)->btnStop.get());
    DropChip(B::Violin, 5);
    // Slot 3 has gone from e to k and slot 5 from k to g, which turns ckkekkka into ckkkkgka.
    mixer->SaveBand();
    EXPECT_EQ(PlayerPrefs::GetString("BandSave"), "ckkkkgka");
}

TEST_F(MusicMix, AStoredLetterOutsideTheStemsIsAnEmptySlot) {
    HomeWith("ckkekkkz");
    EXPECT_EQ(mixer->GetBandByIndex(7), B::None);
    OpenScreen();
    EXPECT_EQ(Figure(Slot(7)), "Idle");
    EXPECT_FALSE(Visible(Slot(7)->rectControl.get()));
    EXPECT_EQ(Audible(), (std::vector<B>{B::Drum, B::Bass}));
    // Saving writes the slots as they were read, so the unknown letter z is replaced by k in the
    // store.
    mixer->SaveBand();
    EXPECT_EQ(PlayerPrefs::GetString("BandSave"), "ckkekkkk");
}

TEST_F(MusicMix, OpeningPlaysEveryStemAndOnlyTheMixedOnesAreHeard) {
    // Guitar in slot 1 and violin in slot 4; the other stems have to run silently.
    HomeWith("kdkkgkkk");
    auto* audio = eng::NullAudioBackend::Installed();
    ASSERT_NE(audio, nullptr);
    // Drops what was recorded during the boot, so the plays counted below come from opening the
    // screen.
    audio->Clear();
    OpenScreen();
    EXPECT_EQ(Audible(), (std::vector<B>{B::Guitar, B::Violin}));
    std::vector<double> starts;
    // The clip name's prefix keeps other sounds, such as one made by the tap, out of the count.
    for (const auto& r : audio->records())
        if (r.kind == eng::AudioRecord::Kind::Play && r.clip.rfind("stem_music_", 0) == 0) {
            starts.push_back(r.time);
            EXPECT_TRUE(r.loop) << r.clip;
        }
    ASSERT_EQ(starts.size(), static_cast<size_t>(BandManager::kStems)) << "every stem starts, heard or not";
    // Compared for exact equality: stems that start even slightly apart would stay out of step for
    // as long as they loop.
    for (double t : starts) EXPECT_EQ(t, starts.front()) << "the stems start on one sample";
}

TEST_F(MusicMix, TheStemsLoopOnOneClockAndALaterStemJoinsInStep) {
    HomeWith("kkkkkkkk");
    OpenScreen();
    const float length = Stem(B::Drum)->clip->length();
    ASSERT_GT(length, 0);
    // Runs 1.5 s into the second round, so a clip that did not loop would have ended by now.
    rt.StepSeconds(length + 1.5f);  // past the loop's end
    auto* audio = eng::NullAudioBackend::Installed();
    // Cleared after the opening, where all stems were started, so a play found below can only come
    // from the drop.
    audio->Clear();
    DropChip(B::Drum, 2);
    EXPECT_EQ(Volume(B::Drum), 1);
    // A stem joins by its volume alone. Starting it again would put it at 0 while the others are
    // in the middle of the loop.
    EXPECT_EQ(audio->CountPlays("stem_music_drum"), 0) << "a stem put in the mix is not restarted";
    // This mic is in no slot and cannot be heard, yet it keeps running and serves as the reference
    // for the other stems.
    const float t = Stem(B::Mic_1)->time();
    EXPECT_LT(t, length) << "the loop wrapped";
    for (int i = 0; i < BandManager::kStems; ++i) {
        EXPECT_TRUE(mixer->sourceBands[static_cast<size_t>(i)]->isPlaying()) << i;
        EXPECT_FLOAT_EQ(mixer->sourceBands[static_cast<size_t>(i)]->time(), t) << i;
    }
}

TEST_F(MusicMix, ADrumChipDroppedOnABassSlotTakesItsPlace) {
    HomeWith("kkkekkkk");
    OpenScreen();
    ASSERT_TRUE(Chip(B::Bass)->CheckAcitve());
    // Slot 3 already holds the bass, so this drop has to replace it and give its chip back.
    DropChip(B::Drum, 3);
    EXPECT_EQ(Slot(3)->resource, B::Drum);
    EXPECT_EQ(mixer->GetBandByIndex(3), B::Drum);
    EXPECT_EQ(Volume(B::Bass), 0) << "the bass goes silent";
    EXPECT_EQ(Volume(B::Drum), 1);
    EXPECT_EQ(InUse(), std::vector<B>{B::Drum}) << "the bass chip is free again, the drum chip greyed";
    EXPECT_EQ(Figure(Slot(3)), "Drum");
    EXPECT_EQ(Skin(Slot(3)), "Drum");
    EXPECT_TRUE(Visible(Slot(3)->rectControl.get()));
    // MuteIconOn is true while the slot is heard and turns false once it is muted.
    EXPECT_TRUE(Slot(3)->MuteIconOn());
    EXPECT_FALSE(Slot(3)->SoloIconOn());
    // The chip went back to the tray.
    EXPECT_EQ(Chip(B::Drum)->rectTransform->anchoredPosition(), Chip(B::Drum)->posBegin);

    // A greyed chip changes nothing wherever it lands.
    DropChip(B::Drum, 5);
    // The drum is already in slot 3, and a stem can be in one slot at a time.
    EXPECT_EQ(Slot(5)->resource, B::None);
    EXPECT_EQ(mixer->bands, (std::vector<B>{B::None, B::None, B::None, B::Drum, B::None, B::None, B::None, B::None}));
    EXPECT_EQ(Audible(), std::vector<B>{B::Drum});

    // Let go over no slot: nothing is mixed.
    DragTo(Chip(B::Guitar)->imgIcon.get(), ScreenOf(Chip(B::Saxophone)));
    // The guitar was let go over another chip, which takes no drops.
    EXPECT_EQ(Audible(), std::vector<B>{B::Drum});
    EXPECT_EQ(Chip(B::Guitar)->rectTransform->anchoredPosition(), Chip(B::Guitar)->posBegin);
}

TEST_F(MusicMix, RemovingAStemSilencesItAndFreesItsChip) {
    HomeWith("kkkkgkkk");
    OpenScreen();
    // The stop button empties the slot for good, unlike mute, which leaves the stem in it.
    TapOn(Slot(4)->btnStop.get());
    EXPECT_EQ(mixer->GetBandByIndex(4), B::None);
    EXPECT_TRUE(Audible().empty());
    EXPECT_TRUE(InUse().empty());
    EXPECT_EQ(Figure(Slot(4)), "Idle");
    EXPECT_FALSE(Visible(Slot(4)->rectControl.get()));
}

TEST_F(MusicMix, MuteAndSoloChangeWhatIsHeardButNotTheMix) {
    HomeWith("ckdkkkgk");  // Drum in 0, Guitar in 2, Violin in 6
    OpenScreen();
    // A copy taken before any tap, compared at the end to show that mute and solo leave the slots
    // alone.
    const std::vector<B> mix = mixer->bands;

    TapOn(Slot(0)->btnMusic.get());
    // One tap mutes and the next brings the stem back; the icon is off while the slot is muted.
    EXPECT_FALSE(Slot(0)->MuteIconOn());
    EXPECT_EQ(Audible(), (std::vector<B>{B::Guitar, B::Violin}));
    TapOn(Slot(0)->btnMusic.get());
    EXPECT_TRUE(Slot(0)->MuteIconOn());
    EXPECT_EQ(Audible(), (std::vector<B>{B::Drum, B::Guitar, B::Violin}));

    TapOn(Slot(2)->btnOne.get());
    EXPECT_TRUE(Slot(2)->SoloIconOn());
    // Solo works through the other slots' mute state: their mute icons go off, while the solo
    // slot's stays on.
    EXPECT_EQ(Audible(), std::vector<B>{B::Guitar});
    EXPECT_FALSE(Slot(0)->MuteIconOn());
    EXPECT_FALSE(Slot(6)->MuteIconOn());
    EXPECT_TRUE(Slot(2)->MuteIconOn());
    EXPECT_FALSE(Slot(0)->SoloIconOn()) << "other slots' solo icons stay";

    TapOn(Slot(2)->btnOne.get());
    EXPECT_FALSE(Slot(2)->SoloIconOn());
    // Ending the solo brings back the stems of all filled slots.
    EXPECT_EQ(Audible(), (std::vector<B>{B::Drum, B::Guitar, B::Violin}));
    for (int i : {0, 2, 6}) EXPECT_TRUE(Slot(i)->MuteIconOn()) << i;
    EXPECT_EQ(mixer->bands, mix);

    // Mute is not kept: the next opening plays the whole mix.
    TapOn(Slot(6)->btnMusic.get());
    TapOn(screen->btnClose.get());
    OpenScreen();
    // Slot 6 was muted when the screen closed and is heard again, so opening resets the mute state
    // from the slots.
    EXPECT_EQ(Audible(), (std::vector<B>{B::Drum, B::Guitar, B::Violin}));
    EXPECT_TRUE(Slot(6)->MuteIconOn());
}

TEST_F(MusicMix, ACymbalSlotHitsEveryThreeSeconds) {
    HomeWith("kkkkkkkk");
    OpenScreen();
    DropChip(B::Cymbals, 1);
    EXPECT_EQ(Figure(Slot(1)), "Cymbals_Idle");
    EXPECT_EQ(Skin(Slot(1)), "Cymbals");
    // The hits over some seconds of frame time, by when each began.
    std::vector<float> hits;
    float elapsed = 0;
    std::string last = Figure(Slot(1));
    // The limit counts from the drop and not from the call, because elapsed and last live outside
    // the lambda. A later run therefore goes on where the one before stopped. Time is summed from
    // the frames' own delta, the clock the game runs on.
    auto run = [&](float until) {
        while (elapsed < until) {
            rt.StepFrame();
            elapsed += eng::Time::deltaTime();
            const std::string now = Figure(Slot(1));
            // Counts the change into the hit animation, so a hit that lasts many frames is one
            // entry.
            if (now == "Cymbals" && last != "Cymbals") hits.push_back(elapsed);
            last = now;
        }
    };
    run(10.5f);
    // Hits are due at 3, 6 and 9 s; the fourth comes at 12 s, after this run has ended.
    ASSERT_EQ(hits.size(), 3u);
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i], 3.0f * static_cast<float>(i + 1), 0.05f) << i;
    EXPECT_EQ(Figure(Slot(1)), "Cymbals_Idle") << "back to the resting loop after the hit";

    // Removed in the middle of a hit: the figure rests and hits no more.
    run(12.2f);
    // The fourth hit began at 12 s, so at 12.2 s it is still playing when the slot is emptied.
    ASSERT_EQ(Figure(Slot(1)), "Cymbals");
    TapOn(Slot(1)->btnStop.get());
    run(16);
    // The run to 16 s passes 15 s, when a fifth hit would have come from a timer that was still
    // going.
    EXPECT_EQ(hits.size(), 4u);
    EXPECT_EQ(Figure(Slot(1)), "Idle");
}

TEST_F(MusicMix, TheHintShowsAtTheFirstOpeningUntilAChipIsDragged) {
    HomeWith("kkkkkkkk");
    OpenScreen();
    EXPECT_TRUE(Visible(screen->rectTut.get()));
    // Stored as soon as the hint is shown, which keeps it away at later openings.
    EXPECT_EQ(PlayerPrefs::GetInt("NoticeRodizOdo"), 1);
    DropChip(B::Mic_2, 0);
    EXPECT_FALSE(Visible(screen->rectTut.get()));
    TapOn(screen->btnClose.get());
    OpenScreen();
    EXPECT_FALSE(Visible(screen->rectTut.get()));
}

class MusicSetting : public MusicMix, public ::testing::WithParamInterface<bool> {};

TEST_P(MusicSetting, TheScreenSilencesTheGameMusicAndGivesItBackAsTheSettingSays) {
    const bool musicOn = GetParam();
    HomeWith("ckkkkkkk");
    // Set after the boot and before the opening, together with the volume the game music has under
    // that setting.
    GameConfig::Data.VolumeMusic = musicOn;
    eng::AudioSource* music = SoundManager::Instance->sourceMusic.get();
    music->volume = musicOn ? 1.0f : 0.0f;
    OpenScreen();
    EXPECT_EQ(music->volume, 0);
    // The setting acts on the mute flag and leaves the volume to the mix, so the two can change
    // independently.
    EXPECT_EQ(Stem(B::Drum)->mute, !musicOn) << "the mix follows the music setting";
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_mixmusic"), 1);
    TapOn(screen->btnClose.get());
    EXPECT_EQ(Shown<Popup_RodizOdo>(), nullptr);
    // Closing gives the music the volume the setting asks for, so it stays at 0 if the player has
    // music off.
    EXPECT_EQ(music->volume, musicOn ? 1 : 0);
    for (auto& stem : mixer->sourceBands) EXPECT_FALSE(stem->isPlaying());
    // The event is sent at the opening and again at the closing, so the count goes from 1 to 2.
    // The time spent is reported once, and both are counted after the close.
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_mixmusic"), 2);
    EXPECT_EQ(CountEvents("app_spent_time", "placement", "mixmusic"), 1);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "mixmusic"), 1);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, MusicSetting, ::testing::Bool());

TEST_F(MusicMix, TurningTheMusicOffAndOnWhileOpenMutesAndRestoresTheMix) {
    HomeWith("kkdkkkkf");
    OpenScreen();
    GameConfig::Data.VolumeMusic = false;
    // The mixer takes up a changed setting through this call, which the test makes itself as it
    // changed the value directly.
    mixer->OnEventMusic();
    for (auto& stem : mixer->sourceBands) EXPECT_TRUE(stem->mute);
    // Audible goes by volume, so it still lists the mix while all stems are muted.
    EXPECT_EQ(Audible(), (std::vector<B>{B::Guitar, B::Cymbals})) << "volumes and slots stay";
    GameConfig::Data.VolumeMusic = true;
    mixer->OnEventMusic();
    for (auto& stem : mixer->sourceBands) EXPECT_FALSE(stem->mute);
    EXPECT_EQ(Audible(), (std::vector<B>{B::Guitar, B::Cymbals}));
}

TEST_F(MusicMix, HidingTheHomeScreenStopsTheBand) {
    HomeWith("ckkkkkkk");
    OpenScreen();
    ASSERT_TRUE(Stem(B::Drum)->isPlaying());
    // The mix screen is still open here; hiding the home screen beneath it has to stop the stems
    // all the same.
    UIMainMenu::Instance->OnHide();
    for (auto& stem : mixer->sourceBands) EXPECT_FALSE(stem->isPlaying());
}

// The boot's settings popup opens over the mix screen, and a second asking
// brings back the same copy.
TEST_F(MusicMix, TheSettingsButtonOpensTheSettingsPopup) {
    HomeWith("kkkkkkkk");
    OpenScreen();
    TapOn(screen->btnSetting.get());
    Popup_Setting* first = Shown<Popup_Setting>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(Shown<Popup_RodizOdo>(), nullptr);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "settings"), 1);

    DialogManager::Instance->CloseDialog<Popup_Setting>();
    ASSERT_EQ(Shown<Popup_Setting>(), nullptr);
    TapOn(screen->btnSetting.get());
    // The same pointer as before: closing hides the popup and the next tap shows that copy again.
    EXPECT_EQ(Shown<Popup_Setting>(), first);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "settings"), 2);
}

// The settings popup opened over the mix screen keeps the game music
// silent, and its music switch reaches the band.
TEST_F(MusicMix, TheSettingsMusicSwitchOverTheMixScreenGoesToTheBand) {
    HomeWith("kkkkkkkk");
    OpenScreen();
    TapOn(screen->btnSetting.get());
    Popup_Setting* setting = Shown<Popup_Setting>();
    ASSERT_NE(setting, nullptr);
    ASSERT_TRUE(setting->btnMusic);
    ASSERT_TRUE(GameConfig::Data.VolumeMusic);
    ASSERT_FALSE(BandManager::Instance->sourceBands.empty());
    // No slot holds this stem, which does not matter: the switch mutes stems whether or not they
    // are in the mix.
    eng::AudioSource* stem = BandManager::Instance->sourceBands[0].get();
    TapOn(setting->btnMusic.get());  // off: the band falls silent
    EXPECT_FALSE(GameConfig::Data.VolumeMusic);
    EXPECT_TRUE(stem->mute);
    TapOn(setting->btnMusic.get());  // on again: the band plays, the game music stays silent
    EXPECT_TRUE(GameConfig::Data.VolumeMusic);
    EXPECT_FALSE(stem->mute);
    // The setting is on again, but the mix screen is still open and keeps the game music at 0.
    EXPECT_EQ(SoundManager::Instance->sourceMusic->volume, 0);
}

// The general drag component, on a test object of the popup canvas dropped
// onto the mix screen's slots.
TEST_F(MusicMix, AGeneralDragReportsWhetherADropTargetTookIt) {
    HomeWith("kkkkkkkk");
    OpenScreen();
    eng::Canvas* canvas = DialogManager::Instance->canvas.get();
    eng::Image* look = kit::MakeImage(kit::Root(canvas), "Dragged", {.pos = {0, -300}, .size = {60, 60}});
    auto* drag = look->gameObject()->AddComponent<UIDrag>();
    std::vector<std::string> calls;
    eng::GameObject* dropped = nullptr;
    drag->SetUpEventDragBegin([&] { calls.push_back("begin"); });
    drag->SetUpEventDragEnd([&] { calls.push_back("end"); });
    drag->SetUpEventDragEndFailed([&] { calls.push_back("failed"); });
    drag->SetUpEventDrop([&](eng::GameObject* target) {
        calls.push_back("drop");
        dropped = target;
    });
    // Gives the new component a frame before it is dragged.
    rt.StepFrame();
    const Vector2 start = look->rectTransform()->anchoredPosition();

    {
        eng::test::ConsoleCapture console;
        // No canvas has been set yet, so the object cannot move. The pointer still ends over a
        // slot, so the drop itself is reported.
        DragTo(look, ScreenOf(Slot(0)));
        int lines = 0;
        // Adds 1 for each line whose text matches; the capture is still alive at this point.
        for (const auto& line : eng::Log::Captured()) lines += line.text == UIDrag::kNoCanvasLine;
        EXPECT_GT(lines, 1) << "a line for every drag event";
    }
    EXPECT_EQ(look->rectTransform()->anchoredPosition(), start) << "no canvas: it stays put";
    // The target is reported before the end of the drag, and a drag that was taken does not report
    // a failure.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "drop", "end"}));
    EXPECT_EQ(dropped, Slot(0)->gameObject());
    EXPECT_TRUE(drag->checkDrop);
    // The slot gets the drop but takes a stem only from a chip, so its content stays empty.
    EXPECT_EQ(Slot(0)->resource, B::None) << "no chip: the slot ignores it";

    drag->SetCanvas(canvas);
    calls.clear();
    // A point 80 pixels above the bass chip, where nothing takes a drop.
    const Vector2 to = ScreenOf(Chip(B::Bass)) + Vector2{0, 80};
    DragTo(look, to);
    // The end is reported for a failed drag too, followed by the failure, so a handler for the end
    // cannot assume that the drop was taken.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end", "failed"}));
    EXPECT_FALSE(drag->checkDrop);
    EXPECT_NEAR((ScreenOf(look) - to).magnitude(), 0, 1.5f) << "it followed the pointer";
    EXPECT_EQ(drag->canvasGroup->alpha, 1);
    // Raycasts are blocked again after the drag; otherwise the next press would go through the
    // object and it could not be picked up again.
    EXPECT_TRUE(drag->canvasGroup->blocksRaycasts);
}

TEST_F(MusicMix, TheShortcutSlidesToTheNearerEdgeAndStaysInItsArea) {
    Home();
    eng::GameObject* object = eng::GameObject::Find("UIRodizOdo");
    ASSERT_NE(object, nullptr);
    auto* shortcut = object->GetComponent<UIRodizOdo>();
    rt.StepSeconds(0.3f);
    // The markers' world positions, the same space as the shortcut's own position it is compared
    // with.
    const float left = shortcut->rectLeft->transform()->position().x;
    const float right = shortcut->rectRight->transform()->position().x;
    const float top = shortcut->rectTop->transform()->position().y;
    EXPECT_NEAR(object->transform()->position().x, right, 0.01f) << "it starts right of the centre";

    // Dragged far up and just left of the centre.
    const Vector2 centre = ScreenOf(shortcut->rectCenter.get());
    const Vector2 topPoint = ScreenOf(shortcut->rectTop.get());
    // The x is 20 pixels left of the centre, just enough to make the left edge the nearer one. The
    // y is 300 pixels above the top marker, so the height has to be clamped.
    DragTo(shortcut, {centre.x - 20, topPoint.y + 300});
    EXPECT_NEAR(object->transform()->position().y, top, 0.01f) << "held at the top marker's height";
    EXPECT_EQ(Shown<Popup_RodizOdo>(), nullptr) << "a drag is not a tap";
    rt.StepSeconds(0.1f);
    const float x = object->transform()->position().x;
    // At 0.1 s the slide is about halfway through its 0.2 s; the next step takes it to 0.25 s,
    // past the end.
    EXPECT_GT(x, left + 0.01f) << "still sliding";
    rt.StepSeconds(0.15f);
    EXPECT_NEAR(object->transform()->position().x, left, 0.01f) << "at the left edge after 0.2 s";
}

TEST_F(MusicMix, TheSceneEntryOpensTheScreenAsATapDoesAtEveryOpening) {
    Home();
    auto* shortcut = eng::GameObject::Find("UIRodizOdo")->GetComponent<UIRodizOdo>();
    // Calls the handler directly instead of tapping, and must have the same result, with the click
    // counted.
    shortcut->OnClick();
    ASSERT_NE(Shown<Popup_RodizOdo>(), nullptr);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "mixmusic"), 1);
    Shown<Popup_RodizOdo>()->OnHide();
    EXPECT_EQ(PlayerPrefs::GetInt("NoticeRodizOdo"), 1);
    // The notice is already stored by now, and the screen must open a second time regardless.
    shortcut->OnClick();
    EXPECT_NE(Shown<Popup_RodizOdo>(), nullptr);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "mixmusic"), 2);
}

}  // namespace
}  // namespace menus
