// Sound through SDL2_mixer (on SDL's silent audio driver): clips with a
// file play it, clips without one play their placeholder, plays of one
// frame start together, stops and unreadable files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/core/Log.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

namespace fs = std::filesystem;

// WAV numbers are little-endian and the bytes go out in memory order, so this relies on a
// little-endian machine.
void Put32(std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }

// A mono 16-bit WAV file of a soft tone.
void WriteWav(const std::string& path, float seconds) {
    // Two seconds give 44100 samples, which is 88200 bytes of sound at two bytes each.
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers and then the samples.
    Put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format fields have a fixed order: chunk size, PCM, one channel, sample rate, bytes a
    // second, bytes a frame, bits a sample.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, samples * 2);
    // The value passes through int16_t because converting a negative floating-point number
    // straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < samples; ++i) Put16(out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
}

class DesktopAudio : public test::RuntimeTest {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, and folder_ is set
        // only after it succeeded.
        std::string pattern = (fs::temp_directory_path() / "veltra-audio-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::string error;
        audio_ = SdlAudioBackend::Open(error);
        ASSERT_TRUE(audio_) << error;
    }
    void TearDown() override {
        // The backend goes before the folder, since voices may still be using the files. The
        // error_code form keeps a failed clean-up from throwing.
        audio_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // The test chooses the voice number, and Stop later names the play by that same number.
    AudioPlayRequest Request(uint64_t voice, AudioClipPtr clip, bool loop = false) {
        AudioPlayRequest r;
        r.voice = voice;
        r.clip = std::move(clip);
        r.loop = loop;
        return r;
    }
    AudioClipPtr ClipWithFile(const std::string& name, float seconds = 2) {
        // One length serves both the file and the clip, so the two agree.
        const std::string path = folder_ + "/" + name + ".wav";
        WriteWav(path, seconds);
        return std::make_shared<AudioClip>(name, seconds, path);
    }

    std::string folder_;
    std::unique_ptr<SdlAudioBackend> audio_;
};

TEST_F(DesktopAudio, ClipWithAFilePlaysUntilStopped) {
    audio_->Play(Request(1, ClipWithFile("click")));
    audio_->Update();
    EXPECT_EQ(audio_->voiceCount(), 1u);
    audio_->Stop(1);
    EXPECT_EQ(audio_->voiceCount(), 0u);
    // A further Update must not bring the stopped voice back.
    audio_->Update();
    EXPECT_EQ(audio_->voiceCount(), 0u);
}

TEST_F(DesktopAudio, ClipWithoutAFilePlaysItsPlaceholderUntilItEnds) {
    audio_->Play(Request(1, std::make_shared<AudioClip>("made_in_code", 0.05f)));
    audio_->Update();
    EXPECT_EQ(audio_->voiceCount(), 1u);
    // The dummy driver consumes sound in real time.
    for (int i = 0; i < 100 && audio_->voiceCount() > 0; ++i) {
        // At most 100 rounds of 10 ms give a 0.05 s sound about a second to end, and the loop
        // leaves as soon as the voice is gone.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio_->Update();
    }
    EXPECT_EQ(audio_->voiceCount(), 0u);
}

TEST_F(DesktopAudio, AClipOfNoLengthPlaysNothing) {
    audio_->Play(Request(1, std::make_shared<AudioClip>("empty", 0.0f)));
    audio_->Update();
    EXPECT_EQ(audio_->voiceCount(), 0u);
    // No length is an ordinary silent case, so nothing about the clip is logged.
    EXPECT_FALSE(rt.LogContains("empty"));
}

TEST_F(DesktopAudio, UnreadableFileIsSilentAndSaidOnce) {
    const std::string path = folder_ + "/broken.wav";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is played.
    std::ofstream(path) << "not a sound";
    auto clip = std::make_shared<AudioClip>("broken", 1.0f, path);
    // Two voices share one clip, which shows that the message comes once for the file and not once
    // a play.
    audio_->Play(Request(1, clip));
    audio_->Play(Request(2, clip));
    audio_->Update();
    EXPECT_EQ(audio_->voiceCount(), 0u);
    int lines = 0;
    for (const LogLine& l : rt.LogLines()) lines += l.text.find("broken.wav") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(DesktopAudio, PlaysOfOneFrameStartTogetherAtItsEnd) {
    auto clip = ClipWithFile("music", 5);
    audio_->Play(Request(1, clip, true));
    audio_->Play(Request(2, clip, true));
    audio_->Play(Request(3, clip));
    // Voices count as soon as they are asked for, before Update starts them.
    EXPECT_EQ(audio_->voiceCount(), 3u);
    // Stopped before the frame ended: it never starts.
    audio_->Stop(3);
    audio_->Update();
    EXPECT_EQ(audio_->voiceCount(), 2u);
    audio_->Stop(1);
    audio_->Stop(2);
    EXPECT_EQ(audio_->voiceCount(), 0u);
}

TEST_F(DesktopAudio, CallsForUnknownVoicesDoNothing) {
    audio_->Stop(42);
    audio_->SetVolume(42, 0.5f);
    audio_->SetLoop(42, true);
    audio_->Update();
    EXPECT_EQ(audio_->voiceCount(), 0u);
}

TEST_F(DesktopAudio, MoreVoicesThanChannelsAreSkippedWithOneLine) {
    auto clip = ClipWithFile("long", 5);
    // The clip is long enough that no voice ends and frees its channel meanwhile: of 40 plays 32
    // stay and 8 are skipped.
    for (uint64_t v = 1; v <= 40; ++v) audio_->Play(Request(v, clip));
    audio_->Update();
    EXPECT_EQ(audio_->voiceCount(), 32u);
    EXPECT_TRUE(rt.LogContains("every mixer channel is busy"));
}

}  // namespace
