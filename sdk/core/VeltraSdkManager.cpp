/*
 * Brings the SDK up and hosts its frame routines. Initialize records the posting function,
 * subscribes the game's callback, creates the host and starts the services; Loading then polls
 * each frame until they are ready or time runs out, and OnInitializeComplete runs the callbacks.
 * WaitForRemoteConfig polls separately, since remote configuration may come later. Completion
 * callbacks sit in an immutable list swapped atomically, so other threads can change it without a
 * lock, while settings and services are loaded on first use and kept in statics.
 */
#include "sdk/core/VeltraSdkManager.h"

#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraTrackingUserValue.h"
#include "sdk/core/VeltraDebugger.h"

namespace Veltra {

// ---- CallbackList -----------------------------------------------------------

VeltraSdkManager::CallbackList::CallbackList() : list_(std::make_shared<const List>()) {}

eng::EventToken VeltraSdkManager::CallbackList::Subscribe(std::function<void()> fn) {
    eng::EventToken token = ++next_;
    // The function sits behind a shared pointer, so copying the list for each change copies
    // pointers and not the callables.
    Entry entry{token, std::make_shared<const std::function<void()>>(std::move(fn))};
    auto current = list_.load();
    while (true) {
        auto updated = std::make_shared<List>(*current);
        updated->push_back(entry);
        // A failed exchange loads the newer list into current, and the copy is rebuilt from it;
        // reusing the old copy would lose another thread's change.
        if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(updated)))) return token;
    }
}

void VeltraSdkManager::CallbackList::Unsubscribe(eng::EventToken token) {
    auto current = list_.load();
    while (true) {
        auto updated = std::make_shared<List>(*current);
        for (auto it = updated->begin(); it != updated->end(); ++it) {
            if (it->token == token) {
                updated->erase(it);
                break;
            }
        }
        // An equal size means the token was not found, so there is nothing to publish; an unknown
        // or already removed token is harmless.
        if (updated->size() == current->size()) return;
        if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(updated)))) return;
    }
}

size_t VeltraSdkManager::CallbackList::Count() const { return list_.load()->size(); }

// Runs from a snapshot, so callbacks may subscribe or unsubscribe without disturbing the loop. One
// unsubscribed during the run is still called, and one added during it is cleared unrun.
void VeltraSdkManager::CallbackList::RunAndClear() {
    auto snapshot = list_.load();
    for (const auto& e : *snapshot)
        if (*e.fn) (*e.fn)();
    Clear();
}

void VeltraSdkManager::CallbackList::Clear() { list_.store(std::make_shared<const List>()); }

VeltraSdkManager::CallbackList VeltraSdkManager::onInitializeComplete;

// ---- start-up ---------------------------------------------------------------

void VeltraSdkManager::Initialize(std::function<void()> onComplete) {
    // Set before the services start, so a callback they hand to MainThreadCall is posted instead
    // of running on their own thread.
    mainThreadContext.store(&eng::MainThread::Post);
    // Subscribed first because completion may happen before this function returns, and the list is
    // emptied then.
    if (onComplete) onInitializeComplete.Subscribe(std::move(onComplete));

    eng::GameObject* host = eng::GameObject::Create("VeltraSdkManager");
    eng::DontDestroyOnLoad(host);
    instance = host->AddComponent<VeltraSdkManager>();

    VeltraServices().Initialize();

    // Start-up may complete inside these first steps.
    if (instance) instance->StartCoroutine(instance->Loading());
    // Tested again because callbacks run by the first routine may have removed the host.
    if (instance) instance->StartCoroutine(instance->WaitForRemoteConfig());
}

