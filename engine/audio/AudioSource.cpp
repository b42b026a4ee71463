/*
 * Plays clips through the installed backend while deciding from the audio clock alone what is
 * still sounding; the backend is never asked. Each source has one main voice, replaced by Play,
 * and a list of overlapping one-shots. Starting a voice puts the source in a shared list, and a
 * hook in the frame's commit phase walks that list, sending changed settings and dropping sources
 * that have gone quiet. Enabling, disabling and destroying a source feed into the same start, stop
 * and untrack steps.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Sources with something sounding, for the end-of-frame sync.
std::vector<AudioSource*>& Tracked() {
    static std::vector<AudioSource*> sources;
    return sources;
}

// Ids start at 1, because Sounding reads id 0 as an empty voice.
uint64_t NextVoice() {
    static uint64_t next = 0;
    return ++next;
}

// Slot in the high half, generation in the low half: slot 2, generation 3 gives 0x200000003.
uint64_t SourceKey(const Object& o) { return (uint64_t(o.id().slot) << 32) | o.id().generation; }

void EnsureSyncHook() {
    // The static's initializer runs once, so the hook is registered a single time however many
    // sources are tracked.
    static const bool hooked = [] {
        FrameHooks::Add(FramePhase::Commit, HookOrder::AudioSync, [](float) { AudioSource::SyncAll(); });
        return true;
    }();
    (void)hooked;
}

// Anything not finite becomes silence, positive infinity included.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

// Voices and the tracked flag are left at their defaults. A copied flag would claim a place in the
// list that the copy does not have, and copied voice ids would let it stop the original's sounds.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), loop(o.loop), playOnAwake(o.playOnAwake), volume(o.volume), mute(o.mute) {}

// The list holds raw pointers, so a source must leave it before it dies or SyncAll would call into
// freed memory.
AudioSource::~AudioSource() { Track(false); }

void AudioSource::Track(bool on) {
    auto& list = Tracked();
    if (on && !tracked_) {
        EnsureSyncHook();
        list.push_back(this);
    } else if (!on && tracked_) {
        std::erase(list, this);
    }
    tracked_ = on;
}

// A clip of 0.5 s started at 10 sounds at 10.4 but no longer at 10.5. A looping clip of zero
// length never sounds, which also keeps the fmod calls in time() and Sync from dividing by zero.
bool AudioSource::Sounding(const Voice& v, double now) const {
    if (!v.id || !v.clip) return false;
    return v.loop ? v.clip->length() > 0 : now - v.start < static_cast<double>(v.clip->length());
}

// Each factor is clamped by itself, so a scale of 2 cannot lift a volume of 0.5 above 0.5.
float AudioSource::Effective(const Voice& v) const { return mute ? 0.0f : Clamp01(volume) * Clamp01(v.scale); }

void AudioSource::StartVoice(Voice& v, const AudioClipPtr& c, float scale, bool oneShot) {
    v = Voice{};
    v.id = NextVoice();
    v.clip = c;
    v.start = Audio::Now();
    v.scale = scale;
    v.loop = oneShot ? false : loop;
    v.oneShot = oneShot;
    // Remembered so that Sync sends a volume only when it differs from the last one the backend
    // was given.
    v.sentVolume = Effective(v);
    AudioPlayRequest r;
    r.voice = v.id;
    r.source = SourceKey(*this);
    r.sourceName = gameObject() ? gameObject()->name : std::string();
    r.clip = c;
    r.volume = v.sentVolume;
    r.loop = v.loop;
    r.oneShot = oneShot;
    r.startTime = v.start;
    Audio::Backend().Play(r);
    Track(true);
}

void AudioSource::StopVoice(Voice& v, double now) {
    // A voice that has run out by the clock is only cleared; the backend gets no Stop for it.
    if (Sounding(v, now)) Audio::Backend().Stop(v.id);
    v = Voice{};
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("Can not ") + what + " a disabled audio source");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    // Comes before the clip check, so Play with no clip set still ends the previous sound.
    StopVoice(main_, Audio::Now());
    if (clip) StartVoice(main_, clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !CanPlay("play a one-shot on")) return;
    const double now = Audio::Now();
    // Finished shots are dropped here as well as in Sync, so they do not pile up between syncs.
    std::erase_if(shots_, [&](const Voice& v) { return !Sounding(v, now); });
    StartVoice(shots_.emplace_back(), oneShot, volumeScale, true);
}

void AudioSource::Stop() {
    const double now = Audio::Now();
    StopVoice(main_, now);
    for (auto& v : shots_) StopVoice(v, now);
    shots_.clear();
    Track(false);
}

bool AudioSource::isPlaying() const {
    const double now = Audio::Now();
    if (Sounding(main_, now)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [&](const Voice& v) { return Sounding(v, now); });
}

float AudioSource::time() const {
    const double now = Audio::Now();
    if (!Sounding(main_, now)) return 0;
    const double t = now - main_.start;
    const double len = main_.clip->length();
    // Looping a 2 s clip for 5 s gives 1, the position within the current pass.
    return static_cast<float>(main_.loop ? std::fmod(t, len) : t);
}

// The voice belongs to no source and is not tracked, so its volume is fixed at the start and no
// later call here can stop it.
void AudioSource::PlayClipAtPoint(const AudioClipPtr& c, const Vector3& position, float vol) {
    if (!c) return;
    AudioPlayRequest r;
    r.voice = NextVoice();
    r.sourceName = "One shot audio";
    r.clip = c;
    r.volume = Clamp01(vol);
    r.oneShot = true;
    r.positional = true;
    r.position = position;
    r.startTime = Audio::Now();
    Audio::Backend().Play(r);
}

void AudioSource::OnEnable() {
    // Enabling is itself what makes the source playable, so no check here.
    if (playOnAwake && clip) {
        StopVoice(main_, Audio::Now());
        StartVoice(main_, clip, 1, false);
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Sync(double now) {
    auto sync = [&](Voice& v) {
        if (!Sounding(v, now)) return;
        if (!v.oneShot && v.loop != loop) {
            // Keep the playhead where it is: a clip that stops looping plays
            // out its current pass.
            if (!loop) {
                const double len = v.clip->length();
                // Moves the start to that of the current pass: with a 2 s clip started at 0 and
                // now at 5, the start becomes 4 and the clip ends at 6. With the old start, 5 s
                // elapsed would count as already finished.
                v.start = now - std::fmod(now - v.start, len);
            }
            v.loop = loop;
            Audio::Backend().SetLoop(v.id, loop);
        }
        const float eff = Effective(v);
        if (eff != v.sentVolume) {
            v.sentVolume = eff;
            Audio::Backend().SetVolume(v.id, eff);
        }
    };
    sync(main_);
    for (auto& v : shots_) sync(v);
    std::erase_if(shots_, [&](const Voice& v) { return !Sounding(v, now); });
    // Clearing the main voice releases its clip. The source leaves the list until StartVoice
    // tracks it again.
    if (!Sounding(main_, now) && shots_.empty()) {
        main_ = Voice{};
        Track(false);
    }
}

void AudioSource::SyncAll() {
    // One time is read for all sources, so they are judged at the same instant.
    const double now = Audio::Now();
    // Sync may untrack a source: walk a copy.
    const std::vector<AudioSource*> sources = Tracked();
    for (AudioSource* s : sources) s->Sync(now);
}

}  // namespace eng
