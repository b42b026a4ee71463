#pragma once
// The service registry. The analytics and remote-configuration service starts
// alone first; every other service starts, in list order, when that one
// reports ready. The registry keeps the waited services that have not reported
// yet, finds a service by its exact class and passes focus, pause and quit to
// every service in registration order.
//
// Its content is the asset "VeltraSdkServices": the analytics service and the
// list of the others, each named by its registered type name with its fields,
// for example
//   {"veltraFirebase": {"type": "VeltraFirebase"},
//    "services": [{"type": "VeltraAds", "waitingInit": true}, null]}
// A service type is a C++ class made by a factory registered under its name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraService.h"

namespace Veltra {

class VeltraSdkServices {
public:
    // Makes a service from its entry of the asset (the whole entry object;
    // the registry itself applies "waitingInit").
    using ServiceFactory = std::function<std::unique_ptr<VeltraService>(const eng::Json& fields)>;

    // "VeltraFirebase" is known from the start; other modules register theirs.
    // A second registration of a name replaces the first.
    static void RegisterServiceType(std::string typeName, ServiceFactory factory);
    static void UnregisterServiceType(std::string_view typeName);

    // The registry described by an asset. Unknown type names and entries that
    // are not objects become empty entries, reported on the console.
    static std::unique_ptr<VeltraSdkServices> FromJson(const eng::Json& json);

    VeltraSdkServices() = default;
    VeltraSdkServices(const VeltraSdkServices&) = delete;
    VeltraSdkServices& operator=(const VeltraSdkServices&) = delete;

    // Content set in code: the analytics service, and the next list entry
    // (null for an empty entry).
    void SetFirebase(std::unique_ptr<VeltraFirebase> service);
    void AddService(std::unique_ptr<VeltraService> service);

    // Registers every service and starts the analytics service.
    void Initialize();
    // No waited service is still outstanding.
    bool IsAllServicesInitialized() const { return serviceInProcess.empty(); }

    // The service registered under exactly class T, or null.
    template <typename T>
    T* GetService() const {
        for (const auto& [type, service] : serviceDictionary)
            if (type == std::type_index(typeid(T))) return dynamic_cast<T*>(service);
        return nullptr;
    }

    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

private:
    void Register(std::type_index type, VeltraService* service);
    void OnFirebaseInitialize(IVeltraService* serviceInited);
    void OnServiceInitialized(IVeltraService* serviceInited);

    std::unique_ptr<VeltraFirebase> veltraFirebase;
    std::vector<std::unique_ptr<VeltraService>> services;
    // Every registered service under its class, in registration order.
    std::vector<std::pair<std::type_index, VeltraService*>> serviceDictionary;
    std::vector<IVeltraService*> serviceInProcess;
    std::vector<VeltraService*> servicesInstance;
};

}  // namespace Veltra
