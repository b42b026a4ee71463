#pragma once
// The contract of an SDK service: which module it is, whether it has finished
// starting, its start with a ready callback, and the application's focus,
// pause and quit.
#include <cstdint>
#include <functional>

namespace Veltra {

enum class VeltraServiceType : uint8_t {
    AdsService = 0,
    FirebaseService = 2,
    TrackingService = 3,
    AppsFlyerService = 4,
    FacebookService = 5,
    OrvelloService = 6,
};

class IVeltraService {
public:
    using InitializedCallback = std::function<void(IVeltraService*)>;

    virtual ~IVeltraService() = default;

    virtual VeltraServiceType ServiceType() const = 0;
    virtual bool Ready() const = 0;
    virtual void SetReady(bool ready) = 0;
    // Starts the service; `onInitialized` is called with the service once it
    // is ready.
    virtual void Initialize(InitializedCallback onInitialized) = 0;
    virtual void OnApplicationFocus(bool focus) = 0;
    virtual void OnApplicationPause(bool pause) = 0;
    virtual void OnApplicationQuit() = 0;
};

}  // namespace Veltra