eng::Routine VeltraSdkManager::Loading() {
    float timeLoading = 0;
    while (true) {
        // A time-out of zero or less completes on the first pass, without waiting for a frame. The
        // negated comparison also ends the wait if the elapsed time is not a number.
        if (!(timeLoading < static_cast<float>(Settings().timeout)) || VeltraServices().IsAllServicesInitialized()) {
            OnInitializeComplete();
            co_return;
        }
        timeLoading += eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
}

eng::Routine VeltraSdkManager::WaitForRemoteConfig() {
    // Keeps polling after start-up has completed: remote configuration may
    // arrive late, or never.
    while (!VeltraFirebase::FirebaseRemoteReady) co_await eng::NextFrame();
    // This may be the second call after the one at start-up. It reaches callbacks subscribed in
    // between; earlier ones were cleared when they ran.
    OnRemoteConfigReady();
}

void VeltraSdkManager::OnInitializeComplete() {
    // Set before the callbacks, so they already see the SDK as ready. They also run before the
    // remote-configuration event, so one that subscribes to it is served in the same pass, even
    // when start-up timed out and getters give defaults.
    ready = true;
    VeltraDebugger::Log(VeltraDebugType::Common, "Veltra SDK initialize complete");
    onInitializeComplete.RunAndClear();
    OnRemoteConfigReady();
    VeltraTrackingUserValue::Initialize();
}

void VeltraSdkManager::OnRemoteConfigReady() {
    // Callbacks added while these run are dropped with the rest.
    onRemoteConfigReady.Invoke();
    onRemoteConfigReady.Clear();
}

// ---- assets -----------------------------------------------------------------

const VeltraSdkSettings& VeltraSdkManager::Settings() {
    // The fallback is stored as well, so a missing asset is looked up and logged once, until
    // ResetForTesting.
    if (!settings) {
        if (auto json = eng::Resources::LoadJson("VeltraSdkSettings")) {
            settings = VeltraSdkSettings::FromJson(*json);
        } else {
            eng::Log::Error("VeltraSdkManager: the asset VeltraSdkSettings is missing; default settings are used");
            settings = VeltraSdkSettings{};
        }
    }
    return *settings;
}

VeltraSdkServices& VeltraSdkManager::VeltraServices() {
    // The registry is held by pointer and kept, so callers share one set of services and the
    // returned reference holds until ResetForTesting.
    if (!veltraServices) {
        if (auto json = eng::Resources::LoadJson("VeltraSdkServices")) {
            veltraServices = VeltraSdkServices::FromJson(*json);
        } else {
            eng::Log::Error("VeltraSdkManager: the asset VeltraSdkServices is missing; no service is registered");
            veltraServices = std::make_unique<VeltraSdkServices>();
        }
    }
    return *veltraServices;
}

// ---- dispatch ---------------------------------------------------------------

bool VeltraSdkManager::IsInternetConnection() {
    return eng::Platform::InternetReachability() != eng::NetworkReachability::NotReachable;
}

void VeltraSdkManager::DelayCall(float seconds, std::function<void()> callback) {
    // The immediate case comes before the host check, so it works before Initialize too.
    if (seconds <= 0) {
        if (callback) callback();
        return;
    }
    if (!instance) {
        // No host for the wait before start-up; the call is not made.
        eng::Log::Warning("VeltraSdkManager.DelayCall before Initialize: the delayed callback is dropped");
        return;
    }
    instance->StartDelayCall(seconds, std::move(callback));
}

void VeltraSdkManager::StartDelayCall(float seconds, std::function<void()> callback) {
    StartCoroutine(IEDelayCall(seconds, std::move(callback)));
}

// The callback is taken by value so that the coroutine owns it during the wait; a reference would
// dangle once DelayCall returned.
eng::Routine VeltraSdkManager::IEDelayCall(float seconds, std::function<void()> callback) {
    co_await eng::WaitForSeconds(seconds);
    if (callback) callback();
}

void VeltraSdkManager::MainThreadCall(std::function<void()> callback) {
    // Loaded once into a local, so a reset on another thread cannot null the pointer between test
    // and call.
    if (PostFn post = mainThreadContext.load()) {
        post([callback = std::move(callback)] {
            if (callback) callback();
        });
        return;
    }
    if (callback) callback();
}

// ---- application notices ----------------------------------------------------

void VeltraSdkManager::OnApplicationFocus(bool hasFocus) { VeltraServices().OnApplicationFocus(hasFocus); }

void VeltraSdkManager::OnApplicationPause(bool pauseStatus) { VeltraServices().OnApplicationPause(pauseStatus); }

void VeltraSdkManager::OnApplicationQuit() { VeltraServices().OnApplicationQuit(); }

// ---- tests ------------------------------------------------------------------

void VeltraSdkManager::ResetForTesting() {
    // The host goes first, while instance still leads to it; clearing the reference earlier would
    // leave the object behind.
    if (auto* host = instance.get()) eng::DestroyImmediate(host->gameObject());
    instance.Reset();
    ready = false;
    mainThreadContext.store(nullptr);
    onInitializeComplete.Clear();
    onRemoteConfigReady.Clear();
    veltraServices.reset();
    settings.reset();
    // This flag lives in another class but must fall too, or WaitForRemoteConfig could end at once
    // in a later run that does not start that service.
    VeltraFirebase::FirebaseRemoteReady = false;
}

}  // namespace Veltra
