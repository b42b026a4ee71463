#pragma once
// Sound on the desktop through SDL2_mixer. Clips play their file under
// assets/audio/ where one exists; a clip without a file plays its
// placeholder sound (PlaceholderSound), made once: for the clips of the
// table when the device opens, for clips made in code at their first play.
// A file that cannot be read is silent (one console line), its length still
// driving the game's timings. Plays asked for during a frame start together
// at the end of it (Update), on the same sample, so sources started in one
// frame stay in step.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the audio device; null (and the reason in `error`) without one.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    void Play(const AudioPlayRequest& request) override;
    void Stop(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetLoop(uint64_t voice, bool loop) override;

    // Once a frame: starts the frame's plays, restarts voices that were set
    // to loop after they started, forgets voices that ended.
    void Update();

    // Holds every sound while the application is in the background, and
    // lets them go on when it returns.
    void SetPaused(bool paused);

    // Voices that are waiting to start or playing.
    std::size_t voiceCount() const { return voices_.size(); }

private:
    SdlAudioBackend() = default;
    struct Voice {
        Mix_Chunk* chunk = nullptr;
        int channel = -1;  // -1: not started yet
        float volume = 1;
        bool loop = false;
        bool loopsNow = false;  // the channel itself repeats
        double startTime = 0;
        float length = 0;
    };
    Mix_Chunk* ChunkFor(const std::string& path);
    Mix_Chunk* PlaceholderFor(const AudioClip& clip);
    bool Start(uint64_t id, Voice& v);
    bool Owns(uint64_t id, const Voice& v) const;

    std::map<uint64_t, Voice> voices_;
    std::vector<uint64_t> channelOwner_;  // voice per mixer channel
    std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be read
    std::map<std::pair<std::string, float>, Mix_Chunk*> placeholders_;  // by clip name and length
    uint32_t device_ = 0;  // the mixer's output device, 0 when unknown
    bool warnedBusy_ = false;
};

}  // namespace eng
