/*
 * Answers a dependency check with a configured status after a configured delay. A value set in
 * code wins over the settings file, and a built-in default covers what neither gives. The status
 * is settled when the request is made and then travels inside the posted answer to the caller's
 * callback. Callers that go through the interface share the same static state, unless another
 * instance has been set.
 */
#include "services/analytics/DependencyCheck.h"

#include <algorithm>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"
#include "services/InjectedInstance.h"
#include "services/analytics/ServiceTask.h"

namespace svc {

namespace {

struct State {
    std::optional<DependencyStatus> status;
    std::optional<double> delay;
    int requests = 0;
};

// The hook is added once, on first use. It clears just the request count, so a status or delay set
// in code outlives a runtime reset; Reset() drops those too.
State& S() {
    static State state;
    // A new runtime is a new life of the app: nothing has been asked yet.
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { state.requests = 0; });
    (void)resetHook;
    return state;
}

struct FileSettings {
    std::optional<DependencyStatus> status;
    std::optional<double> delay;
};

// Reads the file afresh at each call, so an edit counts from the next question on. A missing file
// is normal and gives no warning.
FileSettings ReadSettingsFile() {
    FileSettings settings;
    const std::string path = eng::DataFolder::PathOf(DependencyCheck::kSettingsFileName);
    if (!eng::File::Exists(path)) return settings;
    auto text = eng::File::ReadAllText(path);
    auto json = text ? eng::ParseJson(*text, path) : std::nullopt;
    if (!json || !json->is_object()) {
        eng::Log::Warning("DependencyCheck: " + path + " is not a settings object; it is ignored");
        return settings;
    }
    if (auto it = json->find("dependencies"); it != json->end() && it->is_string()) {
        // An unknown word leaves the status empty, and Status() then falls back to Available.
        settings.status = DependencyStatusFromText(it->get_ref<const std::string&>());
        if (!settings.status)
            eng::Log::Warning("DependencyCheck: unknown dependencies \"" + it->get<std::string>() + "\" in " + path);
    }
    // Whole and fractional numbers both count, and a negative one becomes 0. A value of another
    // type is passed over without a warning.
    if (auto it = json->find("answerDelay"); it != json->end() && it->is_number())
        settings.delay = std::max(0.0, it->get<double>());
    return settings;
}

}  // namespace

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "available";
        case DependencyStatus::UnavailableDisabled: return "disabled";
        case DependencyStatus::UnavailableMissing: return "missing";
        case DependencyStatus::UnavailableUpdating: return "updating";
        case DependencyStatus::UnavailableOther: return "unavailable";
    }
    return "unavailable";
}

// Compares against ToString(), so the two directions agree. The match is exact: "missing" is
// found, "Missing" is not. A new status must be added to this list as well.
std::optional<DependencyStatus> DependencyStatusFromText(std::string_view text) {
    for (auto status : {DependencyStatus::Available, DependencyStatus::UnavailableDisabled,
                        DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableUpdating,
                        DependencyStatus::UnavailableOther})
        if (ToString(status) == text) return status;
    return std::nullopt;
}

void DependencyCheck::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    ++S().requests;
    // Taken now, so a SetStatus() made while the answer is waiting affects later requests only.
    const DependencyStatus status = Status();
    DeliverOnMainThread(
        [done = std::move(done), status] {
            if (done) done(status);
        },
        AnswerDelay());
}

void DependencyCheck::SetStatus(std::optional<DependencyStatus> status) { S().status = status; }

void DependencyCheck::SetAnswerDelay(std::optional<double> seconds) {
    S().delay = seconds ? std::optional<double>(std::max(0.0, *seconds)) : std::nullopt;
}

DependencyStatus DependencyCheck::Status() {
    if (S().status) return *S().status;
    return ReadSettingsFile().status.value_or(DependencyStatus::Available);
}

double DependencyCheck::AnswerDelay() {
    if (S().delay) return *S().delay;
    return ReadSettingsFile().delay.value_or(0.0);
}

int DependencyCheck::RequestCount() { return S().requests; }

// The hook's registration is a separate static in S(), so replacing the state does not lose it.
void DependencyCheck::Reset() { S() = State{}; }

namespace {

class StandInDependencyCheck final : public IDependencyCheck {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        DependencyCheck::CheckAndFixDependenciesAsync(std::move(done));
    }
};

}  // namespace

// Chosen anew at each call; a reference kept across SetDependencyCheckInstance() would still name
// the earlier instance.
IDependencyCheck& DependencyCheckInstance() {
    static StandInDependencyCheck standIn;
    auto& injected = InjectedInstance<IDependencyCheck>();
    return injected ? *injected : standIn;
}

void SetDependencyCheckInstance(std::shared_ptr<IDependencyCheck> instance) {
    InjectedInstance<IDependencyCheck>() = std::move(instance);
}

}  // namespace svc
