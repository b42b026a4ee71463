#pragma once
// The entry points of the SDK's developer tools: the on-screen log of sent
// analytics events, a "transport" hook for events (an address and a port
// kept, no connection behind it), and the SDK inspector.
//
// The tools show event parameters, ids and project facts, which players must
// not see: they open only in a build whose SDK settings turn
// "developerTools" on (off by default). Nothing in the game calls them.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"

namespace Veltra {

class EventLogData;
class OnScreenDebugLog;

class VeltraDebugView {
public:
    static inline std::optional<std::string> ip;
    static inline uint16_t port = 0;

    // The SDK settings' "developerTools".
    static bool DeveloperToolsEnabled();

    // Shows the window (made on first use, kept across scene loads) and
    // collects sent events into it; subscribed once however often opened.
    static void OpenDebugLogScreen();
    // Hides the window and stops collecting.
    static void CloseDebugLogScreen();
    static void StartTransportDebugView(std::string _ip, uint16_t _port);
    static void StopTransportDebugView();
    static void ShowSdkInfo();

    // The line the window shows for a sent event.
    static std::string FormatLine(const EventLogData& data);

private:
    static void OnLogEventScreen(const EventLogData& data);
    static void OnLogEventTransport(const EventLogData& data) {}
    // Says on the console that the tools are off; true when they are on.
    static bool Allowed(const char* what);

    static inline bool active = false;
    static inline eng::Ref<OnScreenDebugLog> onScreenDebugLog;
    static inline std::optional<eng::EventToken> screenToken;
    static inline std::optional<eng::EventToken> transportToken;
    static inline const int teardown_ = eng::AtTeardown([] {
        ip.reset();
        port = 0;
        active = false;
        onScreenDebugLog = {};
        screenToken.reset();
        transportToken.reset();
    });
};

}  // namespace Veltra
