#pragma once
// A fresh run with the SDK's developer tools turned on in its settings,
// analytics ready, and the Java bridge and web stand-ins at their defaults.
#include <string>

#include "engine/content/Resources.h"
#include "engine/storage/JsonRecord.h"
#include "sdk/analytics/AnalyticsFixture.h"
#include "services/android/JavaBridge.h"
#include "services/web/WebRequests.h"

namespace Veltra::Testing {

class DebugToolsRun : public AnalyticsRun {
protected:
    DebugToolsRun() {
        SetDeveloperTools(true);
        ResetStandIns();
        MakeReady();
    }
    ~DebugToolsRun() override {
        eng::Resources::Unregister<eng::Json>("VeltraSdkSettings");
        ResetStandIns();
    }

    static void SetDeveloperTools(bool on) {
        eng::Resources::Unregister<eng::Json>("VeltraSdkSettings");
        eng::Resources::Register<eng::Json>("VeltraSdkSettings", eng::Json{{"developerTools", on}});
    }
    static void ResetStandIns() {
        svc::SetJavaBridgeInstance(nullptr);
        svc::SetWebRequestsInstance(nullptr);
        svc::JavaBridge::Reset();
        svc::WebRequests::Reset();
    }
};

}  // namespace Veltra::Testing
