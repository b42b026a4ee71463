/*
 * Mixes a band by volume: Play starts every stem looping in silence and raises those held in a
 * slot, so adding or removing one later only changes its volume and never its playing position.
 * The slots live in memory as a list and are stored as text with one letter each. LoadBand reads
 * that text at the start; slot changes reach storage only through SaveBand.
 */
#include "game/ui/BandManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameConfig.h"

namespace {
// None comes after the real stems, so its value is also the bound for valid stem indices.
constexpr int kNone = static_cast<int>(TypeBand::None);
}

const char* BandManager::NameOf(TypeBand band) {
    static const char* const kNames[] = {"Mic_1",   "Mic_2",     "Drum",  "Guitar", "Bass", "Cymbals",
                                         "Violin",  "Saxophone", "Mic_3", "Mic_4",  "None"};
    const int i = static_cast<int>(band);
    return i >= 0 && i <= kNone ? kNames[i] : kNames[kNone];
}

const char* BandManager::CaptionOf(TypeBand band) {
    static const char* const kCaptions[] = {"Voice 1", "Voice 2", "Drum",    "Guitar",  "Bass", "Cymbals",
                                            "Violin",  "Sax",     "Voice 3", "Voice 4", ""};
    const int i = static_cast<int>(band);
    return i >= 0 && i <= kNone ? kCaptions[i] : kCaptions[kNone];
}

std::vector<TypeBand> BandManager::ParseSlots(std::string_view saved) {
    // Text of the wrong length is replaced as a whole, while a bad letter in text of the right
    // length empties only its own slot.
    if (saved.size() != kSlots) saved = kEmptyMix;
    std::vector<TypeBand> slots;
    slots.reserve(kSlots);
    for (char c : saved) {
        // "a" gives 0, the first stem, "d" gives 3, the guitar, and "k" gives 10, None.
        const int value = c - 'a';
        // A letter past "k" (or before "a") would index no stem.
        slots.push_back(value >= 0 && value <= kNone ? static_cast<TypeBand>(value) : TypeBand::None);
    }
    return slots;
}

// The inverse of ParseSlots, so both must keep the same letter order.
std::string BandManager::SlotsText(const std::vector<TypeBand>& slots) {
    std::string text;
    text.reserve(slots.size());
    for (TypeBand band : slots) text += static_cast<char>('a' + static_cast<int>(band));
    return text;
}

void BandManager::Start() { LoadBand(); }

void BandManager::RemapRefs(const eng::RefRemap& remap) {
    for (auto& source : sourceBands) remap.Remap(source);
}

void BandManager::LoadBand() { bands = ParseSlots(eng::PlayerPrefs::GetString(kSaveKey, kEmptyMix)); }

void BandManager::SaveBand() { eng::PlayerPrefs::SetString(kSaveKey, SlotsText(bands)); }

eng::AudioSource* BandManager::Source(TypeBand band) const {
    const int i = static_cast<int>(band);
    // None and stems without a source entry yield null, which callers skip; an empty slot
    // therefore needs no special case.
    if (i < 0 || i >= kNone || i >= static_cast<int>(sourceBands.size())) return nullptr;
    return sourceBands[static_cast<size_t>(i)].get();
}

void BandManager::Play() {
    // All in one frame: sources started together stay on the same sample.
    for (auto& ref : sourceBands)
        if (eng::AudioSource* source = ref.get()) {
            source->loop = true;
            source->volume = 0;
            source->Play();
        }
    // A second pass, because the loop above has set every volume to zero.
    for (TypeBand band : bands)
        if (eng::AudioSource* source = Source(band)) source->volume = 1;
}

void BandManager::Stop() {
    for (auto& ref : sourceBands)
        if (eng::AudioSource* source = ref.get()) source->Stop();
}

void BandManager::SetSlot(int index, TypeBand band) {
    if (index < 0) return;
    // Fills a short list with None first, so a slot can be set even before LoadBand has run.
    if (bands.size() < kSlots) bands.resize(kSlots, TypeBand::None);
    if (index < static_cast<int>(bands.size())) bands[static_cast<size_t>(index)] = band;
}

// A negative index makes the stem audible without recording it in a slot.
void BandManager::PlayBand(TypeBand band, int index) {
    PlayBandLocal(band, true);
    SetSlot(index, band);
}

void BandManager::StopBand(TypeBand band, int index) {
    PlayBandLocal(band, false);
    // The slot is emptied whichever stem it held.
    SetSlot(index, TypeBand::None);
}

void BandManager::PlayBandLocal(TypeBand band, bool on) {
    if (eng::AudioSource* source = Source(band)) source->volume = on ? 1.0f : 0.0f;
}

TypeBand BandManager::GetBandByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(bands.size()) ? bands[static_cast<size_t>(index)] : TypeBand::None;
}

// Asking for None tells whether some slot is empty.
bool BandManager::CheckBandUsing(TypeBand band) const {
    for (TypeBand b : bands)
        if (b == band) return true;
    return false;
}

// Uses mute rather than volume, so the mix is still there when music is switched back on.
void BandManager::OnEventMusic() {
    const bool muted = !GameConfig::Data.VolumeMusic;
    for (auto& ref : sourceBands)
        if (eng::AudioSource* source = ref.get()) source->mute = muted;
}
