#pragma once
// The headless backend: plays nothing and records every call, for tests.
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

struct AudioRecord {
    enum class Kind { Play, OneShot, PlayAtPoint, Stop, Volume, Loop };
    Kind kind = Kind::Play;
    double time = 0;  // audio clock when the call was made
    uint64_t voice = 0;
    std::string clip;    // empty for Stop, Volume and Loop
    std::string source;  // the source's object name
    float volume = 0;
    bool loop = false;
    Vector3 position;
};

class NullAudioBackend final : public AudioBackend {
public:
    void Play(const AudioPlayRequest& r) override;
    void Stop(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetLoop(uint64_t voice, bool loop) override;

    const std::vector<AudioRecord>& records() const { return records_; }
    void Clear() { records_.clear(); }
    // Plays (of any kind) of the named clip.
    int CountPlays(std::string_view clip) const;

    // The installed backend when it is the null one, else null.
    static NullAudioBackend* Installed();

private:
    struct VoiceInfo {
        uint64_t voice;
        std::string clip, source;
    };
    const VoiceInfo* Find(uint64_t voice) const;
    AudioRecord About(AudioRecord::Kind kind, uint64_t voice) const;
    std::vector<AudioRecord> records_;
    std::vector<VoiceInfo> voices_;
};

}  // namespace eng
