/*
 * Answers installation-id requests from the stored ids, with scripted outcomes. The outcome is
 * drawn when the request is made and the id is looked up when the answer runs, so a failed request
 * never creates one.
 */
#include "services/analytics/Installations.h"

#include <utility>

#include "engine/core/FrameHooks.h"
#include "services/InjectedInstance.h"
#include "services/analytics/StoredIds.h"

namespace svc {

Installations& Installations::DefaultInstance() {
    static Installations instance;
    static const int resetHook =
        eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { instance.ClearRecords(); });
    (void)resetHook;
    return instance;
}

void Installations::GetIdAsync(std::function<void(TaskOutcome, const std::string&)> done) {
    ++requests_;
    const TaskOutcome outcome = outcomes_.Next();
    DeliverOnMainThread([done = std::move(done), outcome] {
        const std::string id = outcome == TaskOutcome::Completed ? StoredId("installation_id", IdShape::Installation) : "";
        if (done) done(outcome, id);
    });
}

IInstallations& InstallationsInstance() {
    auto& injected = InjectedInstance<IInstallations>();
    return injected ? *injected : Installations::DefaultInstance();
}

void SetInstallationsInstance(std::shared_ptr<IInstallations> instance) {
    InjectedInstance<IInstallations>() = std::move(instance);
}

// Clearing also puts the fallback outcome back to Completed. The stored id stays, since it belongs
// to the install.
void Installations::ClearRecords() {
    outcomes_.Clear();
    requests_ = 0;
}

}  // namespace svc
