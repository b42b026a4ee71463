#pragma once
// Sound-event paths of the noodle level. Nothing reads them: the tear is
// asked for by its own name and plays nothing in this build.
struct Level11_SoundNameDefine {
    static constexpr const char* LV_11_BOILING_WATER = "event:/Level11/Boiling Water";
    static constexpr const char* LV_11_TEAR_PAPER_PACK = "event:/Level11/Tear Paper Pack";
};
