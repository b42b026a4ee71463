/*
 * Holds loaded assets, builders and postponed work in one process-wide store. A load checks the
 * path, then looks among the loaded assets, then for a registered builder, and last on disk; what
 * it finds is kept under path and type. Asynchronous loads and unloading are queued with the
 * current frame number and run from a frame hook once that number has moved on.
 */
#include "engine/content/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"

namespace eng {
namespace {

using Erased = std::shared_ptr<const void>;
using Key = std::pair<std::string, std::type_index>;
using Builder = std::function<Erased()>;

struct Deferred {
    uint64_t frame;  // the frame it was asked for
    std::function<void()> work;
};

// The type is part of the key, so one path can hold a text asset and a Json value side by side.
// `loaded` holds no null entries, as LoadErased stores only what it found.
struct Store {
    std::string root = VELTRA_ASSETS_DIR;
    std::map<Key, Erased, std::less<>> loaded;
    std::map<Key, Builder, std::less<>> builders;
    std::vector<Deferred> deferred;
    uint64_t frame = 0;  // frames ended so far
    bool hooked = false;
};

// Created at first use, so it also works when called from another file's static initialiser. The
// store has no lock of its own.
Store& S() {
    static Store s;
    return s;
}

// A path names something inside the assets folder: relative, without empty,
// "." or ".." parts.
bool IsValidPath(std::string_view path) {
    // The loop runs up to and including path.size(), so the last part is checked too. "a//b" fails
    // on its empty middle part, and "a/../b" on "..".
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// "Thumbs/thumb_lv12" gives "thumb_lv12".
std::string NameOf(std::string_view path) {
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The first existing file for the path with one of the extensions.
std::string FindFile(std::string_view path, std::initializer_list<const char*> extensions) {
    // The order of the extensions is their priority: where x.txt and x.json both exist, LoadText
    // reads x.txt. An empty result means no file was found.
    for (const char* ext : extensions) {
        std::string file = File::Combine(S().root, std::string(path) + ext);
        if (File::Exists(file)) return file;
    }
    return {};
}

Erased LoadText(std::string_view path) {
    std::string file = FindFile(path, {".txt", ".json"});
    if (file.empty()) return nullptr;
    auto text = File::ReadAllText(file);
    if (!text) return nullptr;
    return std::make_shared<const TextAsset>(TextAsset{NameOf(path), std::move(*text)});
}

Erased LoadJsonValue(std::string_view path) {
    std::string file = FindFile(path, {".json"});
    if (file.empty()) return nullptr;
    auto text = File::ReadAllText(file);
    if (!text) return nullptr;
    auto json = ParseJson(*text, file);
    if (!json) return nullptr;
    return std::make_shared<const Json>(std::move(*json));
}

Erased LoadImage(std::string_view path) {
    std::string file = FindFile(path, {".png"});
    if (file.empty()) return nullptr;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Warning("Content: cannot decode " + file + ": " + IMG_GetError());
        return nullptr;
    }
    // RGBA32 is the byte order R, G, B, A on every platform, which ImageData::At relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("Content: cannot convert " + file + ": " + SDL_GetError());
        return nullptr;
    }
    auto image = std::make_shared<ImageData>();
    image->name = NameOf(path);
    image->width = rgba->w;
    image->height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    image->rgba.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while ImageData
    // has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image->rgba.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// Load<T> casts the result back without a check, so each branch must return an object of exactly
// the type it tests for. Other types can come only from builders.
Erased LoadFromFiles(std::string_view path, std::type_index type) {
    if (type == typeid(TextAsset)) return LoadText(path);
    if (type == typeid(Json)) return LoadJsonValue(path);
    if (type == typeid(ImageData)) return LoadImage(path);
    return nullptr;
}

void EnsureHooks() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    // Work asked for during a frame runs at the start of the next one's
    // input phase, before the input is delivered (a declared place, so it
    // does not depend on whether input or content was used first).
    FrameHooks::Add(FramePhase::Input, HookOrder::ContentLoads, [](float) {
        auto& st = S();
        std::vector<std::function<void()>> ready;
        std::vector<Deferred> waiting;
        for (auto& d : st.deferred) {
            // Work asked for in frame 5 carries 5 and waits while the count is 5; once the Commit
            // hook has made it 6, the next Input phase runs it.
            if (d.frame < st.frame) ready.push_back(std::move(d.work));
            else waiting.push_back(std::move(d));
        }
        // Replaced before any work runs, since work may append to this list while it would still
        // be looped over.
        st.deferred = std::move(waiting);
        // Completions may ask for more; that waits for another frame.
        for (auto& work : ready) work();
    });
    FrameHooks::Add(FramePhase::Commit, HookOrder::ContentFrame, [](float) { ++S().frame; });
    // Loads asked for by a world that is being torn down must not call
    // back into the next one. Loaded assets and registrations stay.
    FrameHooks::Add(FramePhase::Reset, [](float) { S().deferred.clear(); });
}

}  // namespace

void Resources::SetRoot(std::string folder) { S().root = std::move(folder); }
const std::string& Resources::Root() { return S().root; }

Erased Resources::LoadErased(std::string_view path, std::type_index type) {
    if (!IsValidPath(path)) return nullptr;
    auto& s = S();
    Key key{std::string(path), type};
    if (auto it = s.loaded.find(key); it != s.loaded.end()) return it->second;

    Erased asset;
    if (auto b = s.builders.find(key); b != s.builders.end()) {
        // The copy keeps the function alive while it runs, even if it replaces or removes its own
        // entry.
        Builder build = b->second;  // a builder may register or load in turn
        asset = build();
    } else {
        asset = LoadFromFiles(path, type);
    }
    // A failed load is not remembered, so the next one looks again and finds a file or builder
    // added since.
    if (asset) s.loaded[std::move(key)] = asset;
    return asset;
}

// The path must pass IsValidPath, since LoadErased tests that before it looks for a builder. Those
// holding the old asset keep it.
void Resources::RegisterErased(std::string path, std::type_index type, Builder build) {
    auto& s = S();
    Key key{std::move(path), type};
    s.loaded.erase(key);  // a new builder replaces what the old one built
    s.builders[std::move(key)] = std::move(build);
}

void Resources::UnregisterErased(std::string_view path, std::type_index type) {
    auto& s = S();
    Key key{std::string(path), type};
    s.loaded.erase(key);
    s.builders.erase(key);
}

void Resources::UnloadErased(std::string_view path, std::type_index type) {
    S().loaded.erase(Key{std::string(path), type});
}

void Resources::RunOnLaterFrame(std::function<void()> work) {
    EnsureHooks();
    auto& s = S();
    // Stamped with the current frame, so at least one Commit must pass before it runs.
    s.deferred.push_back({s.frame, std::move(work)});
}

AsyncOperationPtr Resources::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    RunOnLaterFrame([op] {
        auto& loaded = S().loaded;
        for (auto it = loaded.begin(); it != loaded.end();) {
            // A count of 1 means only the store holds the asset. Erasing one also releases what it
            // holds, so an asset held only by that one goes in the same pass if its key comes
            // later, otherwise in a later call.
            if (it->second.use_count() == 1) it = loaded.erase(it);
            else ++it;
        }
        op->Complete();
    });
    return op;
}

size_t Resources::LoadedCount() { return S().loaded.size(); }

// `hooked` and `frame` are left alone: the frame hooks stay registered, and clearing the flag
// would add them a second time.
void Resources::Reset() {
    auto& s = S();
    s.loaded.clear();
    s.builders.clear();
    s.deferred.clear();
    s.root = VELTRA_ASSETS_DIR;
}

}  // namespace eng
