#pragma once
// Where sounds go. The engine decides what plays and when, and keeps the
// playback clock itself (so headless runs are deterministic); a backend
// only turns the requests into sound. Headless, the null backend records
// them for tests; on the desktop the SDL backend mixes them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"

namespace eng {

struct AudioPlayRequest {
    uint64_t voice = 0;      // names this playing for later calls
    uint64_t source = 0;     // the source's object slot and generation, 0 for PlayClipAtPoint
    std::string sourceName;  // the source's object name ("One shot audio" for PlayClipAtPoint)
    AudioClipPtr clip;
    float volume = 1;        // effective volume: source volume x one-shot scale, 0 when muted
    bool loop = false;
    bool oneShot = false;
    bool positional = false;
    Vector3 position;
    // On the audio clock (unscaled seconds). Voices with the same start time
    // begin on the same sample, so sources started in one frame stay in step.
    double startTime = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioPlayRequest& request) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    virtual void SetLoop(uint64_t voice, bool loop) = 0;
};

// The engine's audio output. A null backend until another is installed.
namespace Audio {
AudioBackend& Backend();
// Installs a backend (null restores the null one). Voices already playing
// are not moved to it.
void SetBackend(std::unique_ptr<AudioBackend> backend);
// The audio clock: unscaled seconds since the runtime started.
double Now();
}  // namespace Audio

}  // namespace eng
