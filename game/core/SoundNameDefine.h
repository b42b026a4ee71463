#pragma once
// Names of the sound events some levels pass to SoundManager::PlaySound,
// and the clip table's names of the clips the sound service plays.
#include <array>
#include <string>
#include <string_view>
#include <vector>

struct SoundNameDefine {
    static constexpr const char* LEVEL_LOSE = "event:/common/Lose";
    static constexpr const char* LEVEL_WIN = "event:/common/Win";
    static constexpr const char* FLESH_N_PAPER_IMPACT = "event:/common/Flesh&Paper_Impact";
    static constexpr const char* METAL_IMPACT = "event:/common/Metal Impact";
    static constexpr const char* PUORING_WATER = "event:/common/Pouring Water";
    static constexpr const char* PUT_POP = "event:/common/Put Pop ";
    static constexpr const char* SCRUB = "event:/common/Scrub";
    static constexpr const char* SPARY_LIQUID_BOTTLE = "event:/common/SprayLiquid_Bottle";
    static constexpr const char* SPARY_LIQUID_SHOWER = "event:/common/SprayLiquid_Shower";
    static constexpr const char* SPARY_LIQUID_TAP = "event:/common/SprayLiquid_Tap";
    static constexpr const char* SWITCH_OFF = "event:/common/Switch Off";
    static constexpr const char* SWITCH_ON = "event:/common/Switch On";
    static constexpr const char* THROW_ITEMS = "event:/common/Throw Items";
    static constexpr const char* WOOD_N_PLASTIC_IMPACT = "event:/common/Wood&Plastic_Impact";

    // The sound service's clips (SoundManager fills its lists with them):
    // the effect of each slot of sourceClipSounds, the pick-up and put-down
    // sounds and the music.
    static constexpr std::array<const char*, 11> SLOT_CLIPS = {
        "button_click",  // 0: a button
        "level_lose",    // 1: the lose popup
        "level_win",     // 2: the win popup
        "cook_sizzle",   // 3: meat on the pan
        "knife_slice",   // 4: a knife slices
        "pour_water",    // 5: water into a pot
        "soft_chime",    // 6: spare
        "blender_whirr",  // 7: a blender runs
        "finish_sparkle",  // 8: a wipe, scrub or phase is done
        "nail_clipper",  // 9: the nail clipper
        "nail_file",     // 10: the nail file
    };
    static constexpr std::array<const char*, 2> PICK_CLIPS = {"pick_object", "pick_object_soft"};
    static constexpr std::array<const char*, 2> PUT_CLIPS = {"put_object", "put_object_soft"};
    static constexpr const char* MUSIC_CLIP = "music_main";
    // Every clip name above, for checking them against the clip table.
    static std::vector<std::string> ClipNames();

    // soundName followed by a random whole number in [min, max], both ends
    // possible, from the engine's generator.
    static std::string GetSoundName(std::string_view soundName, int min, int max);
};
