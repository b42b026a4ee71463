#pragma once
// The SDK settings asset, read from the content store as "VeltraSdkSettings".
// Members the asset leaves out keep the defaults below.
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/core/VeltraDebugger.h"

namespace Veltra {

class VeltraSdkSettings {
public:
    std::string appID_Android;
    std::string appID_IOS;
    // Seconds the start-up waits for its waited services at most.
    int timeout = 10;
    std::vector<VeltraDebugType> logTypes{VeltraDebugType::All};
    bool internetConnection = true;
    // The developer tools (the on-screen event log, the SDK inspector) show
    // ids and project facts: they open only in a build that turns this on.
    bool developerTools = false;
    // Where the SDK inspector downloads its list of required libraries
    // (storage host and bucket) and looks the app's project up.
    std::string inspectorStorageHost = "https://firebasestorage.googleapis.com";
    std::string inspectorStorageBucket = "veltra-sdk.appspot.com";
    std::string inspectorLookupService = "https://api.veltra.dev";
    // The app's keys for the attribution service and the personalisation
    // service (Android and the other mobile platform). They are credentials:
    // nothing writes them to the console or to analytics.
    std::string appsFlyerDevKey;
    std::string orvelloAndroidApiKey;
    std::string orvelloIosApiKey;

    // The settings with every member the JSON object names overwritten; a
    // member of the wrong kind keeps its default and is reported.
    static VeltraSdkSettings FromJson(const eng::Json& json);
};

// The name of the SDK's storage folder.
class VeltraSDKWIZ {
public:
    static inline const std::string DataFolder = "VeltraSdkStorage";
};

}  // namespace Veltra
