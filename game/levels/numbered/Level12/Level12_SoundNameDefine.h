#pragma once
// Sound-event paths of the animals of the house level; nothing reads them.
struct Level12_SoundNameDefine {
    static constexpr const char* LV_12_BABYCHICK = "event:/Level12/Baby Chick";
    static constexpr const char* LV_12_CAT = "event:/Level12/Cat";
    static constexpr const char* LV_12_COW = "event:/Level12/Cow";
    static constexpr const char* LV_12_DOG = "event:/Level12/Dog";
    static constexpr const char* LV_12_DUCK = "event:/Level12/Duck";
    static constexpr const char* LV_12_RABBIT = "event:/Level12/Rabbit";
    static constexpr const char* LV_12_FROG = "event:/Level12/Frog";
};
