/*
 * Appends a record for each request instead of making sound. Later calls carry only a voice id, so
 * Play also notes the voice's clip and source names in a second, bounded list, from which About
 * fills in the records for stops, volume and loop changes. Stopping a voice removes it from that
 * list but leaves its records.
 */
#include "engine/audio/NullAudioBackend.h"


namespace eng {

namespace {
// Voices remembered for naming Stop and Volume records; plays that ended by
// themselves are never stopped, so only the latest ones are kept.
constexpr std::size_t kRememberedVoices = 1024;
}  // namespace

// Null when the installed backend is of another type.
NullAudioBackend* NullAudioBackend::Installed() { return dynamic_cast<NullAudioBackend*>(&Audio::Backend()); }

const NullAudioBackend::VoiceInfo* NullAudioBackend::Find(uint64_t voice) const {
    for (const auto& v : voices_)
        if (v.voice == voice) return &v;
    return nullptr;
}

void NullAudioBackend::Play(const AudioPlayRequest& r) {
    AudioRecord rec;
    // Positional is tested first, because a sound played at a point is marked as a one-shot too.
    rec.kind = r.positional ? AudioRecord::Kind::PlayAtPoint
                            : (r.oneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play);
    rec.time = r.startTime;
    rec.voice = r.voice;
    rec.clip = r.clip ? r.clip->name() : std::string();
    rec.source = r.sourceName;
    rec.volume = r.volume;
    rec.loop = r.loop;
    rec.position = r.position;
    // The oldest entry goes first; a later call for that voice is still recorded, but with empty
    // names.
    if (voices_.size() >= kRememberedVoices) voices_.erase(voices_.begin());
    // Must precede the move of rec below, since it copies the names out of it.
    voices_.push_back({r.voice, rec.clip, rec.source});
    records_.push_back(std::move(rec));
}

AudioRecord NullAudioBackend::About(AudioRecord::Kind kind, uint64_t voice) const {
    AudioRecord rec;
    rec.kind = kind;
    // These requests carry no time, so the current clock is used, whereas Play records the
    // requested start.
    rec.time = Audio::Now();
    rec.voice = voice;
    if (const VoiceInfo* v = Find(voice)) {
        rec.clip = v->clip;
        rec.source = v->source;
    }
    return rec;
}

void NullAudioBackend::Stop(uint64_t voice) {
    records_.push_back(About(AudioRecord::Kind::Stop, voice));
    // Forgotten only after About has looked up its names.
    std::erase_if(voices_, [voice](const VoiceInfo& v) { return v.voice == voice; });
}

void NullAudioBackend::SetVolume(uint64_t voice, float volume) {
    AudioRecord rec = About(AudioRecord::Kind::Volume, voice);
    rec.volume = volume;
    records_.push_back(std::move(rec));
}

void NullAudioBackend::SetLoop(uint64_t voice, bool loop) {
    AudioRecord rec = About(AudioRecord::Kind::Loop, voice);
    rec.loop = loop;
    records_.push_back(std::move(rec));
}

// The kind is checked because stop, volume and loop records can carry the same clip name and would
// inflate the count.
int NullAudioBackend::CountPlays(std::string_view clip) const {
    int n = 0;
    for (const auto& r : records_)
        if (r.clip == clip &&
            (r.kind == AudioRecord::Kind::Play || r.kind == AudioRecord::Kind::OneShot ||
             r.kind == AudioRecord::Kind::PlayAtPoint))
            ++n;
    return n;
}

}  // namespace eng
