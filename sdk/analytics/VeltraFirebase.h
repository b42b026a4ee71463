#pragma once
// The analytics and remote-configuration service. The registry starts it
// first and starts every other service when it reports ready.
//
// Its start asks the service SDK to check its dependencies. When they are
// usable it starts analytics, remote configuration, the two ids and push
// messages, in that order; when not, analytics drops every call and nothing
// else of it starts. Either way it reports ready 0.1 s after the first frame
// on which remote configuration is seen ready, or 0.1 s after 5 s of counted
// scaled frame time, whichever comes first; and 5 s after the dependency
// answer, then every 5 s, at most five times, it tries to flush the events
// queued before analytics could send.
//
// Its statics are the run's single remote-configuration, push-message and
// analytics objects, and the flag that remote configuration has arrived.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Teardown.h"
#include "sdk/analytics/AdTypeLog.h"
#include "sdk/analytics/LogParameter.h"
#include "sdk/analytics/VeltraFirebaseAnalytic.h"
#include "sdk/analytics/VeltraFirebaseMessage.h"
#include "sdk/core/VeltraService.h"
#include "sdk/remoteconfig/VeltraFirebaseConfig.h"
#include "sdk/remoteconfig/VeltraFirebaseRemoteConfig.h"
#include "services/analytics/DependencyCheck.h"
#include "services/analytics/Installations.h"

namespace Veltra {

class VeltraFirebase : public VeltraService {
public:
    static VeltraFirebaseRemoteConfig remote;
    static VeltraFirebaseMessage message;
    static VeltraFirebaseAnalytic analytic;
    // Remote configuration has been fetched and activated in this run.
    static inline bool FirebaseRemoteReady = false;
    // The catch-all not-usable status until the check answers, then its answer.
    static inline svc::DependencyStatus dependencyStatus = svc::DependencyStatus::UnavailableOther;

    // The analytics configuration asset; when unset at the start, the
    // content store's "VeltraFirebaseConfig".
    std::shared_ptr<const VeltraFirebaseConfig> config;

    VeltraFirebase() = default;
    ~VeltraFirebase() override;
    VeltraFirebase(const VeltraFirebase&) = delete;
    VeltraFirebase& operator=(const VeltraFirebase&) = delete;

    VeltraServiceType ServiceType() const override { return VeltraServiceType::FirebaseService; }
    bool Ready() const override { return ready_; }
    void SetReady(bool ready) override { ready_ = ready; }
    // Returns at once; reports ready later.
    void Initialize(InitializedCallback onInitialized) override;
    // Remote configuration refetches on some pauses.
    void OnApplicationPause(bool pause) override;

    // The user id of analytics and of crash reporting.
    static void SetCustomUserId(std::string_view customUserId);
    // The configuration of the started service; null before a start or once
    // that service is gone.
    static const VeltraFirebaseConfig* GetConfig();
    // Gives `input` unchanged.
    std::vector<LogParameter> GetAdmobParameter(int step, std::vector<LogParameter> input, AdTypeLog adType);

    // A new run's state of the statics (tests): nothing started, analytics
    // unavailable, push messages and remote configuration reset.
    static void ResetForTesting();

protected:
    // The start every analytics service makes first: this becomes the
    // started service, FirebaseRemoteReady is cleared and the base start
    // runs. Initialize goes on from there.
    void BeginInitialize(InitializedCallback onInitialized);
    // With usable dependencies: analytics, remote configuration, the ids and
    // push messages.
    virtual void InitializeFirebase();
    void GetIdAsync();
    void GetAnalyticsInstanceIdAsync();

private:
    void OnDependencyAnswer(svc::DependencyStatus status);
    eng::Routine WaitRemoteConfig();
    eng::Routine WaitToLog();
    // Whether a request completed; a cancelled or faulted one is described
    // on the SDK's debug log.
    static bool LogTaskCompletion(svc::TaskOutcome outcome, std::string_view operation);

    static inline VeltraFirebase* instance = nullptr;
    static inline svc::IInstallations* installations = nullptr;
    static inline const int teardown_ = eng::AtTeardown(&VeltraFirebase::ResetForTesting);
    bool ready_ = false;
    // Continuations of the service SDK check it, so a service gone in the
    // meantime is left alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Veltra
