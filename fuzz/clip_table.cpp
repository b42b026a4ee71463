// The clip table (name -> length in seconds): any text loads or is refused
// without a crash; every clip of a table that loaded has a finite length
// that is not negative.
#include <cmath>
#include <string>

#include "engine/audio/AudioClips.h"
#include "fuzz/FuzzTarget.h"

void fuzz::Run(std::string_view input) {
    static const std::string folder = fuzz::Scratch();
    const bool loaded = eng::AudioClips::LoadJson(input, folder);
    if (loaded)
        for (const std::string& name : eng::AudioClips::Names()) {
            auto clip = eng::AudioClips::Get(name);
            fuzz::Check(clip != nullptr, "a listed clip is missing", name);
            fuzz::Check(std::isfinite(clip->length()) && clip->length() >= 0, "a clip has a length that cannot play", name);
        }
    eng::AudioClips::Clear();
}
