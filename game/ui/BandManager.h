#pragma once
// The music-mix player: ten stems that loop together on one clock, and a
// mix of eight slots, each holding one stem or none. A stem is heard
// (volume 1) exactly while a slot holds it; mute and solo on the mix screen
// change volumes without touching the slots. The stems run only while the
// mix screen is open, all started in one frame so that they stay in step;
// a stem added later is heard from where the others are.
//
// The slots are saved as one text key, "BandSave": one letter per slot,
// "a" plus the slot's stem ("k" for an empty slot). A stored text of any
// other length than eight reads as eight empty slots, and a letter outside
// "a" to "k" as an empty slot.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

namespace eng {
class AudioSource;
}

enum class TypeBand {
    Mic_1 = 0,
    Mic_2 = 1,
    Drum = 2,
    Guitar = 3,
    Bass = 4,
    Cymbals = 5,
    Violin = 6,
    Saxophone = 7,
    Mic_3 = 8,
    Mic_4 = 9,
    None = 10,
};

class BandManager : public SceneInstance<BandManager> {
public:
    static constexpr int kStems = 10;
    static constexpr int kSlots = 8;
    static constexpr const char* kSaveKey = "BandSave";
    static constexpr const char* kEmptyMix = "kkkkkkkk";

    // ---- scene data ----
    std::vector<eng::Ref<eng::AudioSource>> sourceBands;  // the stems, in TypeBand order

    // ---- state ----
    std::vector<TypeBand> bands;  // the slots, in slot order; eight once loaded

    // The stem's name ("Mic_1" .. "Mic_4", "None"): also the skin and the
    // animation of the mix screen's figure.
    static const char* NameOf(TypeBand band);
    // The stem as the player reads it on the mix screen ("Voice 1", "Sax");
    // empty for None.
    static const char* CaptionOf(TypeBand band);
    // The slots a saved text stands for (see above).
    static std::vector<TypeBand> ParseSlots(std::string_view saved);
    static std::string SlotsText(const std::vector<TypeBand>& slots);

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;

    // Reads "BandSave" into the slots.
    void LoadBand();
    // Writes "BandSave" from the slots.
    void SaveBand();

    // Every stem from its start at volume 0, then volume 1 on each slot's stem.
    void Play();
    void Stop();
    void PlayBand(TypeBand band, int index);
    void StopBand(TypeBand band, int index);
    // Volume 1 or 0 on the stem; the slots stay.
    void PlayBandLocal(TypeBand band, bool on);
    // The slot's stem; None outside the slots.
    TypeBand GetBandByIndex(int index) const;
    bool CheckBandUsing(TypeBand band) const;
    // Every stem muted while the music setting is off, unmuted while on.
    void OnEventMusic();

private:
    eng::AudioSource* Source(TypeBand band) const;
    void SetSlot(int index, TypeBand band);
};
