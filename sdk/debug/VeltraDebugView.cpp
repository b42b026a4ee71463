/*
 * Opens and closes the developer tools and ties them to the analytics event stream. Opening the
 * log screen passes the developer tools check, finds or creates the window, then subscribes a
 * handler that formats each event and hands it to the window's log. The subscription tokens are
 * shared static state: opening replaces the token, closing gives it back.
 */
#include "sdk/debug/VeltraDebugView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/debug/OnScreenDebugLog.h"
#include "sdk/debug/VeltraSdkLibraryCheck.h"

namespace Veltra {

bool VeltraDebugView::DeveloperToolsEnabled() { return VeltraSdkManager::Settings().developerTools; }

bool VeltraDebugView::Allowed(const char* what) {
    if (DeveloperToolsEnabled()) return true;
    eng::Log::Info(std::string("VeltraDebugView: ") + what + " is not opened: the developer tools are off in this build");
    return false;
}

void VeltraDebugView::OpenDebugLogScreen() {
    if (!Allowed("the debug log")) return;
    if (!OnScreenDebugLog::Instance) {
        // No window has registered itself, but one made by an earlier call may still be held here;
        // it is reused so that a second object is not created.
        if (!onScreenDebugLog) {
            eng::GameObject* go = eng::GameObject::Create("ScreenDebugLog");
            onScreenDebugLog = go->AddComponent<OnScreenDebugLog>();
            eng::DontDestroyOnLoad(go);
        }
        onScreenDebugLog->IsShow = true;
        onScreenDebugLog->gameObject()->SetActive(true);
    } else {
        OnScreenDebugLog::Instance->gameObject()->SetActive(true);
        OnScreenDebugLog::Instance->IsShow = true;
    }
    auto& onLog = VeltraFirebase::analytic.OnLogEvent;
    // Overwriting the token without this would leave the earlier handler attached with nothing
    // left to remove it, and each event would be listed twice.
    if (screenToken) onLog.Unsubscribe(*screenToken);
    screenToken = onLog.Subscribe(&VeltraDebugView::OnLogEventScreen);
}

void VeltraDebugView::CloseDebugLogScreen() {
    if (OnScreenDebugLog::Instance) {
        OnScreenDebugLog::Instance->gameObject()->SetActive(false);
        OnScreenDebugLog::Instance->IsShow = false;
    }
    if (screenToken) VeltraFirebase::analytic.OnLogEvent.Unsubscribe(*screenToken);
    screenToken.reset();
}

void VeltraDebugView::StartTransportDebugView(std::string _ip, uint16_t _port) {
    ip = std::move(_ip);
    port = _port;
    active = true;
    auto& onLog = VeltraFirebase::analytic.OnLogEvent;
    if (transportToken) onLog.Unsubscribe(*transportToken);
    transportToken = onLog.Subscribe(&VeltraDebugView::OnLogEventTransport);
}

void VeltraDebugView::StopTransportDebugView() {
    if (transportToken) VeltraFirebase::analytic.OnLogEvent.Unsubscribe(*transportToken);
    transportToken.reset();
}

void VeltraDebugView::ShowSdkInfo() {
    if (!Allowed("the SDK inspector")) return;
    VeltraSdkInspector::GetInstance().ShowInfo();
}

// An event "level_up" with the parameter level = 3 gives "LogEvent: level_up", a tab, two spaces
// and "- [level: 3]". Without parameters the line ends after the tab and one space.
std::string VeltraDebugView::FormatLine(const EventLogData& data) {
    std::string line = "LogEvent: " + data.key + "\t ";
    if (data.parameters)
        for (const auto& [name, value] : *data.parameters) line += " - [" + name + ": " + value + "]";
    return line;
}

void VeltraDebugView::OnLogEventScreen(const EventLogData& data) { OnScreenDebugLog::Log(FormatLine(data)); }

}  // namespace Veltra
