#pragma once
// Base of every SDK service. The registry starts it, may wait for it and
// tells it about focus, pause and quit.
//
// The contract every service keeps: its Initialize calls the base Initialize
// first, then starts its own work; once ready it sets Ready to true and then
// raises OnInitialized with itself, once (inside Initialize or later, on the
// main thread). The registry's callback stays subscribed for the whole run,
// so a second report runs the registry's handler again.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "sdk/core/IVeltraService.h"

namespace Veltra {

class VeltraService : public IVeltraService {
public:
    VeltraService();

    // Whether start-up waits for this service.
    bool waitingInit = true;
    // The ready callbacks; Initialize adds to them, never replaces them.
    eng::Event<IVeltraService*> OnInitialized;

    // Base start: Ready false, the callback added.
    void Initialize(InitializedCallback onInitialized) override;
    void OnApplicationFocus(bool focus) override {}
    void OnApplicationPause(bool pause) override {}
    void OnApplicationQuit() override {}

protected:
    // Routines run on the SDK's persistent host object, so scene loads do not
    // stop them. Before the host exists nothing starts (a console line).
    eng::RoutineHandle StartCoroutine(eng::Routine routine);
    // A routine registered by name on the host object.
    eng::RoutineHandle StartCoroutine(std::string_view routineName);
    void StopCoroutine(std::string_view routineName);
    void StopCoroutine(eng::RoutineHandle handle);
};

}  // namespace Veltra
