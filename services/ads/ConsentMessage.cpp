#include "services/ads/ConsentMessage.h"

#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"
#include "services/InjectedInstance.h"
#include "services/ads/AdStandIn.h"
#include "services/ads/NetworkRun.h"
#include "services/ads/MaxSdk.h"

namespace svc {

namespace {

struct State {
    std::optional<ConsentSettings> fromCode;
    ConsentSettings inUse;
    ConsentStatus status = ConsentStatus::Unknown;
    bool formLoaded = false;
    std::vector<std::string> calls;
    std::optional<ConsentRequestParameters> lastParameters;
    adstandin::LaterAnswers answers;
};

State& S() {
    static State state;
    // A function-local static, so the reset hook is registered once, on first use, however often
    // S() is called.
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { ConsentMessage::ClearRecords(); });
    (void)resetHook;
    return state;
}

// Settings from code win over those from the file. The reference points into the shared state, so
// a later SetSettings or update can change or end what it refers to.
const ConsentSettings& Current() { return S().fromCode ? *S().fromCode : S().inUse; }

// Without a callback nothing is queued, but the caller's state changes still stand. The latency is
// taken when the answer is queued.
void Answer(std::function<void(std::optional<ConsentError>)> done, std::optional<ConsentError> error) {
    if (!done) return;
    S().answers.Later(Current().latency, [done = std::move(done), error] { done(error); });
}

// Matches the exact ToString spelling, case included. A new status must be added to this list as
// well, or the settings file cannot name it.
std::optional<ConsentStatus> StatusFromName(std::string_view name) {
    for (ConsentStatus s : {ConsentStatus::Unknown, ConsentStatus::Required, ConsentStatus::NotRequired,
                            ConsentStatus::Obtained})
        if (ToString(s) == name) return s;
    return std::nullopt;
}

class StandInConsentMessage final : public IConsentMessage {
public:
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  std::function<void(std::optional<ConsentError>)> done) override {
        State& s = S();
        s.lastParameters = parameters;
        if (!s.fromCode) s.inUse = ConsentSettings::FromFile(MaxSdk::SettingsPath());
        s.calls.push_back("update");
        // A failed update is still recorded with its parameters, and leaves the earlier status as
        // it was.
        if (Current().updateFails) return Answer(std::move(done), ConsentError{2, "consent information unavailable"});
        // A status once obtained stays for the install's run.
        if (s.status != ConsentStatus::Obtained) s.status = Current().status;
        Answer(std::move(done), std::nullopt);
    }
    ConsentStatus GetConsentStatus() const override { return S().status; }
    bool IsConsentFormAvailable() const override { return Current().formAvailable; }
    void LoadConsentForm(std::function<void(std::optional<ConsentError>)> done) override {
        S().calls.push_back("load_form");
        // A failed load does not clear formLoaded, so a form loaded earlier can still be shown.
        if (!Current().formAvailable || Current().formLoadFails)
            return Answer(std::move(done), ConsentError{3, "no consent form"});
        S().formLoaded = true;
        Answer(std::move(done), std::nullopt);
    }
    void ShowConsentForm(std::function<void(std::optional<ConsentError>)> done) override {
        State& s = S();
        s.calls.push_back("show_form");
        if (!s.formLoaded || Current().formShowFails)
            return Answer(std::move(done), ConsentError{4, "the consent form cannot be shown"});
        // Each successful show consumes the form: a second show without another load answers with
        // error 4. A failed show keeps it loaded.
        s.formLoaded = false;
        if (Current().formResult == ConsentStatus::Obtained) s.status = ConsentStatus::Obtained;
        Answer(std::move(done), std::nullopt);
    }
};

}  // namespace

std::string_view ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "unknown";
        case ConsentStatus::Required: return "required";
        case ConsentStatus::NotRequired: return "not_required";
        case ConsentStatus::Obtained: return "obtained";
    }
    return "unknown";
}

ConsentSettings ConsentSettings::FromFile(const std::string& path) {
    ConsentSettings settings;
    if (!eng::File::Exists(path)) return settings;
    auto text = eng::File::ReadAllText(path);
    auto json = text ? eng::ParseJson(*text, path) : std::nullopt;
    if (!json || !json->is_object()) return settings;  // the network stand-in reports the file
    auto it = json->find("consent");
    if (it == json->end() || !it->is_object()) return settings;
    const eng::Json& c = *it;
    // A missing or non-string member is skipped silently; an unknown name warns and keeps the
    // default. For example, "status": "Required" matches nothing because of its capital, so the
    // status stays not_required.
    auto status = [&](const char* key, ConsentStatus& out) {
        auto v = c.find(key);
        if (v == c.end() || !v->is_string()) return;
        if (auto s = StatusFromName(v->get<std::string>()))
            out = *s;
        else
            eng::Log::Warning(std::string("ConsentMessage: unknown consent status \"") + v->get<std::string>() +
                              "\" in \"" + key + "\"; its default \"" + std::string(ToString(out)) + "\" is used");
    };
    // Only JSON true or false counts; 1 or "true" leaves the default.
    auto flag = [&](const char* key, bool& out) {
        auto v = c.find(key);
        if (v != c.end() && v->is_boolean()) out = v->get<bool>();
    };
    status("status", settings.status);
    status("formResult", settings.formResult);
    flag("updateFails", settings.updateFails);
    flag("formAvailable", settings.formAvailable);
    flag("formLoadFails", settings.formLoadFails);
    flag("formShowFails", settings.formShowFails);
    settings.latency = adstandin::InRange(c, "latency", settings.latency, 0, 86400);
    return settings;
}

// Passing nullopt returns to the settings last read from the file, or the defaults before any
// update; the file itself is not read here.
void ConsentMessage::SetSettings(std::optional<ConsentSettings> settings) { S().fromCode = std::move(settings); }

const ConsentSettings& ConsentMessage::Settings() { return Current(); }

const std::vector<std::string>& ConsentMessage::Calls() { return S().calls; }

const std::optional<ConsentRequestParameters>& ConsentMessage::LastParameters() { return S().lastParameters; }

// Both sets of settings survive; only the records, status, loaded form and queued answers go.
void ConsentMessage::ClearRecords() {
    State& s = S();
    s.calls.clear();
    s.lastParameters.reset();
    s.status = ConsentStatus::Unknown;
    s.formLoaded = false;
    s.answers.DropPending();
}

IConsentMessage& ConsentMessageInstance() {
    static StandInConsentMessage standIn;
    auto& injected = InjectedInstance<IConsentMessage>();
    return injected ? *injected : standIn;
}

void SetConsentMessageInstance(std::shared_ptr<IConsentMessage> instance) {
    InjectedInstance<IConsentMessage>() = std::move(instance);
}

}  // namespace svc
