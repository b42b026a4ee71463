#pragma once
// Scenes. A scene is a builder function registered under the scene's name:
// it creates the objects, places them, sets their values and wires their
// event lists. Loading runs the builder into a fresh scene.
//
// Loading is single mode: the active scene is replaced and everything in it
// is destroyed (OnDisable, OnDestroy), except objects kept with
// DontDestroyOnLoad. After the builder returns, every active object of the
// new scene gets Awake and OnEnable, then sceneLoaded is raised; Start runs
// in the frame after that.
//
// LoadScene and LoadSceneAsync take effect at the start of a frame (the next
// Step), before the main-thread queue is drained and before any Start.
// Loads run in the order they were asked for; an asynchronous load held
// back (allowSceneActivation == false) holds the loads behind it too.
// An asynchronous load reaches progress 0.9 at the first frame start after
// the call and completes (isDone, progress 1, OnCompleted) at the frame start
// where its activation is allowed. An unknown name gives a console line and
// no operation.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace eng {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // True while its builder runs.
    bool isBuilding() const { return building_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    friend struct SceneAccess;
    explicit Scene(std::string name) : name_(std::move(name)) {}
    std::string name_;
    std::vector<GameObject*> roots_;
    bool loaded_ = true;
    bool building_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    // Registrations are program code, not state: they survive runtime resets.
    // Registering a name again replaces its builder.
    static void Register(std::string name, SceneBuilder builder);
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredSceneNames();  // sorted

    // Returns false (with a console line) for an unknown name.
    static bool LoadScene(std::string_view name);
    static AsyncOperationPtr LoadSceneAsync(std::string_view name);

    static std::string ActiveSceneName();
    static Scene* GetActiveScene();
    // The active scene, then the scene holding the objects kept across loads
    // (named "DontDestroyOnLoad") when it holds any.
    static std::vector<Scene*> LoadedScenes();
    // The same into `out` (cleared first), for per-frame callers that keep
    // a buffer.
    static void LoadedScenes(std::vector<Scene*>& out);

    // Raised after a scene's objects are awake, before any of their Start.
    static Event<Scene&>& sceneLoaded();
    // Raised when a scene is about to be replaced (its objects still alive).
    static Event<Scene&>& sceneUnloading();
};

}  // namespace eng
