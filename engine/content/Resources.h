#pragma once
// The content store: assets loaded by path ("Thumbs/thumb_lv12", "Localize")
// from the assets folder, synchronously or with the result on a later frame.
//
// A path names a file without its extension: ".txt" and ".json" files are
// text assets, ".json" files are also JSON values, ".png" files are sprites. Records
// built in code are registered under a path with their type. A path that
// names nothing, or names an asset of another type, gives none, never a
// failure. Loaded assets are shared and kept until UnloadUnusedAssets finds
// nobody else holding them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/content/ImageData.h"
#include "engine/content/TextAsset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/storage/JsonRecord.h"

namespace eng {

template <typename T>
using AssetPtr = std::shared_ptr<const T>;

// An asynchronous load; `asset` is set when the operation completes (and
// stays none when the path gives nothing of the type asked for).
template <typename T>
class ResourceRequest : public AsyncOperation {
public:
    AssetPtr<T> asset;
};
template <typename T>
using ResourceRequestPtr = std::shared_ptr<ResourceRequest<T>>;

class Resources {
public:
    // The assets folder; by default the project's assets/.
    static void SetRoot(std::string folder);
    static const std::string& Root();

    template <typename T>
    static AssetPtr<T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadErased(path, typeid(T)));
    }
    static AssetPtr<TextAsset> LoadText(std::string_view path) { return Load<TextAsset>(path); }
    static AssetPtr<Json> LoadJson(std::string_view path) { return Load<Json>(path); }
    static AssetPtr<ImageData> LoadSprite(std::string_view path) { return Load<ImageData>(path); }

    // The load runs at the start of a later frame (never the frame that asks).
    template <typename T>
    static ResourceRequestPtr<T> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        RunOnLaterFrame([request, p = std::string(path)] {
            request->asset = Load<T>(p);
            request->Complete();
        });
        return request;
    }

    // A record built in code, found under `path` when loaded as T. The
    // builder runs at the first load and again after an unload.
    template <typename T>
    static void Register(std::string path, std::function<T()> build) {
        RegisterErased(std::move(path), typeid(T), [build = std::move(build)]() -> std::shared_ptr<const void> {
            return std::make_shared<const T>(build());
        });
    }
    template <typename T>
    static void Register(std::string path, T value) {
        Register<T>(std::move(path), std::function<T()>([value = std::move(value)] { return value; }));
    }
    template <typename T>
    static void Unregister(std::string_view path) {
        UnregisterErased(path, typeid(T));
    }
    // Forgets the loaded T at `path` now; those holding it keep their copy,
    // and the next load reads the file (or runs the builder) again. For
    // pictures that are turned into something else and need not stay.
    template <typename T>
    static void Unload(std::string_view path) {
        UnloadErased(path, typeid(T));
    }

    // On a later frame, forgets every loaded asset nobody else holds; the
    // operation completes when that is done.
    static AsyncOperationPtr UnloadUnusedAssets();

    static size_t LoadedCount();
    // Forgets loaded assets, registrations and pending loads (tests).
    static void Reset();

private:
    static std::shared_ptr<const void> LoadErased(std::string_view path, std::type_index type);
    static void RegisterErased(std::string path, std::type_index type, std::function<std::shared_ptr<const void>()> build);
    static void UnregisterErased(std::string_view path, std::type_index type);
    static void UnloadErased(std::string_view path, std::type_index type);
    static void RunOnLaterFrame(std::function<void()> work);
};

}  // namespace eng
