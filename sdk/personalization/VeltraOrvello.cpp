/*
 * Builds the service from its registry entry and starts it. FromJson fills a config from the entry
 * and adds the keys from the SDK settings; Initialize then publishes the service as the shared
 * instance and reports it ready without waiting for anything.
 */
#include "sdk/personalization/VeltraOrvello.h"

#include <utility>

#include "engine/core/Log.h"
#include "sdk/core/VeltraSdkManager.h"

namespace Veltra {

OrvelloHandler& VeltraOrvello::orvelloHandler() {
    static OrvelloHandler handler;
    return handler;
}

std::unique_ptr<VeltraService> VeltraOrvello::FromJson(const eng::Json& fields) {
    auto service = std::make_unique<VeltraOrvello>();
    auto it = fields.find("config");
    // The service is still returned without a config, and Initialize later refuses to start it.
    if (it == fields.end() || !it->is_object()) return service;
    auto config = std::make_shared<OrvelloConfig>();
    // A member that is absent keeps its default silently; one of the wrong kind is reported too.
    auto take = [&](const char* name, auto& field) {
        auto member = it->find(name);
        if (member != it->end() && !eng::jsonrec::Take(*member, field))
            eng::Log::Warning(std::string("VeltraOrvello: config ") + name + " has the wrong kind; its default is kept");
    };
    take("trackingBaseUrl", config->trackingBaseUrl);
    take("cacheTtlSeconds", config->cacheTtlSeconds);
    take("timeoutSeconds", config->timeoutSeconds);
    take("personalizationBaseUrl", config->personalizationBaseUrl);
    // Keys in the registry would ship in every asset dump; only their
    // presence is reported, never their text.
    if (it->contains("androidApiKey") || it->contains("iosApiKey"))
        eng::Log::Warning("VeltraOrvello: API keys in the registry entry are ignored; they belong in "
                          "VeltraSdkSettings (orvelloAndroidApiKey, orvelloIosApiKey)");
    const VeltraSdkSettings& settings = VeltraSdkManager::Settings();
    config->androidApiKey = settings.orvelloAndroidApiKey;
    config->iosApiKey = settings.orvelloIosApiKey;
    service->config = std::move(config);
    return service;
}

VeltraOrvello::~VeltraOrvello() {
    // Another service may have become the instance since, and its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void VeltraOrvello::Initialize(InitializedCallback onInitialized) {
    VeltraService::Initialize(std::move(onInitialized));
    if (!config) {
        eng::Log::Error("VeltraOrvello: no config is set; the service cannot start");
        return;
    }
    instance = this;
    // The shared config itself is edited, so its other holders see the trimmed text too. "a//"
    // becomes "a", and a text of slashes alone becomes empty.
    std::string& url = config->trackingBaseUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    // Set before the event, so that a listener asking Ready() gets true.
    SetReady(true);
    OnInitialized.Invoke(this);
}

}  // namespace Veltra
