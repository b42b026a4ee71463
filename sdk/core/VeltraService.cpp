/*
 * Holds the start step that services share and passes their routine calls on to the SDK manager.
 * The manager is looked up on every call, so a service never keeps a pointer to it. Without one, a
 * start logs a warning and returns a default handle.
 */
#include "sdk/core/VeltraService.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/core/VeltraDebugger.h"
#include "sdk/core/VeltraSdkManager.h"

namespace Veltra {

VeltraService::VeltraService() : waitingInit(true) {}

void VeltraService::Initialize(InitializedCallback onInitialized) {
    SetReady(false);
    // Every call with a callback adds a subscription, so after two starts one report runs both
    // callbacks.
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    VeltraDebugger::Log(VeltraDebugType::Common,
                        "Start Initializing " + std::to_string(static_cast<int>(ServiceType())));
}

namespace {

// `what` completes the warning's sentence. The returned pointer is borrowed and may be null.
VeltraSdkManager* Host(const char* what) {
    VeltraSdkManager* host = VeltraSdkManager::instance.get();
    if (!host) eng::Log::Warning(std::string("VeltraService: no SDK host object to ") + what);
    return host;
}

}  // namespace

eng::RoutineHandle VeltraService::StartCoroutine(eng::Routine routine) {
    if (auto* host = Host("start a routine")) return host->StartCoroutine(std::move(routine));
    return {};
}

eng::RoutineHandle VeltraService::StartCoroutine(std::string_view routineName) {
    if (auto* host = Host("start a routine")) return host->StartCoroutine(routineName);
    return {};
}

// Silent without a host, since no routine can have been started through a missing one.
void VeltraService::StopCoroutine(std::string_view routineName) {
    if (auto* host = VeltraSdkManager::instance.get()) host->StopCoroutine(routineName);
}

void VeltraService::StopCoroutine(eng::RoutineHandle handle) {
    if (auto* host = VeltraSdkManager::instance.get()) host->StopCoroutine(handle);
}

}  // namespace Veltra
