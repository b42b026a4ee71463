// What the desktop really plays, recorded by SDL's disk audio driver in a
// headless run: a tap on a button that plays its click, with the sound
// setting on and off, and placeholders as long as the clip table says.
//
// The disk driver writes the mixed samples as it would play them, in real
// time, so the file's size when something happens is where it happened;
// the checks allow for the buffers in flight.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/DesktopHost.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "support/TestFiles.h"
#include "support/TestRuntime.h"

using namespace eng;
using Kind = DesktopHost::TestEvent::Kind;

namespace {

namespace fs = std::filesystem;

// What the mixer asks of the device: 16-bit stereo at 44.1 kHz, in
// buffers of 1024 frames.
constexpr int kRate = 44100;
constexpr std::size_t kFrameBytes = 4;
constexpr std::size_t kBufferBytes = 1024 * kFrameBytes;

// Sets an environment variable for the life of the object.
class EnvVar {
public:
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DesktopSound : public test::RuntimeTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        recording_ = folder_ / "out.raw";
        GameConfig::Data = DataConfig{};
    }
    void TearDown() override {
        host_.reset();
        driver_.reset();
        file_.reset();
        Screen::Reset();
        GameConfig::Data = DataConfig{};
    }

    // A headless host whose sound goes to the recording.
    void OpenHost() {
        driver_.emplace("SDL_AUDIODRIVER", "disk");
        file_.emplace("SDL_DISKAUDIOFILE", recording_);
        DesktopHostSettings s;
        s.width = 200;
        s.height = 400;
        s.headless = true;
        std::string error;
        host_ = DesktopHost::Open(s, error);
        ASSERT_TRUE(host_) << error;
        ASSERT_TRUE(host_->hasSound());
    }

    // The sound service with its clips from the table, and a button in the
    // middle of the window that plays the click, as the game's buttons do.
    void BuildButtonScene() {
        auto* service = GameObject::Create("Sound");
        sound_ = service->AddComponent<SoundManager>();
        auto* click = GameObject::Create("Click", service->transform())->AddComponent<AudioSource>();
        click->playOnAwake = false;
        sound_->soundClickButton = click;
        sound_->UseClipTable();

        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        Canvas* canvas = canvasObject->AddComponent<Canvas>();
        canvas->Refresh();
        RectTransform* box = RectTransform::Create("Button", canvas->rectTransform());
        box->SetSizeDelta({100, 100});  // window 50..150 by 150..250
        box->gameObject()->AddComponent<Image>();
        box->gameObject()->AddComponent<Button>()->onClick.AddListener([] {
            if (SoundManager::Instance) SoundManager::Instance->PlayClickButton();
        });
    }

