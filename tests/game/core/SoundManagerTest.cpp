// The sound service: which operations play under which settings, the loop
// channel, the music switch, vibration and bad slot numbers or lists.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "engine/kit/SceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/platform/Random.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundNameDefine.h"
#include "game/ui/UIControl.h"
#include "support/TestRuntime.h"

namespace {

// Calls the sound service in a scene with four audio sources and a HUD, then reads what was
// started from the records of the null audio backend. Plays are counted by source or by clip name,
// so the clips made here need only a name and a length. The outcome depends on the global settings
// in GameConfig::Data, on whether the HUD is showing and on the state of the loop channel. The
// last tests replace the handmade clips with those of the clip table.
eng::AudioClipPtr Clip(const std::string& name, float length = 0.5f) {
    return std::make_shared<eng::AudioClip>(name, length);
}

class SoundManagerTest : public eng::test::RuntimeTest {
protected:
    void SetUp() override {
        // Settings and platform state are global, so they are reset before and after each test.
        // The default settings have sound and vibration on, which tests that set nothing rely on.
        GameConfig::Data = DataConfig{};
        eng::Platform::Reset();
        rt.BuildScene("Boot", [this](eng::Scene&) {
            auto* root = eng::GameObject::Create("Sound");
            sound_ = root->AddComponent<SoundManager>();
            sound_->sourceSound = Source(root, "Fx");
            sound_->sourceSoundLoop = Source(root, "Loop");
            sound_->soundClickButton = Source(root, "Click");
            sound_->sourceMusic = Source(root, "Music");
            // Fills slots 0 to 10, which makes 11 the first number past the end.
            for (int i = 0; i <= 10; ++i) sound_->sourceClipSounds.push_back(Clip("slot" + std::to_string(i)));
            sound_->clipPickObjects = {Clip("pick0"), Clip("pick1"), Clip("pick2")};
            sound_->clipPutObjects = {Clip("put0"), Clip("put1")};
            hud_ = eng::GameObject::Create("HUD")->AddComponent<UIControl>();
            eng::kit::MainCamera();
        });
        // Drops whatever the scene build recorded, so counts start from zero.
        Backend().Clear();
    }
    void TearDown() override {
        GameConfig::Data = DataConfig{};
        eng::Platform::Reset();
    }

    static eng::AudioSource* Source(eng::GameObject* root, const char* name) {
        auto* s = eng::GameObject::Create(name, root->transform())->AddComponent<eng::AudioSource>();
        // Otherwise a source could start by itself and add a play no test asked for.
        s->playOnAwake = false;
        return s;
    }
    // Dereferenced without a check, so the null backend must already be installed when this is
    // called.
    static eng::NullAudioBackend& Backend() { return *eng::NullAudioBackend::Installed(); }
    // Plays started on the named source (any kind), or free-standing ones for "".
    static int PlaysOn(const std::string& source) {
        int n = 0;
        for (const auto& r : Backend().records()) {
            const bool play = r.kind == eng::AudioRecord::Kind::Play || r.kind == eng::AudioRecord::Kind::OneShot ||
                              r.kind == eng::AudioRecord::Kind::PlayAtPoint;
            // An empty name matches by kind, not by source, so it does not add up the plays of all
            // sources.
            if (play && (source.empty() ? r.kind == eng::AudioRecord::Kind::PlayAtPoint : r.source == source)) ++n;
        }
        return n;
    }
    void SetHud(bool showing) { hud_->gameObject()->SetActive(showing); }

    SoundManager* sound_ = nullptr;
    UIControl* hud_ = nullptr;
};

// ---- the gates ----

struct GateCase {
    // Also becomes the suffix of the test name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    // Takes the service as an argument because the cases are built before any fixture exists.
    std::function<void(SoundManager&)> play;
    const char* source;  // where it sounds; "" for a free-standing sound
    // True for operations that stay silent while the HUD is hidden, even with sound on.
    bool needsHud;
};

class SoundGateTest : public SoundManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SoundGateTest, PlaysOnlyWithSoundOnAndTheHudWhereNeeded) {
    const GateCase& c = GetParam();
    // Four rounds per operation. PickObject needs the HUD and sounds in one of them; PlayFx with a
    // slot does not and sounds in two.
    for (bool soundOn : {true, false}) {
        for (bool hudShowing : {true, false}) {
            GameConfig::Data.VolumeSound = soundOn;
            SetHud(hudShowing);
            sound_->sourceSoundLoop->Stop();  // a loop left from the last round would drop a single sound
            // Each round must start without records, since the expected count is 0 or 1 for that
            // round alone.
            Backend().Clear();
            c.play(*sound_);
            const bool expected = soundOn && (hudShowing || !c.needsHud);
            EXPECT_EQ(PlaysOn(c.source), expected ? 1 : 0)
                << "sound " << (soundOn ? "on" : "off") << ", HUD " << (hudShowing ? "showing" : "hidden");
        }
    }
}

