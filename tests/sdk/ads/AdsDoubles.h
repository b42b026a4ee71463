#pragma once
// Doubles for the ads module: a scripted ad unit that follows the unit
// protocol and answers loads and shows when the test says (or by a fill
// policy), a scripted mediation that declares the scripted unit as its class
// for every format and reports ready when the test says, a remote
// configuration answering from a map, and a fixture that starts each test as
// a fresh run with the SDK's host object in place.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/AdUnit.h"
#include "sdk/ads/AdUnitFactory.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/ads/VeltraMediation.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkManager.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "support/TestRuntime.h"

namespace Veltra::Testing {

using namespace Veltra::AdsModule;

class TestAdUnit : public AdUnit {
public:
    // How a request is answered: by the test, or on the next main-thread
    // drain with a fill or a no-fill.
    enum class Answer { Wait, Fill, NoFill };

    TestAdUnit(MediationType mediation, AdsModule::AdType type) : mediation_(mediation), type_(type) {}

    MediationType Mediation() const override { return mediation_; }
    AdsModule::AdType AdType() const override { return type_; }

    void RequestAds() override {
        if (!PreCheck()) {
            ++preCheckFailures;
            RetryRequestAds();
            return;
        }
        OnStartRequestAd();
        adState = AdState::Requesting;
        requests.push_back(CurrentAdId());
        requestTimes.push_back(eng::Time::time());
        if (answer == Answer::Wait) return;
        std::weak_ptr<AdUnit> weak = weak_from_this();
        bool fill = answer == Answer::Fill;
        VeltraSdkManager::MainThreadCall([weak, fill] {
            auto unit = std::static_pointer_cast<TestAdUnit>(weak.lock());
            if (!unit) return;
            if (fill)
                unit->FinishLoad();
            else
                unit->FailLoad();
        });
    }
    void FinishLoad() {
        adState = AdState::Loaded;
        retryAttempt = 0;
        OnAdLoaded.Invoke(AdLoadedData(Self()));
    }
    void FailLoad() {
        adState = AdState::Failed;
        OnAdLoadFailed.Invoke(AdLoadFailedData(Self(), "no fill", 3));
        if (!TryRequestNextAdId()) RetryRequestAds();
    }
    bool Ready() override { return adState == AdState::Loaded; }
    void Show(AdPlacement placement, ShowCallback callback) override {
        ++showCalls;
        placement_ = placement;
        onAdClosedCallback = std::move(callback);
        active = true;
        OnStartShowAd();
        adState = AdState::Showing;
    }
    // The ad closes (or grants its reward) with `result`.
    void Close(bool result) {
        adState = AdState::Closed;
        InvokeAdClosedCallback(result);
        ResetAdIdWaterfall();
        RetryRequestAds();
    }
    void Hide() override {
        ++hideCalls;
        active = false;
    }
    void DestroyAd() override {
        ++destroyCalls;
        active = false;
        adState = AdState::Destroyed;
    }
    void Teardown() override {
        ++teardowns;
        AdUnit::Teardown();
    }

    int AdIdIndex() const { return adIdIndex; }
    void Settle(bool result) { InvokeAdClosedCallback(result); }
    void SetShowCallback(ShowCallback callback) { onAdClosedCallback = std::move(callback); }
    // A faulty network adapter: the caller's callback called directly, twice.
    void AnswerTwiceDirectly(bool first, bool second) {
        ShowCallback callback = onAdClosedCallback;
        if (!callback) return;
        callback(first);
        callback(second);
    }

    Answer answer = Answer::Wait;
    std::vector<std::string> requests;
    std::vector<float> requestTimes;
    int preCheckFailures = 0;
    int showCalls = 0, hideCalls = 0, destroyCalls = 0, teardowns = 0;

private:
    MediationType mediation_;
    AdsModule::AdType type_;
};

class TestMediation : public VeltraMediation {
public:
    explicit TestMediation(MediationType type) : type_(type) {}

    MediationType GetMediationType() const override { return type_; }
    void Initialize(VeltraAds* veltraAds) override {
        VeltraMediation::Initialize(veltraAds);
        ++initializeCount;
        for (AdsModule::AdType t : EnumMembers(AdsModule::AdType{})) {
            if (noClassFor.contains(t)) continue;
            MediationType m = type_;
            AdUnitFactory::SetUnitClass(m, t, [this, m, t](const AdUnitId&) {
                auto unit = std::make_shared<TestAdUnit>(m, t);
                unit->answer = fill;
                made.push_back(unit);
                return unit;
            });
        }
        if (reportAtOnce) Report();
    }
    void CreateAdUnit(const AdUnitId& adUnitId) override {
        bool newUnit = false;
        auto unit = AdUnitFactory::CreateAdUnit(type_, &adUnitId, newUnit);
        if (unit) ads->AddUnit(unit, newUnit);
    }
    // The network is ready: the units are made, then the mediation reports.
    void Report() {
        CreateAdUnits();
        SetReady(true);
        OnInitialized.Invoke(this);
    }
    void AddEditorUnit(AdsModule::AdType type, std::vector<std::string> ids, int priority = 0) {
        AdUnitId record;
        record.adType = type;
        record.ids = std::move(ids);
        record.priority = priority;
        androidConfig.adUnitIds.push_back(std::move(record));
    }
    // The unit of the format made last, or null.
    std::shared_ptr<TestAdUnit> Made(AdsModule::AdType type) const {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if ((*it)->AdType() == type) return *it;
        return nullptr;
    }

