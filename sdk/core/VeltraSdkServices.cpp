/*
 * Turns a JSON asset into a set of owned services and starts them in two stages. FromJson looks up
 * each entry's type name in one factory table shared by the whole program. Initialize rebuilds the
 * three working lists, which hold plain pointers into the owned services, and then starts only the
 * analytics service. Its ready callback starts the rest, and their callbacks take them off the
 * waiting list. The callbacks capture the registry's address, so it must stay alive and in place
 * while services can still report.
 */
#include "sdk/core/VeltraSdkServices.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/core/VeltraDebugger.h"
#include "sdk/personalization/VeltraOrvello.h"
#include "sdk/social/VeltraFacebook.h"

namespace Veltra {

namespace {

// The table is built on the first call, so static initializers elsewhere can register types in any
// order. The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, VeltraSdkServices::ServiceFactory, std::less<>>& Factories() {
    static std::map<std::string, VeltraSdkServices::ServiceFactory, std::less<>> factories{
        {"VeltraFirebase", [](const eng::Json&) { return std::make_unique<VeltraFirebase>(); }},
        {"VeltraAds", &AdsModule::VeltraAds::FromJson},
        {"VeltraAppsFlyer", &VeltraAppsFlyer::FromJson},
        {"VeltraOrvello", &VeltraOrvello::FromJson},
        {"VeltraFacebook", &VeltraFacebook::FromJson},
    };
    return factories;
}

// The service an asset entry describes, or null for an empty entry.
std::unique_ptr<VeltraService> MakeService(const eng::Json& entry, std::string_view where) {
    if (entry.is_null()) return nullptr;
    auto type = entry.is_object() ? entry.find("type") : entry.end();
    // The checks run left to right, so `type` is dereferenced only once it is known to point at a
    // member.
    if (!entry.is_object() || type == entry.end() || !type->is_string()) {
        eng::Log::Warning("VeltraSdkServices: " + std::string(where) + " names no service type; left empty");
        return nullptr;
    }
    const auto& name = type->get_ref<const std::string&>();
    auto factory = Factories().find(name);
    if (factory == Factories().end()) {
        eng::Log::Warning("VeltraSdkServices: unknown service type " + name + " in " + std::string(where) +
                          "; left empty");
        return nullptr;
    }
    auto service = factory->second(entry);
    if (service) {
        // A missing or non-boolean value leaves the flag as the factory made it; the base
        // constructor sets it to true.
        if (auto waiting = entry.find("waitingInit"); waiting != entry.end() && waiting->is_boolean())
            service->waitingInit = waiting->get<bool>();
    }
    return service;
}

std::string TypeText(const IVeltraService* service) {
    return std::to_string(static_cast<int>(service->ServiceType()));
}

}  // namespace

// Changes only what later FromJson calls make; services that already exist are untouched.
void VeltraSdkServices::RegisterServiceType(std::string typeName, ServiceFactory factory) {
    Factories().insert_or_assign(std::move(typeName), std::move(factory));
}

void VeltraSdkServices::UnregisterServiceType(std::string_view typeName) {
    // Erasing goes through the iterator because map::erase accepts a string_view key only from
    // C++23 on.
    if (auto it = Factories().find(typeName); it != Factories().end()) Factories().erase(it);
}

// Never returns null: an asset that is not an object gives an empty registry, whose Initialize
// then logs an error and starts nothing.
std::unique_ptr<VeltraSdkServices> VeltraSdkServices::FromJson(const eng::Json& json) {
    auto registry = std::make_unique<VeltraSdkServices>();
    if (!json.is_object()) {
        eng::Log::Error("VeltraSdkServices: the asset is not an object");
        return registry;
    }
    if (auto it = json.find("veltraFirebase"); it != json.end()) {
        auto service = MakeService(*it, "veltraFirebase");
        // The cast comes before release, so a service of another class stays with `service` and is
        // deleted at the end of this block.
        if (auto* firebase = dynamic_cast<VeltraFirebase*>(service.get())) {
            service.release();
            registry->SetFirebase(std::unique_ptr<VeltraFirebase>(firebase));
        } else if (service) {
            eng::Log::Error("VeltraSdkServices: veltraFirebase is not an analytics service");
        }
    }
    if (auto it = json.find("services"); it != json.end() && it->is_array()) {
        size_t i = 0;
        // Null results are added too, so positions in `services` match the asset, and the logged
        // index counts every entry.
        for (const auto& entry : *it) registry->AddService(MakeService(entry, "services[" + std::to_string(i++) + "]"));
    }
    return registry;
}

