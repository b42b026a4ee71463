// Clips, the clip table, audio sources on the simulated clock and the
// recording null backend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestRuntime.h"

using namespace eng;
using Kind = AudioRecord::Kind;

namespace {

TEST(AudioClip, PlaceholderToneHasTheClipsLengthAndFadesAtTheEnds) {
    AudioClip clip("clipWater", 0.5f);
    EXPECT_TRUE(clip.isPlaceholder());
    const auto samples = clip.GeneratePlaceholder(22050);
    // 0.5 s at 22050 samples a second is 11025 samples. The ends have to sit at about 0, or
    // playing the tone would start and stop with a jump.
    ASSERT_EQ(samples.size(), 11025u);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LE(std::abs(samples.back()), 1);
    int loudest = 0;
    for (int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    EXPECT_GT(loudest, 4000);
    EXPECT_NE(AudioClip("a", 1).GeneratePlaceholder(8000), AudioClip("b", 1).GeneratePlaceholder(8000));
    EXPECT_EQ(AudioClip("bad", -2).length(), 0);
    // NaN compares false with every number, so a plain test for a negative length would let it
    // through.
    EXPECT_EQ(AudioClip("nan", NAN).length(), 0);
}

// The clip table is shared by the whole process, so each test fills it from its own JSON and then
// puts the default table back for whatever runs next.
class ClipTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("veltra_clips_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        Log::SetEcho(false);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        AudioClips::LoadDefault();
        Log::SetEcho(true);
    }
    std::filesystem::path folder_;
};

TEST_F(ClipTableTest, NamesLengthsAndFilesWhereTheyExist) {
    // Four bytes are no playable sound, yet they are enough: whether a clip is a placeholder
    // depends on the file being there, not on what it holds.
    std::ofstream(folder_ / "boing.wav") << "RIFF";
    ASSERT_TRUE(AudioClips::LoadJson(R"({"boing": 0.75, "music_loop": 42})", folder_.string()));
    auto boing = AudioClips::Get("boing");
    ASSERT_TRUE(boing);
    EXPECT_FLOAT_EQ(boing->length(), 0.75f);
    EXPECT_FALSE(boing->isPlaceholder());
    EXPECT_EQ(boing->filePath(), (folder_ / "boing.wav").string());
    EXPECT_TRUE(AudioClips::Get("music_loop")->isPlaceholder());
    EXPECT_EQ(AudioClips::Names(), (std::vector<std::string>{"boing", "music_loop"}));
    Log::StartCapture();
    EXPECT_EQ(AudioClips::Get("missing"), nullptr);
    EXPECT_TRUE(Log::Contains("no clip named missing"));
    Log::StopCapture();
}

// A table is taken whole or not at all. Each bad text leaves the earlier table in place, which is
// why "keep" is still there after every round, and the good entry "ok" beside a bad one is not
// taken either.
TEST_F(ClipTableTest, AMalformedTableLoadsNothingOfItAndSaysSo) {
    ASSERT_TRUE(AudioClips::LoadJson(R"({"keep": 1})", folder_.string()));
    // Lengths beyond the float range are refused, not converted: 1e39 is
    // finite as a double and would be a clip that never ends as a float.
    for (const char* bad : {"[1]", "{", R"({"x": "long"})", R"({"x": -1})", R"({"": 1})", R"({"x": 1e300})", R"({"x": 1e39})",
                            R"({"ok": 2, "x": 3.5e38})", R"({"x": -1e300})"}) {
        Log::StartCapture();
        EXPECT_FALSE(AudioClips::LoadJson(bad, folder_.string())) << bad;
        const auto lines = Log::StopCapture();
        EXPECT_EQ(lines.size(), 1u) << bad;
        EXPECT_TRUE(AudioClips::Has("keep")) << bad;
        EXPECT_FALSE(AudioClips::Has("ok")) << bad;
    }
    // The largest float itself is a length.
    ASSERT_TRUE(AudioClips::LoadJson(R"({"long": 3.4028234663852886e38})", folder_.string()));
    EXPECT_EQ(AudioClips::Get("long")->length(), std::numeric_limits<float>::max());
}

// Get and Expect share one memory of the names already reported. Three calls for "gone" give the
// first line and Expect gives the second. The later Get of "drop" is silent because Expect has
// named it, and the Expect that finds everything logs nothing.
TEST_F(ClipTableTest, AMissingNameIsSaidOnce) {
    ASSERT_TRUE(AudioClips::LoadJson(R"({"click": 0.1, "win": 2})", folder_.string()));
    Log::StartCapture();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(AudioClips::Get("gone"), nullptr);
    EXPECT_FALSE(AudioClips::Expect({"click", "drop", "win", "drop", "gone", "splash"}, "the test"));
    EXPECT_EQ(AudioClips::Get("drop"), nullptr);
    EXPECT_TRUE(AudioClips::Expect({"click", "win"}, "the test"));
    const auto lines = Log::StopCapture();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("no clip named gone"), std::string::npos) << lines[0].text;
    // One line for the user's names, each missing one once: "gone" was
    // already said.
    EXPECT_NE(lines[1].text.find("the test: drop, splash"), std::string::npos) << lines[1].text;
    EXPECT_EQ(lines[1].text.find("gone"), std::string::npos) << lines[1].text;
    // Missing does not look at what was reported: "splash" comes back although it was logged
    // above, and once although it is asked for twice.
    EXPECT_EQ(AudioClips::Missing({"win", "splash", "splash"}), (std::vector<std::string>{"splash"}));
}