// The two forms of PlayFx differ: the one given a clip needs the HUD, the one given a slot number
// does not. Slots 8 and 2 lie inside the list, so only the gates can silence them.
INSTANTIATE_TEST_SUITE_P(
    Operations, SoundGateTest,
    ::testing::Values(
        GateCase{"PlayFxClip", [](SoundManager& s) { s.PlayFx(Clip("door")); }, "Fx", true},
        GateCase{"PickObject", [](SoundManager& s) { s.PickObject(); }, "Fx", true},
        GateCase{"PutObject", [](SoundManager& s) { s.PutObject(); }, "Fx", true},
        GateCase{"PlayFxSlot", [](SoundManager& s) { s.PlayFx(8); }, "Fx", false},
        GateCase{"PlayClickButton", [](SoundManager& s) { s.PlayClickButton(); }, "Click", false},
        GateCase{"PlayOnCamera", [](SoundManager& s) { s.PlayOnCamera(2); }, "", false},
        GateCase{"LoopChannelLoop", [](SoundManager& s) { s.OnLoopAudio(Clip("hum"), true); }, "Loop", false},
        GateCase{"LoopChannelOnce", [](SoundManager& s) { s.OnLoopAudio(Clip("hum"), false); }, "Loop", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, SlotsAndClickPlayTheirClips) {
    sound_->PlayFx(4);
    // The click has no clip of its own: it plays slot 0, but on the Click source.
    sound_->PlayClickButton();
    EXPECT_EQ(Backend().CountPlays("slot4"), 1);
    EXPECT_EQ(Backend().CountPlays("slot0"), 1);
    ASSERT_FALSE(Backend().records().empty());
    EXPECT_EQ(Backend().records().back().source, "Click");
}

TEST_F(SoundManagerTest, VibrationFollowsOnlyItsSettingAndAlwaysLasts100Ms) {
    GameConfig::Data.VolumeSound = false;  // not a gate for vibration
    sound_->PlayVibration(0.5f);
    // The argument has no effect on the length: 0.5 and 5 both record 100.
    sound_->PlayVibration(5);
    EXPECT_EQ(eng::Platform::Vibrations(), (std::vector<int>{100, 100}));
    GameConfig::Data.VolumeVibration = false;
    sound_->PlayVibration(0.5f);
    // Still 2, so the call made with vibration off added nothing.
    EXPECT_EQ(eng::Platform::Vibrations().size(), 2u);
}

TEST_F(SoundManagerTest, MusicAndStopDoNotDependOnTheSoundSetting) {
    GameConfig::Data.VolumeSound = false;
    sound_->OnMusic(false);
    // Music is switched by volume, 0 or 1, instead of being stopped.
    EXPECT_EQ(sound_->sourceMusic->volume, 0.0f);
    sound_->OnMusic(true);
    EXPECT_EQ(sound_->sourceMusic->volume, 1.0f);

    // Sound has to be on for slot 3 to start. It is then turned off so that StopSound is called
    // with the setting off and must still work.
    GameConfig::Data.VolumeSound = true;
    sound_->PlayFx(3);
    EXPECT_TRUE(sound_->sourceSound->isPlaying());
    GameConfig::Data.VolumeSound = false;
    sound_->StopSound();
    EXPECT_FALSE(sound_->sourceSound->isPlaying());
}

TEST_F(SoundManagerTest, PickAndPutDrawEveryClipOfTheirList) {
    // A fixed seed makes the 60 rounds draw the same clips on every run.
    Module::SeedRandom(7);
    std::set<std::string> heard;
    for (int i = 0; i < 60; ++i) {
        sound_->PickObject();
        sound_->PutObject();
    }
    for (const auto& r : Backend().records())
        if (r.kind == eng::AudioRecord::Kind::OneShot) heard.insert(r.clip);
    // The set drops repeats, so equality means that each clip came up at least once and no other
    // clip was played as a one-shot.
    EXPECT_EQ(heard, (std::set<std::string>{"pick0", "pick1", "pick2", "put0", "put1"}));
}

// ---- bad slots and lists ----

TEST_F(SoundManagerTest, SlotOutsideTheListIsALoggedNoOp) {
    // One below the first slot, one just past the last slot 10, and one far outside.
    for (int slot : {-1, 11, 1000}) {
        sound_->PlayFx(slot);
        sound_->PlayOnCamera(slot);
    }
    EXPECT_EQ(PlaysOn("Fx") + PlaysOn(""), 0);
    EXPECT_TRUE(rt.LogContains("no clip in slot 11"));
    // With no slots left even number 0 is invalid, which the click relies on.
    sound_->sourceClipSounds.clear();
    sound_->PlayClickButton();
    EXPECT_EQ(PlaysOn("Click"), 0);
    EXPECT_TRUE(rt.LogContains("no clip in slot 0"));
}

TEST_F(SoundManagerTest, EmptyPickOrPutListIsALoggedNoOp) {
    // There is nothing to draw from, so each operation has to notice the empty list before picking
    // an index.
    sound_->clipPickObjects.clear();
    sound_->clipPutObjects.clear();
    sound_->PickObject();
    sound_->PutObject();
    EXPECT_EQ(PlaysOn("Fx"), 0);
    EXPECT_TRUE(rt.LogContains("PickObject: the clip list is empty"));
    EXPECT_TRUE(rt.LogContains("PutObject: the clip list is empty"));
}

TEST_F(SoundManagerTest, WithoutAHudTheHudGatedEffectsAreSilent) {
    // Immediate, so the HUD is already gone for the calls below without a frame step.
    eng::DestroyImmediate(hud_->gameObject());
    sound_->PlayFx(Clip("door"));
    sound_->PickObject();
    sound_->PlayFx(1);
    // The single play comes from PlayFx(1). The clip and the pick treat a HUD that does not exist
    // like a hidden one.
    EXPECT_EQ(PlaysOn("Fx"), 1);
}

// ---- the loop channel ----

TEST_F(SoundManagerTest, OneShotOnTheLoopChannelIsDroppedWhileALoopPlaysAndTakesOverOnceMuted) {
    auto& loop = *sound_->sourceSoundLoop;
    sound_->OnLoopAudio(Clip("drill"), true);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_TRUE(loop.loop);

    // Dropped, not queued: the channel keeps its clip and no play is recorded.
    sound_->OnLoopAudio(Clip("click"), false);
    EXPECT_EQ(loop.clip->name(), "drill");
    EXPECT_EQ(Backend().CountPlays("click"), 0);

    sound_->OffLoopAudio();
    EXPECT_TRUE(loop.mute);
    EXPECT_TRUE(loop.isPlaying());  // keeps running silently
    // A muted loop no longer holds the channel, although it is still running. The one-shot
    // replaces the clip, clears the loop flag and lifts the mute.
    sound_->OnLoopAudio(Clip("click"), false);
    EXPECT_EQ(loop.clip->name(), "click");
    EXPECT_FALSE(loop.loop);
    EXPECT_FALSE(loop.mute);
    EXPECT_EQ(Backend().CountPlays("click"), 1);
}

TEST_F(SoundManagerTest, NullClipMutesTheChannelAndWithSoundOffNothingElseHappens) {
    auto& loop = *sound_->sourceSoundLoop;
    sound_->OnLoopAudio(Clip("drill"), true);
    GameConfig::Data.VolumeSound = false;
    // A null clip mutes the channel even with sound off, but the old clip stays in place.
    sound_->OnLoopAudio(nullptr, true);
    EXPECT_TRUE(loop.mute);
    EXPECT_EQ(loop.clip->name(), "drill");

    sound_->OffLoopAudio();  // gated: the channel stays as it is
    GameConfig::Data.VolumeSound = true;
    // The channel is muted by now, so the request is not dropped as it would be behind an audible
    // loop; it puts the null clip in.
    sound_->OnLoopAudio(nullptr, false);
    EXPECT_EQ(loop.clip, nullptr);  // restarted with no clip: silent
    EXPECT_FALSE(loop.isPlaying());
}

// With sound off the call returns without muting, so the loop keeps the state it had.
TEST_F(SoundManagerTest, OffLoopAudioIsGatedBySound) {
    sound_->OnLoopAudio(Clip("drill"), true);
    GameConfig::Data.VolumeSound = false;
    sound_->OffLoopAudio();
    EXPECT_FALSE(sound_->sourceSoundLoop->mute);
}

TEST_F(SoundManagerTest, MissingSourcesPlayNothing) {
    sound_->sourceSound.Reset();
    sound_->sourceSoundLoop.Reset();
    sound_->soundClickButton.Reset();
    sound_->sourceMusic.Reset();
    sound_->PlayFx(Clip("door"));
    sound_->PlayFx(1);
    sound_->PickObject();
    sound_->PlayClickButton();
    sound_->OnLoopAudio(Clip("drill"), true);
    sound_->OffLoopAudio();
    sound_->StopSound();
    sound_->OnMusic(true);
    // Checks records of every kind, not just plays, so no call may reach the backend in any way.
    EXPECT_TRUE(Backend().records().empty());
}

// ---- named sounds ----

TEST_F(SoundManagerTest, SoundNameEndsInANumberFromMinToMaxBothIncluded) {
    eng::Random::Seed(11);
    std::set<std::string> names;
    // The number is appended directly to the prefix. With 200 draws for three values, the set
    // shows that both ends, 1 and 3, can occur.
    for (int i = 0; i < 200; ++i) names.insert(SoundNameDefine::GetSoundName(SoundNameDefine::SCRUB, 1, 3));
    EXPECT_EQ(names, (std::set<std::string>{"event:/common/Scrub1", "event:/common/Scrub2", "event:/common/Scrub3"}));
    // Equal bounds leave a single possible number.
    EXPECT_EQ(SoundNameDefine::GetSoundName("x", 4, 4), "x4");
    // The trailing space is part of the prefix, so an appended 2 would give "Put Pop 2".
    EXPECT_STREQ(SoundNameDefine::PUT_POP, "event:/common/Put Pop ");
}

// ---- the clips from the clip table ----

class SoundClipTableTest : public SoundManagerTest {
protected:
    // These tests load the clip table, which is global, so the default one is put back. Log echo
    // is off during that load and must be switched on again before the base class resets the rest.
    void TearDown() override {
        eng::Log::SetEcho(false);
        eng::AudioClips::LoadDefault();
        eng::Log::SetEcho(true);
        SoundManagerTest::TearDown();
    }
};

TEST_F(SoundClipTableTest, TheShippedTableHasEveryClipTheServicePlays) {
    ASSERT_TRUE(eng::AudioClips::LoadDefault());
    // Remembered so the check below can show that a complete table adds no log line.
    const std::size_t lines = rt.LogLines().size();
    sound_->UseClipTable();
    EXPECT_EQ(rt.LogLines().size(), lines);
    ASSERT_EQ(sound_->sourceClipSounds.size(), SoundNameDefine::SLOT_CLIPS.size());
    for (std::size_t i = 0; i < SoundNameDefine::SLOT_CLIPS.size(); ++i) {
        ASSERT_TRUE(sound_->sourceClipSounds[i]) << i;
        // The position in SLOT_CLIPS is the slot number, so the order must match entry by entry
        // and not just in size.
        EXPECT_EQ(sound_->sourceClipSounds[i], eng::AudioClips::Get(SoundNameDefine::SLOT_CLIPS[i]));
    }
    EXPECT_EQ(sound_->clipPickObjects.size(), SoundNameDefine::PICK_CLIPS.size());
    EXPECT_EQ(sound_->clipPutObjects.size(), SoundNameDefine::PUT_CLIPS.size());
    // The music source loops the music from now on.
    eng::AudioSource* music = sound_->sourceMusic.get();
    EXPECT_EQ(music->clip, eng::AudioClips::Get(SoundNameDefine::MUSIC_CLIP));
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->isPlaying());
    // Slot 0 now holds the table's clip in place of the fixture's slot0.
    sound_->PlayClickButton();
    EXPECT_EQ(Backend().CountPlays("button_click"), 1);
}

TEST_F(SoundClipTableTest, NamesTheTableLacksAreOneLineAndPlayNothing) {
    // Only three names are known, so the service finds some of its clips and misses the others.
    ASSERT_TRUE(eng::AudioClips::LoadJson(R"({"button_click": 0.1, "pick_object": 0.2, "level_win": 2})", "/nowhere"));
    const std::size_t lines = rt.LogLines().size();
    sound_->UseClipTable();
    sound_->UseClipTable();  // the boot scene loaded again: nothing new to say
    // Two calls add one line between them. The assertion also makes the index in the next
    // statement valid.
    ASSERT_EQ(rt.LogLines().size(), lines + 1);
    const std::string& said = rt.LogLines()[lines].text;
    EXPECT_NE(said.find("the sound service: level_lose, cook_sizzle"), std::string::npos) << said;
    EXPECT_NE(said.find("music_main"), std::string::npos) << said;
    EXPECT_EQ(said.find("button_click"), std::string::npos) << said;
    // The slots keep their numbers; a missing one plays nothing.
    ASSERT_EQ(sound_->sourceClipSounds.size(), SoundNameDefine::SLOT_CLIPS.size());
    EXPECT_FALSE(sound_->sourceClipSounds[1]);
    EXPECT_TRUE(sound_->sourceClipSounds[2]);
    // Here missing names are left out and the list shrinks, unlike the slots. Callers ask for a
    // slot by number, while pick and put draw from whatever the list holds.
    EXPECT_EQ(sound_->clipPickObjects.size(), 1u);
    EXPECT_TRUE(sound_->clipPutObjects.empty());
    Backend().Clear();
    sound_->PlayFx(1);
    sound_->PlayFx(2);
    EXPECT_EQ(Backend().CountPlays("level_win"), 1);
    // The empty slot 1 left no record of any kind; the only one comes from slot 2.
    EXPECT_EQ(Backend().records().size(), 1u);
    EXPECT_FALSE(sound_->sourceMusic->clip);
}

}  // namespace