    bool reportAtOnce = false;
    TestAdUnit::Answer fill = TestAdUnit::Answer::Wait;
    std::set<AdsModule::AdType> noClassFor;
    int initializeCount = 0;
    std::vector<std::shared_ptr<TestAdUnit>> made;

private:
    MediationType type_;
};

// Remote values from a map, as after a finished fetch.
class MapRemoteConfig : public svc::IRemoteConfig {
public:
    void SetDefaultsAsync(svc::DefaultValues, std::function<void()> done) override {
        if (done) done();
    }
    void FetchAsync(double, std::function<void(svc::FetchOutcome)> done) override {
        if (done) done(svc::FetchOutcome::Completed);
    }
    svc::ConfigInfo Info() const override { return {}; }
    void ActivateAsync(std::function<void(bool)> done) override {
        if (done) done(false);
    }
    svc::ConfigValue GetValue(std::string_view key) const override {
        auto it = values.find(std::string(key));
        return it != values.end() ? svc::ConfigValue(it->second, svc::ValueSource::Remote) : svc::ConfigValue();
    }
    std::map<std::string, std::string> values;
};

class AdsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;  // exact in binary

    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::StartCapture();
        rt = std::make_unique<eng::test::TestRuntime>();
        eng::PlayerPrefs::OpenInMemory();
        VeltraSdkManager::ResetForTesting();
        eng::Resources::Register<eng::Json>("VeltraSdkSettings", eng::Json{{"timeout", 10}});
        eng::Resources::Register<eng::Json>("VeltraSdkServices", eng::Json{{"services", eng::Json::array()}});
        remoteValues = std::make_shared<MapRemoteConfig>();
        svc::SetRemoteConfigInstance(remoteValues);
        VeltraFirebase::remote.ResetForTesting();
        VeltraFirebaseRemoteConfig::FetchStatus = ConfigFetchStatus::Fetched;
        // The host object that runs the SDK's delays and posted calls.
        VeltraSdkManager::Initialize(nullptr);
        VeltraAds::SetConsentReady(true);
    }
    void TearDown() override {
        ads.reset();
        VeltraSdkManager::ResetForTesting();
        rt.reset();
        VeltraFirebase::remote.ResetForTesting();
        svc::SetRemoteConfigInstance(nullptr);
        eng::Resources::Unregister<eng::Json>("VeltraSdkSettings");
        eng::Resources::Unregister<eng::Json>("VeltraSdkServices");
        eng::Platform::Reset();
        eng::Log::StopCapture();
        eng::Log::SetEcho(true);
    }

    void Remote(const std::string& key, const std::string& value) { remoteValues->values[key] = value; }

    // A service listing these mediations, started now (game clock 0 + what
    // has run so far).
    VeltraAds& StartAds(std::vector<std::shared_ptr<TestMediation>> list = {}) {
        ads = std::make_unique<VeltraAds>();
        for (auto& m : list) ads->mediations.push_back(m);
        ads->Initialize([this](IVeltraService*) { ++readyReports; });
        return *ads;
    }
    std::shared_ptr<TestMediation> Mediation(MediationType type) { return std::make_shared<TestMediation>(type); }

    void Step(float seconds) { rt->StepSeconds(seconds, kFrame); }
    void StepFrames(int frames) { rt->StepFrames(frames, kFrame); }
    static size_t LinesContaining(std::string_view fragment) {
        size_t n = 0;
        for (const auto& l : eng::Log::Captured())
            if (l.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<eng::test::TestRuntime> rt;
    std::shared_ptr<MapRemoteConfig> remoteValues;
    std::unique_ptr<VeltraAds> ads;
    int readyReports = 0;
};

// A unit made directly, outside any service, for the unit base's own rules.
inline std::shared_ptr<TestAdUnit> MakeUnit(MediationType mediation, AdsModule::AdType type,
                                            const AdUnitId& record) {
    auto unit = std::make_shared<TestAdUnit>(mediation, type);
    unit->priority = record.priority;
    unit->Initialize(record);
    return unit;
}

}  // namespace Veltra::Testing
