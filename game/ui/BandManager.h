#pragma once
// The music-mix player. Its eight slots are saved as one text key,
// "BandSave": one letter per slot, "a" plus the slot's stem ("k" for an
// empty slot).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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

class BandManager : public eng::Component {
public:
    static inline eng::Ref<BandManager> Instance;

    std::vector<TypeBand> bands;  // the slots, in slot order

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance.Reset();
    }

    // Writes "BandSave" from the slots.
    void SaveBand();
};