TEST(ClipTable, TheShippedTableGivesEveryClipALength) {
    Log::SetEcho(false);
    ASSERT_TRUE(AudioClips::LoadDefault());
    Log::SetEcho(true);
    const auto names = AudioClips::Names();
    EXPECT_FALSE(names.empty());
    for (const auto& n : names) EXPECT_GT(AudioClips::Get(n)->length(), 0) << n;
}

// ---------------------------------------------------------------------------

class AudioSourceTest : public test::RuntimeTest {
protected:
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. Audio
    // owns the backend from then on and rec only looks at its records.
    void SetUp() override {
        auto backend = std::make_unique<NullAudioBackend>();
        rec = backend.get();
        Audio::SetBackend(std::move(backend));
    }
    void TearDown() override { Audio::SetBackend(nullptr); }

    // The settings are made inside the build callback because playOnAwake has to be set before the
    // scene wakes up: with it, the source is already playing when this returns. The pointer is
    // borrowed from the scene.
    AudioSource* MakeSource(const char* name, AudioClipPtr clip, bool playOnAwake = false, bool loop = false) {
        AudioSource* s = nullptr;
        rt.BuildScene([&](Scene&) {
            s = GameObject::Create(name)->AddComponent<AudioSource>();
            s->clip = std::move(clip);
            s->playOnAwake = playOnAwake;
            s->loop = loop;
        });
        return s;
    }
    std::vector<Kind> Kinds() const {
        std::vector<Kind> k;
        for (const auto& r : rec->records()) k.push_back(r.kind);
        return k;
    }

    NullAudioBackend* rec = nullptr;
    AudioClipPtr cut = std::make_shared<AudioClip>("clipCut", 0.5f);
    AudioClipPtr water = std::make_shared<AudioClip>("soundWater", 2.0f);
};

