/*
 * Keeps one process-wide table of clips by name and loads it lazily: lookups go through
 * EnsureLoaded, which reads the default file if nothing has set the loaded flag yet. LoadDefault
 * only reads the text and hands it to LoadJson, which builds a complete new map before swapping it
 * in. Get and Expect share the set of reported names, so a name reported by one is not repeated by
 * the other.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace eng {
namespace {

struct Table {
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    // Unknown names already said on the console, so a name asked for every
    // frame is one line, not thousands.
    std::set<std::string, std::less<>> reported;
    bool loaded = false;
};

Table& T() {
    static Table t;
    return t;
}

std::string AudioFolder() { return std::string(VELTRA_ASSETS_DIR) + "/audio"; }

std::string FindFile(const std::string& folder, const std::string& name) {
    // The order decides when both files exist: the .wav wins.
    for (const char* ext : {".wav", ".ogg"}) {
        // The error_code overload keeps a filesystem error from throwing; it just counts as no
        // file.
        std::error_code ec;
        const std::string path = folder + "/" + name + ext;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

// Loading is attempted once. LoadDefault sets the flag on failure too, so a missing table file is
// not reopened at each lookup.
void EnsureLoaded() {
    if (!T().loaded) AudioClips::LoadDefault();
}

}  // namespace

AudioClipPtr AudioClips::Get(std::string_view name) {
    EnsureLoaded();
    auto it = T().clips.find(name);
    if (it != T().clips.end()) return it->second;
    if (T().reported.emplace(name).second) Log::Warning("Audio: no clip named " + std::string(name));
    return nullptr;
}

bool AudioClips::Has(std::string_view name) {
    EnsureLoaded();
    return T().clips.find(name) != T().clips.end();
}

// The table must be loaded before the insert, or a later first lookup would load the file and
// replace the map, losing this clip.
void AudioClips::Add(AudioClipPtr clip) {
    EnsureLoaded();
    if (clip) T().clips[clip->name()] = std::move(clip);
}

std::vector<std::string> AudioClips::Names() {
    EnsureLoaded();
    std::vector<std::string> out;
    for (const auto& [name, clip] : T().clips) out.push_back(name);
    return out;
}

bool AudioClips::LoadJson(std::string_view text, const std::string& folder) {
    // Set before parsing, so a malformed text also counts as loaded and lookups do not try again.
    T().loaded = true;
    // The one JSON reader: its depth guard holds for a hostile table too.
    const std::optional<Json> parsed = TryParseJson(text);
    if (!parsed || !parsed->is_object()) {
        Log::Error("Audio: the clip table is not a JSON object");
        return false;
    }
    const Json& root = *parsed;
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    for (auto it = root.begin(); it != root.end(); ++it) {
        // A length beyond the float range (1e300) is refused like any other
        // bad value rather than converted, which would be undefined.
        float length = -1;
        // Written as a negated >= so that NaN is refused along with negative lengths; 0 is
        // accepted.
        if (it.key().empty() || !jsonrec::Take(it.value(), length) || !(length >= 0)) {
            Log::Error("Audio: clip table entry \"" + it.key() + "\" needs a length in seconds (a number >= 0)");
            return false;
        }
        clips[it.key()] = std::make_shared<AudioClip>(it.key(), length, FindFile(folder, it.key()));
    }
    // Reached only when every entry passed, so one bad entry leaves the previous table and its
    // reported names untouched.
    T().clips = std::move(clips);
    T().reported.clear();
    return true;
}

bool AudioClips::LoadDefault() {
    const std::string folder = AudioFolder();
    std::ifstream in(folder + "/clips.json", std::ios::binary);
    if (!in) {
        T().loaded = true;
        Log::Error("Audio: cannot read " + folder + "/clips.json");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadJson(ss.str(), folder);
}

std::vector<std::string> AudioClips::Missing(const std::vector<std::string>& names) {
    EnsureLoaded();
    std::vector<std::string> missing;
    for (const std::string& n : names)
        if (T().clips.find(n) == T().clips.end() && std::find(missing.begin(), missing.end(), n) == missing.end())
            missing.push_back(n);
    return missing;
}

// The log and the result differ on purpose: with "a" and "b" missing and "a" already reported by
// Get, the line lists only "b", and a second call logs nothing but still returns false.
bool AudioClips::Expect(const std::vector<std::string>& names, std::string_view user) {
    const std::vector<std::string> missing = Missing(names);
    std::string list;
    for (const std::string& n : missing)
        if (T().reported.insert(n).second) list += (list.empty() ? "" : ", ") + n;
    if (!list.empty()) Log::Error("Audio: the clip table has no clip for " + std::string(user) + ": " + list);
    return missing.empty();
}

void AudioClips::Clear() {
    T().clips.clear();
    T().reported.clear();
    // Counts as loaded, so the table stays empty after a clear instead of being refilled from the
    // file at the next lookup.
    T().loaded = true;
}

}  // namespace eng