void VeltraSdkServices::SetFirebase(std::unique_ptr<VeltraFirebase> service) { veltraFirebase = std::move(service); }

void VeltraSdkServices::AddService(std::unique_ptr<VeltraService> service) { services.push_back(std::move(service)); }

// Classes are compared by exact dynamic type, so a subclass counts as a different class. An
// ignored duplicate is still owned by `services` but is neither started nor told about focus,
// pause or quit.
void VeltraSdkServices::Register(std::type_index type, VeltraService* service) {
    for (const auto& [known, _] : serviceDictionary) {
        if (known == type) {
            eng::Log::Error("VeltraSdkServices: a second service of one class (type " + TypeText(service) +
                            ") is ignored");
            return;
        }
    }
    serviceDictionary.emplace_back(type, service);
    servicesInstance.push_back(service);
    if (service->waitingInit) serviceInProcess.push_back(service);
}

void VeltraSdkServices::Initialize() {
    serviceDictionary.clear();
    serviceInProcess.clear();
    servicesInstance.clear();
    // Entered directly rather than through Register: in servicesInstance it would be started a
    // second time by its own ready callback. Being first, it also wins over a list entry of the
    // same class.
    if (veltraFirebase) serviceDictionary.emplace_back(std::type_index(typeid(VeltraFirebase)), veltraFirebase.get());
    for (const auto& service : services)
        if (service) Register(std::type_index(typeid(*service)), service.get());

    if (!veltraFirebase) {
        // Without it nothing else would ever start.
        eng::Log::Error("VeltraSdkServices: no analytics service; no service is started");
        return;
    }
    // The callback may run inside this call, so the lists must be complete before it.
    veltraFirebase->Initialize([this](IVeltraService* s) { OnFirebaseInitialize(s); });
}

void VeltraSdkServices::OnFirebaseInitialize(IVeltraService* serviceInited) {
    VeltraDebugger::Log(VeltraDebugType::Common, TypeText(serviceInited) + " initialize successfully");
    // A service that reports at once leaves the waiting list inside this loop.
    auto started = servicesInstance;
    for (auto* service : started) service->Initialize([this](IVeltraService* s) { OnServiceInitialized(s); });
}

// A service that is not waited for, or that has already reported, is not found here and changes
// nothing.
void VeltraSdkServices::OnServiceInitialized(IVeltraService* serviceInited) {
    VeltraDebugger::Log(VeltraDebugType::Common, TypeText(serviceInited) + " initialize successfully");
    auto it = std::find(serviceInProcess.begin(), serviceInProcess.end(), serviceInited);
    if (it != serviceInProcess.end()) serviceInProcess.erase(it);
}

// The loop runs over a copy, so a handler that causes the dictionary to be rebuilt cannot
// invalidate it. Services are told whether or not they have reported ready. Pause and quit work
// the same way.
void VeltraSdkServices::OnApplicationFocus(bool focus) {
    auto targets = serviceDictionary;
    for (const auto& [_, service] : targets) service->OnApplicationFocus(focus);
}

void VeltraSdkServices::OnApplicationPause(bool pause) {
    auto targets = serviceDictionary;
    for (const auto& [_, service] : targets) service->OnApplicationPause(pause);
}

void VeltraSdkServices::OnApplicationQuit() {
    auto targets = serviceDictionary;
    for (const auto& [_, service] : targets) service->OnApplicationQuit();
}

}  // namespace Veltra
