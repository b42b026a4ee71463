/*
 * Builds numbered sound event names and gathers the sound service's clip names into one list.
 */
#include "game/core/SoundNameDefine.h"

#include <limits>

#include "engine/platform/Random.h"

std::string SoundNameDefine::GetSoundName(std::string_view soundName, int min, int max) {
    int n = min;
    // When max is not above min the number is min: (5, 2) gives 5. Otherwise (1, 3) calls Range(1,
    // 4); at the largest int, max + 1 would overflow, so the range is shifted down and 1 added
    // back.
    if (max > min) {
        // The engine's integer range leaves out its upper bound.
        n = max == std::numeric_limits<int>::max() ? eng::Random::Range(min - 1, max) + 1
                                                   : eng::Random::Range(min, max + 1);
    }
    return std::string(soundName) + std::to_string(n);
}

std::vector<std::string> SoundNameDefine::ClipNames() {
    std::vector<std::string> names(SLOT_CLIPS.begin(), SLOT_CLIPS.end());
    names.insert(names.end(), PICK_CLIPS.begin(), PICK_CLIPS.end());
    names.insert(names.end(), PUT_CLIPS.begin(), PUT_CLIPS.end());
    names.emplace_back(MUSIC_CLIP);
    return names;
}
