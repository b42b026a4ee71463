#pragma once
// The analytics and remote-configuration service. The registry starts it
// first and starts every other service when it reports ready. Its statics
// are the run's single remote-configuration object and the flag that remote
// configuration has arrived.
#include <memory>

#include "sdk/core/VeltraFirebaseConfig.h"
#include "sdk/core/VeltraFirebaseRemoteConfig.h"
#include "sdk/core/VeltraService.h"

namespace Veltra {

class VeltraFirebase : public VeltraService {
public:
    static VeltraFirebaseRemoteConfig remote;
    // Remote configuration has been fetched and activated in this run.
    static inline bool FirebaseRemoteReady = false;

    // The analytics configuration asset; when unset, remote configuration
    // takes the content store's "VeltraFirebaseConfig".
    std::shared_ptr<const VeltraFirebaseConfig> config;

    VeltraServiceType ServiceType() const override { return VeltraServiceType::FirebaseService; }
    bool Ready() const override { return ready_; }
    void SetReady(bool ready) override { ready_ = ready; }
    // Clears FirebaseRemoteReady and runs the base start.
    void Initialize(InitializedCallback onInitialized) override;

private:
    static inline VeltraFirebase* instance = nullptr;
    bool ready_ = false;
};

}  // namespace Veltra