    void Post(Kind kind, float x, float y) {
        DesktopHost::TestEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        host_->PostForTest(e);
    }
    // One frame as the program runs it, then a little real time for the
    // device to play.
    void Frame() {
        host_->PumpEvents();
        rt.StepFrame();
        host_->Draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    void FramesFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) Frame();
    }
    std::size_t RecordedBytes() const {
        std::error_code ec;
        const auto n = fs::file_size(recording_, ec);
        return ec ? 0 : static_cast<std::size_t>(n);
    }
    // Closes the device (which finishes the file) and reads the samples.
    std::vector<int16_t> Recording() {
        host_.reset();
        std::ifstream in(recording_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    struct Tap {
        std::size_t before = 0, after = 0;  // recorded bytes around the frame of the tap
    };
    // Presses and releases the button; the click is asked for in the frame
    // of the release.
    Tap TapButton() {
        Post(Kind::MouseDown, 100, 200);
        Frame();
        Post(Kind::MouseUp, 100, 200);
        Tap t;
        t.before = RecordedBytes();
        host_->PumpEvents();
        rt.StepFrame();
        host_->Draw();
        t.after = RecordedBytes();
        return t;
    }

    // A run as a player makes it: the button scene shown for a moment, a
    // tap, a moment more; the recording and where the tap fell in it.
    struct TapRun {
        Tap tap;
        std::vector<int16_t> samples;
    };
    TapRun RunWithATap() {
        TapRun run;
        OpenHost();
        if (!host_) return run;
        BuildButtonScene();
        FramesFor(std::chrono::milliseconds(200));
        run.tap = TapButton();
        FramesFor(std::chrono::milliseconds(300));
        run.samples = Recording();
        return run;
    }

    static bool Silent(const std::vector<int16_t>& s, std::size_t fromByte, std::size_t toByte) {
        for (std::size_t i = fromByte / 2; i < std::min(s.size(), toByte / 2); ++i)
            if (s[i] != 0) return false;
        return true;
    }

    test::TempFolder folder_;
    std::string recording_;
    std::optional<EnvVar> driver_, file_;
    std::unique_ptr<DesktopHost> host_;
    SoundManager* sound_ = nullptr;
};

TEST_F(DesktopSound, ATapOnAButtonIsHeardRightAfterItAndNotBefore) {
    const auto [tap, s] = RunWithATap();
    ASSERT_GE(tap.before, 2 * kBufferBytes) << "the device recorded nothing before the tap";
    ASSERT_GE(s.size() * 2, tap.after + kRate * kFrameBytes / 4);
    EXPECT_TRUE(Silent(s, 0, tap.before));
    // The click starts with the next buffer the mixer fills after the frame
    // of the tap; one more may be in flight on its way to the file.
    const AudioClipPtr click = AudioClips::Get("button_click");
    ASSERT_TRUE(click);
    const auto clickBytes = static_cast<std::size_t>(click->length() * kRate) * kFrameBytes;
    EXPECT_FALSE(Silent(s, tap.before, tap.after + 2 * kBufferBytes + clickBytes));
    // And it is over within its length.
    EXPECT_TRUE(Silent(s, tap.after + 2 * kBufferBytes + clickBytes, s.size() * 2));
}

TEST_F(DesktopSound, WithTheSoundSettingOffATapIsSilent) {
    GameConfig::Data.VolumeSound = false;
    const auto [tap, s] = RunWithATap();
    ASSERT_GE(s.size() * 2, tap.after + kRate * kFrameBytes / 4) << "the device recorded too little";
    EXPECT_TRUE(Silent(s, 0, s.size() * 2));
}

// The settings act on what is heard, not only on what is asked: the music
// switch and a muted source silence sounds that already play.
TEST_F(DesktopSound, TheMusicSwitchAndMuteSilenceWhatAlreadyPlays) {
    const struct {
        const char* name;
        std::function<void(SoundManager&)> silence;
    } cases[] = {
        {"music switch", [](SoundManager& s) { s.OnMusic(false); }},
        {"mute", [](SoundManager& s) { s.sourceMusic->mute = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenHost();
        auto* service = GameObject::Create("Sound");
        sound_ = service->AddComponent<SoundManager>();
        sound_->sourceMusic = GameObject::Create("Music", service->transform())->AddComponent<AudioSource>();
        sound_->UseClipTable();
        ASSERT_TRUE(sound_->sourceMusic->isPlaying());
        FramesFor(std::chrono::milliseconds(200));
        const std::size_t before = RecordedBytes();
        c.silence(*sound_);
        Frame();  // the change reaches the device at the frame's end
        const std::size_t after = RecordedBytes();
        FramesFor(std::chrono::milliseconds(200));
        const std::vector<int16_t> s = Recording();
        ASSERT_GE(s.size() * 2, after + 4 * kBufferBytes);
        EXPECT_FALSE(Silent(s, 0, before));
        EXPECT_TRUE(Silent(s, after + 2 * kBufferBytes, s.size() * 2));
        eng::Destroy(service);
        rt.StepFrame();
        ::unlink(recording_.c_str());
    }
}

// Two sources at half volume started in one frame sound exactly like one at
// full volume: they start on the same sample, and their volumes are heard.
TEST_F(DesktopSound, SourcesStartedInOneFrameStayInStep) {
    OpenHost();
    const AudioClipPtr clip = AudioClips::Get("soft_chime");
    ASSERT_TRUE(clip);
    auto source = [](const char* name, float volume) {
        AudioSource* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->volume = volume;
        return s;
    };
    AudioSource* left = source("Left", 0.5f);
    AudioSource* right = source("Right", 0.5f);
    AudioSource* whole = source("Whole", 1);
    const auto wait = std::chrono::milliseconds(static_cast<int>(clip->length() * 1000) + 100);
    left->PlayOneShot(clip);
    right->PlayOneShot(clip);
    Frame();
    FramesFor(wait);
    const std::size_t between = RecordedBytes();
    whole->PlayOneShot(clip);
    Frame();
    FramesFor(wait);
    const std::vector<int16_t> s = Recording();

    auto firstSound = [&](std::size_t from) {
        while (from < s.size() && s[from] == 0) ++from;
        return from;
    };
    const std::size_t pair = firstSound(0), single = firstSound(between / 2);
    const auto span = static_cast<std::size_t>(clip->length() * kRate) * 2;  // samples of both channels
    ASSERT_LT(pair, between / 2);
    ASSERT_LE(single + span + 256, s.size());
    // The quietest first samples may round to nothing at half volume: find
    // the best match within a few frames.
    int best = 1 << 16;
    for (std::size_t shift = 0; shift <= 128; shift += 2) {
        int worst = 0;
        for (std::size_t i = 0; i < span && worst < best; ++i)
            worst = std::max(worst, std::abs(s[pair + i] - s[single - std::min(single, std::size_t(64)) + shift + i]));
        best = std::min(best, worst);
    }
    EXPECT_LE(best, 3);
}

// The span from the first to the last sound of one clip played alone.
TEST_F(DesktopSound, PlaceholdersLastAsLongAsTheTableSays) {
    OpenHost();
    const char* clips[] = {"put_object", "knife_slice"};
    AudioSource* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    for (const char* name : clips) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = AudioClips::Get(name);
        ASSERT_TRUE(clip);
        ASSERT_TRUE(clip->isPlaceholder());
        const std::size_t start = RecordedBytes();
        source->PlayOneShot(clip);
        Frame();
        FramesFor(std::chrono::milliseconds(static_cast<int>(clip->length() * 1000) + 100));
        const std::size_t end = RecordedBytes();
        // Read what is on disk so far: the file is complete up to `end`
        // within the buffers in flight, which are silent by now.
        std::ifstream in(recording_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GE(bytes.size(), end);
        std::size_t first = 0, last = 0;
        bool heard = false;
        for (std::size_t b = start & ~std::size_t(1); b + 1 < end; b += 2) {
            int16_t v;
            std::memcpy(&v, bytes.data() + b, 2);
            if (v == 0) continue;
            if (!heard) first = b;
            heard = true;
            last = b;
        }
        ASSERT_TRUE(heard);
        const double seconds = static_cast<double>(last - first) / (kFrameBytes * kRate);
        EXPECT_NEAR(seconds, clip->length(), 1024.0 / kRate);
    }
}

}  // namespace

// The music-mix stems are recordings (files beside the clip table), each
// heard when played on its own.
TEST_F(DesktopSound, TheBandStemsPlayTheirRecordings) {
    OpenHost();
    const char* stems[] = {"stem_music_mic_1", "stem_music_mic_2", "stem_music_drum",   "stem_music_guitar",    "stem_music_bass",
                           "stem_music_cymbals", "stem_music_violin", "stem_music_saxophone", "stem_music_mic_3", "stem_music_mic_4"};
    AudioSource* source = GameObject::Create("Stem")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    for (const char* name : stems) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = AudioClips::Get(name);
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->isPlaceholder());
        const std::size_t start = RecordedBytes();
        source->clip = clip;
        source->Play();
        Frame();
        FramesFor(std::chrono::milliseconds(400));
        source->Stop();
        Frame();
        const std::size_t end = RecordedBytes();
        std::ifstream in(recording_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GE(bytes.size(), end);
        int loudest = 0;
        for (std::size_t b = start & ~std::size_t(1); b + 1 < end; b += 2) {
            int16_t v;
            std::memcpy(&v, bytes.data() + b, 2);
            loudest = std::max(loudest, std::abs(static_cast<int>(v)));
        }
        EXPECT_GT(loudest, 1000) << "heard";
    }
}
