#include "sdk/core/VeltraService.h"

#include <string>
#include <utility>

#include "sdk/core/VeltraDebugger.h"

namespace Veltra {

VeltraService::VeltraService() : waitingInit(true) {}

void VeltraService::Initialize(InitializedCallback onInitialized) {
    SetReady(false);
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    VeltraDebugger::Log(VeltraDebugType::Common,
                        "Start Initializing " + std::to_string(static_cast<int>(ServiceType())));
}

}  // namespace Veltra
