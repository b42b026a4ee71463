#pragma once
// The personalisation service: its settings, its fixed names, the analytics
// listener and the rule results. It has no transport in this build: it
// starts and reports ready at once, and nothing is requested, sent or
// stored for it.
//
// The API keys are credentials: they come from the SDK settings
// (VeltraSdkSettings::orvelloAndroidApiKey, orvelloIosApiKey), never from
// the registry entry, and are never written to the console or to analytics.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Teardown.h"
#include "engine/storage/JsonRecord.h"
#include "sdk/core/VeltraService.h"
#include "sdk/personalization/OrvelloHandler.h"
#include "sdk/personalization/PersonalizationResult.h"

namespace Veltra {

struct OrvelloConfig {
    // Trailing "/" characters go when the service starts.
    std::string trackingBaseUrl;
    std::string androidApiKey;
    std::string iosApiKey;
    int64_t cacheTtlSeconds = 0;
    int32_t timeoutSeconds = 10;
    std::string personalizationBaseUrl = "https://personalization.orvello.io";

    const std::string& ApiKey() const { return androidApiKey; }
};

class VeltraOrvello : public VeltraService {
public:
    static constexpr const char* k_CachePrefix = "orvello_pz_";
    static constexpr const char* k_CacheTsPrefix = "orvello_pz_ts_";
    static constexpr const char* k_GetAllSegmentsRule = "get_all_segments";
    static constexpr const char* k_SegmentsKey = "segments";
    static constexpr const char* k_ExpSegmentsProperty = "exp_segments";

    static inline VeltraOrvello* instance = nullptr;
    static OrvelloHandler& orvelloHandler();

    // Must be set: without it the service cannot start.
    std::shared_ptr<OrvelloConfig> config;
    std::map<std::string, PersonalizationResult> m_cache;
    std::map<std::string, std::map<std::string, std::string>> m_trackedRules;

    // The service of a registry entry: its "config" object (no "config": none)
    // with the API keys from the SDK settings.
    static std::unique_ptr<VeltraService> FromJson(const eng::Json& fields);

    ~VeltraOrvello() override;

    VeltraServiceType ServiceType() const override { return VeltraServiceType::OrvelloService; }
    bool Ready() const override { return ready_; }
    void SetReady(bool ready) override { ready_ = ready; }
    void Initialize(InitializedCallback onInitialized) override;

private:
    static inline const int instanceTeardown_ = eng::ResetAtTeardown(instance);
    bool ready_ = false;
};

}  // namespace Veltra
