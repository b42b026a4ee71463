#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kChannels = 32;

// Placeholders are made at this rate and converted by the mixer to the
// device's; they are plain tones and noise, so more would only cost time.
constexpr int kPlaceholderRate = 22050;

int MixVolume(float v) { return std::clamp(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

// A mono 16-bit WAV image of `samples`, which the mixer reads like a file
// and converts to the device's format.
std::vector<uint8_t> WavImage(const std::vector<int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (int16_t v : samples) put(static_cast<uint16_t>(v), 2);
    return out;
}

// The mixer converts a sound to the device's format in a buffer sized for
// the largest step of the conversion (several times the result, for a mono
// 22 kHz sound on a stereo 44.1 kHz device) and keeps all of it; the sound
// needs only its own length.
Mix_Chunk* FitToSound(Mix_Chunk* chunk) {
    if (!chunk || !chunk->allocated || !chunk->abuf || chunk->alen == 0) return chunk;
    if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(fitted);
    return chunk;
}

// The mixer's device: SDL_mixer keeps its id to itself, and it is the one
// open output device of the program.
SDL_AudioDeviceID FindMixerDevice() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    Mix_AllocateChannels(kChannels);
    backend->channelOwner_.assign(kChannels, 0);
    backend->device_ = FindMixerDevice();
    // Every clip of the table without a recording gets its sound now, so
    // no play has to wait for one.
    for (const std::string& name : AudioClips::Names())
        if (AudioClipPtr clip = AudioClips::Get(name); clip && clip->isPlaceholder()) backend->PlaceholderFor(*clip);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [key, chunk] : placeholders_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    // The file is closed here whatever the decoder makes of it: SDL_mixer
    // leaves it open when it cannot read the sound.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        chunk = FitToSound(Mix_LoadWAV_RW(file, 0));
        SDL_RWclose(file);
    }
    if (!chunk) Log::Warning("Audio: cannot read " + path + " (" + Mix_GetError() + "); it stays silent");
    chunks_.emplace(path, chunk);
    return chunk;
}

Mix_Chunk* SdlAudioBackend::PlaceholderFor(const AudioClip& clip) {
    const auto key = std::make_pair(clip.name(), clip.length());
    auto it = placeholders_.find(key);
    if (it != placeholders_.end()) return it->second;
    const std::vector<int16_t> samples = clip.GeneratePlaceholder(kPlaceholderRate);
    Mix_Chunk* chunk = nullptr;
    if (!samples.empty()) {
        const std::vector<uint8_t> wav = WavImage(samples, kPlaceholderRate);
        if (SDL_RWops* mem = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()))) {
            chunk = FitToSound(Mix_LoadWAV_RW(mem, 0));
            SDL_RWclose(mem);
        }
        if (!chunk) Log::Warning("Audio: cannot make the sound of " + clip.name() + " (" + Mix_GetError() + "); it stays silent");
    }
    placeholders_.emplace(key, chunk);
    return chunk;
}

void SdlAudioBackend::Play(const AudioPlayRequest& r) {
    if (!r.clip) return;
    Mix_Chunk* chunk = r.clip->isPlaceholder() ? PlaceholderFor(*r.clip) : ChunkFor(r.clip->filePath());
    if (!chunk) return;
    Voice v;
    v.chunk = chunk;
    v.volume = r.volume;
    v.loop = r.loop;
    v.startTime = r.startTime;
    v.length = r.clip->length();
    voices_[r.voice] = v;
}

bool SdlAudioBackend::Owns(uint64_t id, const Voice& v) const {
    return v.channel >= 0 && static_cast<size_t>(v.channel) < channelOwner_.size() &&
           channelOwner_[static_cast<size_t>(v.channel)] == id;
}

void SdlAudioBackend::Stop(uint64_t voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Owns(voice, it->second)) {
        Mix_HaltChannel(it->second.channel);
        channelOwner_[static_cast<size_t>(it->second.channel)] = 0;
    }
    voices_.erase(it);
}

void SdlAudioBackend::SetVolume(uint64_t voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (Owns(voice, it->second)) Mix_Volume(it->second.channel, MixVolume(volume));
}

void SdlAudioBackend::SetLoop(uint64_t voice, bool loop) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    v.loop = loop;
    if (!loop && v.loopsNow && Owns(voice, v) && v.length > 0) {
        // The pass under way plays to its end, then the sound stops.
        const double elapsed = std::max(0.0, Audio::Now() - v.startTime);
        const double left = v.length - std::fmod(elapsed, static_cast<double>(v.length));
        Mix_ExpireChannel(v.channel, std::max(1, static_cast<int>(std::lround(left * 1000))));
        v.loopsNow = false;
    }
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool SdlAudioBackend::Start(uint64_t id, Voice& v) {
    const int ch = Mix_PlayChannel(-1, v.chunk, v.loop ? -1 : 0);
    if (ch < 0) {
        if (!warnedBusy_) Log::Warning("Audio: every mixer channel is busy; a sound was skipped");
        warnedBusy_ = true;
        return false;
    }
    Mix_Volume(ch, MixVolume(v.volume));
    if (static_cast<size_t>(ch) >= channelOwner_.size()) channelOwner_.resize(static_cast<size_t>(ch) + 1, 0);
    channelOwner_[static_cast<size_t>(ch)] = id;
    v.channel = ch;
    v.loopsNow = v.loop;
    return true;
}

void SdlAudioBackend::Update() {
    // Ended voices: forget them, or play them again when they were set to
    // loop after they had started.
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.channel >= 0 && (!Owns(it->first, v) || !Mix_Playing(v.channel))) {
            if (Owns(it->first, v)) channelOwner_[static_cast<size_t>(v.channel)] = 0;
            if (v.loop) {
                v.channel = -1;
                v.startTime = Audio::Now();
            } else {
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
    // Everything asked for since the last update starts together: the
    // device is held while the channels start, so the mixer cannot fill a
    // buffer in between and they begin on the same sample.
    if (device_) SDL_LockAudioDevice(device_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.channel < 0 && !Start(it->first, it->second)) {
            it = voices_.erase(it);
            continue;
        }
        ++it;
    }
    if (device_) SDL_UnlockAudioDevice(device_);
}

}  // namespace eng
