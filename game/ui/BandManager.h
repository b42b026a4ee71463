#pragma once
// The music-mix player. Its eight slots are saved as one text key,
// "BandSave": one letter per slot, "a" plus the slot's stem ("k" for an
// empty slot).
#include <vector>

#include "game/core/SceneInstance.h"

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
    std::vector<TypeBand> bands;  // the slots, in slot order

    // Writes "BandSave" from the slots.
    void SaveBand();
};
