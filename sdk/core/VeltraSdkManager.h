#pragma once
// The SDK's entry point and its host on the main thread.
//
// The game calls Initialize once while it boots. The manager makes the SDK's
// persistent object, loads the settings and the service registry from the
// content store, starts the services through the registry and calls the game
// back once every waited service has reported ready, or when the settings'
// time-out has passed. For the rest of the run the object hosts the SDK's
// frame routines, runs delayed calls, moves callbacks from other threads onto
// the main thread and passes focus, pause and quit on to every service.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Teardown.h"
#include "sdk/core/VeltraSdkServices.h"
#include "sdk/settings/VeltraSdkSettings.h"

namespace Veltra {

class VeltraSdkManager : public eng::Component {
public:
    // Plain callbacks that may be subscribed and unsubscribed from any thread;
    // they are run, once, on the main thread.
    class CallbackList {
    public:
        CallbackList();
        eng::EventToken Subscribe(std::function<void()> fn);
        void Unsubscribe(eng::EventToken token);
        eng::EventToken operator+=(std::function<void()> fn) { return Subscribe(std::move(fn)); }
        void operator-=(eng::EventToken token) { Unsubscribe(token); }
        size_t Count() const;

    private:
        friend class VeltraSdkManager;
        struct Entry {
            eng::EventToken token;
            std::shared_ptr<const std::function<void()>> fn;
        };
        using List = std::vector<Entry>;
        // Runs what is subscribed now, in subscription order, and empties it.
        void RunAndClear();
        void Clear();

        std::atomic<std::shared_ptr<const List>> list_;
        std::atomic<eng::EventToken> next_{0};
    };

    // The component on the persistent object; none until Initialize.
    static inline eng::Ref<VeltraSdkManager> instance;
    // Start-up has completed (for the rest of the run).
    static inline bool ready = false;
    // The completion callbacks, cleared once they have run. A subscription
    // made after completion never runs.
    static CallbackList onInitializeComplete;
    // Run once remote configuration can be read, then emptied; see
    // OnRemoteConfigReady.
    static inline eng::Event<> onRemoteConfigReady;

    // Starts the SDK; `onComplete` runs once, on the main thread, when
    // start-up completes (possibly inside this call).
    static void Initialize(std::function<void()> onComplete);

    // The settings asset "VeltraSdkSettings", loaded at the first read.
    static const VeltraSdkSettings& Settings();
    // The registry asset "VeltraSdkServices", loaded at the first read.
    static VeltraSdkServices& VeltraServices();

    // False only when the platform reports the network as not reachable.
    static bool IsInternetConnection();
    // With `seconds` <= 0 runs the callback at once; otherwise after that
    // many seconds of scaled game time, on the host object.
    static void DelayCall(float seconds, std::function<void()> callback);
    // Safe from any thread: after Initialize the callback is posted to the
    // main thread and runs at its next drain (also when the caller is on the
    // main thread); before Initialize it runs at once on the calling thread.
    static void MainThreadCall(std::function<void()> callback);

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    // Back to the state before Initialize: the host object is destroyed, the
    // assets are forgotten (tests).
    static void ResetForTesting();

private:
    using PostFn = void (*)(std::function<void()>);

    static void OnInitializeComplete();
    static void OnRemoteConfigReady();

    eng::Routine Loading();
    eng::Routine WaitForRemoteConfig();
    eng::Routine IEDelayCall(float seconds, std::function<void()> callback);
    void StartDelayCall(float seconds, std::function<void()> callback);

    static inline std::optional<VeltraSdkSettings> settings;
    static inline std::unique_ptr<VeltraSdkServices> veltraServices;
    // The main thread's posting queue, captured by Initialize.
    static inline std::atomic<PostFn> mainThreadContext{nullptr};

    static inline const int teardown_ = eng::AtTeardown(&VeltraSdkManager::ResetForTesting);
};

}  // namespace Veltra
