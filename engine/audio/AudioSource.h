#pragma once
// A sound player on an object. `clip`, `loop`, `volume` (0..1) and `mute`
// are plain fields; changes reach sounds already playing at the end of the
// frame. Playback time is the audio clock's (unscaled), so a sound runs on
// while the game is paused by a time scale of 0, and sources started in the
// same frame are at the same point of their clips for as long as they play.
//
// With playOnAwake the clip plays each time the source is enabled on an
// active object; disabling the source or deactivating its object stops it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioSource() = default;
    // Copies the settings; the copy plays nothing until asked.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = true;
    float volume = 1;
    bool mute = false;

    // Plays `clip` from its start, replacing what Play started before. A
    // disabled source (or one on an inactive object) plays nothing and
    // writes a console line.
    void Play();
    // Plays a clip once over whatever plays, at volume x volumeScale.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    // Stops everything this source plays, one-shots included.
    void Stop();
    // Something of this source is sounding (a looping clip until stopped).
    bool isPlaying() const;
    // Seconds into the clip Play started (0 when it is not playing).
    float time() const;

    // Plays a clip once at a world position, on no source.
    static void PlayClipAtPoint(const AudioClipPtr& clip, const Vector3& position, float volume = 1);

    void OnEnable() override;
    void OnDisable() override;

    // Sends changed volumes, mutes and loop flags of sounding voices to the
    // backend; the frame does it once, at its end.
    static void SyncAll();

private:
    struct Voice {
        uint64_t id = 0;
        AudioClipPtr clip;
        double start = 0;
        float scale = 1;
        float sentVolume = 0;
        bool loop = false;
        bool oneShot = false;
    };
    bool Sounding(const Voice& v, double now) const;
    float Effective(const Voice& v) const;
    void StartVoice(Voice& v, const AudioClipPtr& c, float scale, bool oneShot);
    void StopVoice(Voice& v, double now);
    void Sync(double now);
    bool CanPlay(const char* what) const;
    void Track(bool on);

    Voice main_;
    std::vector<Voice> shots_;
    bool tracked_ = false;
};

}  // namespace eng
