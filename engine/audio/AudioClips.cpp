#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {
namespace {

struct Table {
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    bool loaded = false;
};

Table& T() {
    static Table t;
    return t;
}

std::string AudioFolder() { return std::string(VELTRA_ASSETS_DIR) + "/audio"; }

std::string FindFile(const std::string& folder, const std::string& name) {
    for (const char* ext : {".wav", ".ogg"}) {
        std::error_code ec;
        const std::string path = folder + "/" + name + ext;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

void EnsureLoaded() {
    if (!T().loaded) AudioClips::LoadDefault();
}

}  // namespace

AudioClipPtr AudioClips::Get(std::string_view name) {
    EnsureLoaded();
    auto it = T().clips.find(name);
    if (it != T().clips.end()) return it->second;
    Log::Warning("Audio: no clip named " + std::string(name));
    return nullptr;
}

bool AudioClips::Has(std::string_view name) {
    EnsureLoaded();
    return T().clips.find(name) != T().clips.end();
}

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
    T().loaded = true;
    const auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Audio: the clip table is not a JSON object");
        return false;
    }
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const auto& v = it.value();
        // Finite as a float too: 1e39 s would be a clip that never ends.
        if (it.key().empty() || !v.is_number() || !(v.get<double>() >= 0) ||
            !(v.get<double>() <= std::numeric_limits<float>::max())) {
            Log::Error("Audio: clip table entry \"" + it.key() + "\" needs a length in seconds (a number >= 0)");
            return false;
        }
        clips[it.key()] =
            std::make_shared<AudioClip>(it.key(), static_cast<float>(v.get<double>()), FindFile(folder, it.key()));
    }
    T().clips = std::move(clips);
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

void AudioClips::Clear() {
    T().clips.clear();
    T().loaded = true;
}

}  // namespace eng