// Steps of 0.125 s are exact in binary and add up without rounding: three give 0.375 s and the
// clip still plays, the fourth gives 0.5 s, its full length, and it is over.
TEST_F(AudioSourceTest, PlayRecordsAndPlaysForTheClipsLengthInRealTime) {
    AudioSource* s = MakeSource("Knife", cut);
    rt.StepFrame(0.125f);
    s->volume = 0.6f;
    s->Play();
    ASSERT_EQ(rec->records().size(), 1u);
    const AudioRecord& r = rec->records()[0];
    EXPECT_EQ(r.kind, Kind::Play);
    EXPECT_EQ(r.clip, "clipCut");
    EXPECT_EQ(r.source, "Knife");
    EXPECT_FLOAT_EQ(r.volume, 0.6f);
    EXPECT_FALSE(r.loop);
    rt.SetTimeScale(0);  // a paused game does not hold the sound
    rt.StepFrames(3, 0.125f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.375f);
    rt.StepFrame(0.125f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->records().size(), 1u);  // a sound that ends by itself is not stopped
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    AudioSource* s = MakeSource("Boiling", water, false, true);
    rt.StepFrame();
    s->Play();
    rt.StepSeconds(5);
    EXPECT_TRUE(s->isPlaying());
    // 5 s into a 2 s loop is two full passes and 1 s of the third. The tolerance leaves room for
    // frames that do not add up to exactly 5 s.
    EXPECT_NEAR(s->time(), std::fmod(5.0f, 2.0f), 0.02f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
    EXPECT_EQ(rec->records()[1].clip, "soundWater");
    s->Stop();  // stopping twice records nothing more
    EXPECT_EQ(rec->records().size(), 2u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlaying) {
    AudioSource* s = MakeSource("Hud", nullptr);
    rt.StepFrame();
    s->volume = 0.5f;
    // The scale multiplies the source's volume: 0.5 times 0.5 is recorded as 0.25, and the second
    // shot, without a scale, as 0.5.
    s->PlayOneShot(cut, 0.5f);
    rt.StepFrame(0.25f);
    s->PlayOneShot(cut);
    EXPECT_EQ(rec->CountPlays("clipCut"), 2);
    EXPECT_FLOAT_EQ(rec->records()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(rec->records()[1].volume, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    // Counted from the first shot, the clock now reaches 0.75 s. The first ended at 0.5 s and the
    // second, begun at 0.25 s, ends just now, so nothing is left.
    rt.StepFrame(0.5f);
    EXPECT_FALSE(s->isPlaying());
}

// The volume is compared with the last one sent after mute is applied. Unmuting therefore sends 1
// although volume itself did not change in that frame.
TEST_F(AudioSourceTest, VolumeAndMuteChangesReachPlayingSoundsAtTheFramesEnd) {
    AudioSource* s = MakeSource("Rain", water, false, true);
    rt.StepFrame();
    s->Play();
    // Set after Play, so the change travels as a Volume record of its own and not in the Play
    // record.
    s->volume = 0;
    rt.StepFrame();
    s->volume = 1;
    s->mute = true;
    rt.StepFrame();
    s->mute = false;
    rt.StepFrame();
    rt.StepFrame();  // no change: nothing sent
    std::vector<float> volumes;
    for (const auto& r : rec->records())
        if (r.kind == Kind::Volume) volumes.push_back(r.volume);
    EXPECT_EQ(volumes, (std::vector<float>{0, 1}));  // volume 1 but muted is still 0: nothing to send
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeLoopsWhileShownAndStopsOnHide) {
    AudioSource* s = MakeSource("Tap", water, true, true);
    EXPECT_TRUE(s->isPlaying());
    rt.StepSeconds(1);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    rt.StepSeconds(1);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothing) {
    AudioSource* s = MakeSource("Muted", cut);
    s->SetEnabled(false);
    s->Play();
    s->PlayOneShot(cut);
    EXPECT_TRUE(rt.LogContains("Can not play a disabled audio source"));
    EXPECT_TRUE(rec->records().empty());
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SourcesStartedTogetherStayInStepWhateverTheirVolumeOrMute) {
    std::vector<AudioSource*> band;
    rt.BuildScene([&](Scene&) {
        for (int i = 0; i < 10; ++i) {
            auto* s = GameObject::Create("Band" + std::to_string(i))->AddComponent<AudioSource>();
            s->clip = water;
            s->loop = true;
            s->playOnAwake = false;
            band.push_back(s);
        }
    });
    rt.StepFrames(3);
    for (auto* s : band) s->Play();
    for (const auto& r : rec->records()) EXPECT_EQ(r.time, rec->records()[0].time);
    rt.StepSeconds(1.3f);
    // Changed in mid-pass: silencing a source must not stop or restart it. At about 4.4 s all ten
    // should be some 0.4 s into their third pass, with the untouched band[0] as the measure.
    band[3]->mute = true;
    band[4]->volume = 0.2f;
    rt.StepSeconds(3.1f);
    for (auto* s : band) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), band[0]->time());
    }
}

// With passes of 2 s, the loop is turned off at 3 s. The sound plays on at 3.25 s and 3.75 s and
// ends at 4 s, where the second pass does. Measured from the start alone, it would have been over
// at once.
TEST_F(AudioSourceTest, TurningLoopOffLetsTheCurrentPassFinish) {
    AudioSource* s = MakeSource("Music", water, false, true);
    rt.StepFrame();
    s->Play();
    rt.StepSeconds(3.0f, 0.25f);  // 1 s into the second pass
    s->loop = false;
    rt.StepFrame(0.25f);
    EXPECT_TRUE(s->isPlaying());
    rt.StepSeconds(0.5f, 0.25f);
    EXPECT_TRUE(s->isPlaying());
    rt.StepSeconds(0.25f, 0.25f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Kinds().back(), Kind::Loop);
}

TEST_F(AudioSourceTest, PlayClipAtPointRecordsItsPosition) {
    rt.StepFrame();
    AudioSource::PlayClipAtPoint(cut, {1, 2, 0}, 2.0f);
    ASSERT_EQ(rec->records().size(), 1u);
    EXPECT_EQ(rec->records()[0].kind, Kind::PlayAtPoint);
    EXPECT_EQ(rec->records()[0].position, Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(rec->records()[0].volume, 1);  // clamped
}

TEST_F(AudioSourceTest, ACopyHasTheSettingsAndPlaysNothingOfTheOriginals) {
    AudioSource* s = MakeSource("Original", water, false, true);
    rt.StepFrame();
    s->Play();
    // Copied while the original plays: the clip is shared by pointer and the settings come along,
    // but the playing state does not.
    GameObject* copy = Instantiate(*s->gameObject());
    auto* c = copy->GetComponent<AudioSource>();
    EXPECT_EQ(c->clip, water);
    EXPECT_TRUE(c->loop);
    EXPECT_FALSE(c->isPlaying());
    Destroy(s->gameObject());
    rt.StepFrame();
    EXPECT_EQ(Kinds().back(), Kind::Stop);  // destroying a playing source stops it
}

}  // namespace
