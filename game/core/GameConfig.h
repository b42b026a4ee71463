#pragma once
// The player record of this run. Until the boot has loaded the stored record
// it holds the construction defaults and `Loaded` is false, so reads never
// meet a missing record and a save cannot overwrite the stored one with
// those defaults.
#include "engine/core/Teardown.h"
#include "game/core/DataConfigValues.h"

struct GameConfig {
    static inline DataConfig Data;
    static inline bool Loaded = false;
    static inline const int DataTeardown = eng::ResetAtTeardown(Data);
    static inline const int LoadedTeardown = eng::ResetAtTeardown(Loaded);
};
