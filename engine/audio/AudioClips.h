#pragma once
// The clip table: every clip the scenes name, with its length in seconds.
// Read from assets/audio/clips.json, an object of name -> length:
//   { "click": 0.12, "music_main": 96.0 }
// A clip whose file (assets/audio/<name>.wav or .ogg) exists plays that file;
// the others play a generated placeholder of the same length.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioClips {
public:
    // The named clip, loading the table on first use. An unknown name gives
    // null, and a console line the first time it is asked for.
    static AudioClipPtr Get(std::string_view name);
    static bool Has(std::string_view name);
    // Adds or replaces a clip (for clips made in code, and tests).
    static void Add(AudioClipPtr clip);
    // Names in the table, sorted.
    static std::vector<std::string> Names();
    // Those of `names` that the table lacks, each once, in the given order.
    static std::vector<std::string> Missing(const std::vector<std::string>& names);
    // For code that plays clips by name: the names the table lacks are one
    // console line naming `user` and listing them; true when none is
    // missing. Each missing name is said once, here or by Get, until the
    // table is loaded again.
    static bool Expect(const std::vector<std::string>& names, std::string_view user);

    // Replaces the table with the entries of a JSON text; files are looked
    // for in `folder`. A malformed text or entry is a console line and
    // loads nothing of it; returns whether the whole text was good.
    static bool LoadJson(std::string_view json, const std::string& folder);
    // The table file of the assets folder (what Get loads on first use).
    static bool LoadDefault();
    static void Clear();
};

}  // namespace eng
