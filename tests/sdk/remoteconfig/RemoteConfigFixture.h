/*
 * Lets a test play a remote-config run step by step. Start passes default entries to the global
 * remote object, whose fetch then waits in the scripted service until Succeed, Fail or Cancel ends
 * it. Fetched values move from fetched to active on activation, and GetValue looks in active first
 * and in the defaults second. The remote object, readiness flag, service instance and event list
 * are global state, so they are reset both before and after each test.
 */
#pragma once
// A scripted remote-configuration service and a fixture that starts each
// test as a fresh run: an empty store in memory, the run's remote object
// reset, no attribution events, the console captured.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/settings/UserData.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Veltra::Testing {

// Fetches wait until the test answers them. Activation happens at once,
// unless `deferActivation` holds it until ActivateNow.
class ScriptedRemoteConfig : public svc::IRemoteConfig {
public:
    // Calls done before returning, so the caller's continuation runs inside its own call.
    void SetDefaultsAsync(svc::DefaultValues d, std::function<void()> done) override {
        defaults = std::move(d);
        ++defaultsInstalled;
        if (done) done();
    }
    void FetchAsync(double cacheExpirationSeconds, std::function<void(svc::FetchOutcome)> done) override {
        // One entry per fetch, kept after the fetch ends, which is why Fetches() counts finished
        // fetches too.
        cacheExpirations.push_back(cacheExpirationSeconds);
        pending.push_back(std::move(done));
        info.lastFetchStatus = svc::LastFetchStatus::Pending;
    }
    svc::ConfigInfo Info() const override { return info; }
    void ActivateAsync(std::function<void(bool)> done) override {
        ++activations;
        // Stored before ActivateNow, which takes the callback from this member.
        activationDone = std::move(done);
        if (!deferActivation) ActivateNow();
    }
    svc::ConfigValue GetValue(std::string_view key) const override {
        // An empty text from the server is still returned as a Remote value. Deciding that empty
        // means no value is left to the code under test.
        if (auto it = active.find(std::string(key)); it != active.end()) return {it->second, svc::ValueSource::Remote};
        if (auto it = defaults.find(key); it != defaults.end())
            return {svc::DefaultText(it->second), svc::ValueSource::Default};
        return {};
    }

    void ActivateNow() {
        // Replaces the active set whole, so a key absent from the latest fetch falls back to its
        // default. Calling this again without a new Succeed would leave no remote values.
        active = std::move(fetched);
        fetched.clear();
        // Moved into a local first, so a callback that starts another activation can store its own
        // without overwriting the one running.
        if (auto done = std::move(activationDone)) done(true);
    }

    // Ends the oldest waiting fetch the way the server would.
    void Succeed(std::map<std::string, std::string> values) {
        fetched = std::move(values);
        // Set before End, because the callback may ask for Info() while it runs.
        info.lastFetchStatus = svc::LastFetchStatus::Success;
        End(svc::FetchOutcome::Completed);
    }
    void Fail() {
        info.lastFetchStatus = svc::LastFetchStatus::Failure;
        info.lastFetchFailureReason = svc::FetchFailureReason::Error;
        End(svc::FetchOutcome::Faulted);
    }
    // Leaves the fetch status at Pending; Succeed and Fail both change it.
    void Cancel() { End(svc::FetchOutcome::Cancelled); }

    size_t Fetches() const { return cacheExpirations.size(); }

    svc::DefaultValues defaults;
    int defaultsInstalled = 0;
    std::map<std::string, std::string> fetched, active;
    svc::ConfigInfo info;
    std::vector<double> cacheExpirations;
    std::vector<std::function<void(svc::FetchOutcome)>> pending;
    bool deferActivation = false;
    int activations = 0;
    std::function<void(bool)> activationDone;

private:
    void End(svc::FetchOutcome outcome) {
        // On an empty queue this records a failure and returns, so an answer without a fetch does
        // not read past the queue.
        ASSERT_FALSE(pending.empty()) << "no fetch is waiting";
        auto done = std::move(pending.front());
        // Removed before the callback runs, since the callback may start a new fetch and append to
        // the same vector.
        pending.erase(pending.begin());
        done(outcome);
    }
};

// Entries made as the asset would list them.
inline RemoteConfigDefaultByString Entry(std::string key, DataType type) {
    RemoteConfigDefaultByString e;
    e.key = std::move(key);
    e.customKey = true;
    e.dataType = type;
    return e;
}
// The typed builders fill just the value field that matches the data type and leave the others as
// the struct sets them.
inline RemoteConfigDefaultByString IntEntry(std::string key, int value) {
    auto e = Entry(std::move(key), DataType::Int);
    e.defaultInt = value;
    return e;
}
inline RemoteConfigDefaultByString FloatEntry(std::string key, float value) {
    auto e = Entry(std::move(key), DataType::Float);
    e.defaultFloat = value;
    return e;
}
inline RemoteConfigDefaultByString BoolEntry(std::string key, bool value) {
    auto e = Entry(std::move(key), DataType::Boolean);
    e.defaultBoolean = value;
    return e;
}
inline RemoteConfigDefaultByString StringEntry(std::string key, std::string value) {
    auto e = Entry(std::move(key), DataType::String);
    e.defaultString = std::move(value);
    return e;
}

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::StartCapture();
        // The store is opened here and not in NewRun, so that cached copies last from one run to
        // the next within a test.
        eng::PlayerPrefs::OpenInMemory();
        NewRun();
    }
    void TearDown() override {
        VeltraFirebase::remote.ResetForTesting();
        VeltraFirebase::FirebaseRemoteReady = false;
        // Drops the scripted service, so later tests do not inherit its values or counters.
        svc::SetRemoteConfigInstance(nullptr);
        VeltraAppsFlyer::ClearSentEventsForTesting();
        UserData::ResetForTesting();
        eng::Log::StopCapture();
        eng::Log::SetEcho(true);
    }

    // A new run on the same store: the remote object, the service and the
    // flags as at launch.
    void NewRun() {
        VeltraFirebase::remote.ResetForTesting();
        VeltraFirebase::FirebaseRemoteReady = false;
        VeltraAppsFlyer::ClearSentEventsForTesting();
        UserData::ResetForTesting();
        // A fresh service starts with no defaults, values or pending fetches, and counters at 0.
        // Console capture is not restarted, so line counts run on across runs.
        service = std::make_shared<ScriptedRemoteConfig>();
        svc::SetRemoteConfigInstance(service);
    }

    // Initialize with these entries as the configuration asset's list.
    void Start(std::vector<RemoteConfigDefaultByString> entries) {
        // A new configuration for each Start, so entries from an earlier run do not carry over.
        auto config = std::make_shared<VeltraFirebaseConfig>();
        config->defaultConfigs = std::move(entries);
        firebase.config = config;
        remote().Initialize(firebase);
    }

    static VeltraFirebaseRemoteConfig& remote() { return VeltraFirebase::remote; }
    // Counts events since the last NewRun, and just those sent without values.
    static size_t LaunchAppCount() {
        size_t n = 0;
        for (const auto& e : VeltraAppsFlyer::SentEvents())
            if (e.eventName == "LaunchApp" && e.eventValues.empty()) ++n;
        return n;
    }
    static size_t LinesContaining(std::string_view fragment) {
        size_t n = 0;
        for (const auto& l : eng::Log::Captured())
            if (l.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    VeltraFirebase firebase;
    std::shared_ptr<ScriptedRemoteConfig> service;
};

}  // namespace Veltra::Testing
