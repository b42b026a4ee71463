#include "services/social/FacebookSdk.h"

#include <utility>

#include "engine/core/FrameHooks.h"
#include "services/InjectedInstance.h"
#include "services/analytics/ServiceTask.h"

namespace svc {

namespace {

struct State {
    std::optional<FacebookSettings> fromCode;
    bool initialized = false;
    bool loggedIn = false;
    std::function<void(bool)> onHideUnity;
    std::vector<std::string> calls;
    std::vector<std::string> permissions;
    // Goes up with each clearing; Later compares it to recognise answers from before.
    int generation = 0;
};

State& S() {
    static State state;
    // A static initialiser, so the hook is added once, on the first call.
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { FacebookSdk::ClearRecords(); });
    (void)resetHook;
    return state;
}

const FacebookSettings& Current() {
    static const FacebookSettings defaults;
    return S().fromCode ? *S().fromCode : defaults;
}

// Runs `fn` later on the main thread unless the records were cleared since.
void Later(double seconds, std::function<void()> fn) {
    // Taken when the request is made: an answer asked for in generation 0 is dropped once
    // ClearRecords has moved on to 1.
    const int generation = S().generation;
    DeliverOnMainThread(
        [generation, fn = std::move(fn)] {
            if (S().generation == generation) fn();
        },
        seconds);
}

class StandInFacebookSdk final : public IFacebookSdk {
public:
    bool IsInitialized() const override { return S().initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) override {
        S().calls.push_back("init");
        S().onHideUnity = std::move(onHideUnity);
        Later(Current().initLatency, [done = std::move(onInitComplete)] {
            // The latency was read at the call, but success is read here, so settings changed in
            // between decide the result. `done` runs after a failed start too.
            if (Current().initSucceeds) S().initialized = true;
            if (done) done();
        });
    }
    void ActivateApp() override { S().calls.push_back("activate"); }
    bool IsLoggedIn() const override { return S().loggedIn; }
    std::string CurrentAccessToken() const override { return S().loggedIn ? Current().accessToken : std::string(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const FacebookLoginResult&)> done) override {
        S().calls.push_back("login");
        // Replaces the earlier list, unlike `calls`, which grows.
        S().permissions = permissions;
        Later(Current().loginLatency, [done = std::move(done)] {
            FacebookLoginResult result;
            if (Current().loginSucceeds)
                S().loggedIn = true;
            else
                result.cancelled = true;
            if (done) done(result);
        });
    }
    void LogOut() override {
        S().calls.push_back("logout");
        // Until this runs, IsLoggedIn stays true and the token is still given out.
        Later(Current().logoutLatency, [] { S().loggedIn = false; });
    }
};

}  // namespace

void FacebookSdk::SetSettings(std::optional<FacebookSettings> settings) { S().fromCode = std::move(settings); }
const FacebookSettings& FacebookSdk::Settings() { return Current(); }
const std::vector<std::string>& FacebookSdk::Calls() { return S().calls; }
const std::vector<std::string>& FacebookSdk::Permissions() { return S().permissions; }
// Sets the flag directly: no "init" is recorded and no callback runs.
void FacebookSdk::MarkInitialized() { S().initialized = true; }
void FacebookSdk::MarkLoggedIn() { S().loggedIn = true; }

void FacebookSdk::ShowOverlay(bool isGameShown) {
    // Calls a copy, so the callback may itself call Init or ClearRecords without destroying the
    // function being run.
    if (auto hide = S().onHideUnity) hide(isGameShown);
}

// Resets everything but the settings and the generation. Both are saved before State{} overwrites
// them; a generation back at 0 could match an old pending answer and let it through.
void FacebookSdk::ClearRecords() {
    State& s = S();
    std::optional<FacebookSettings> fromCode = std::move(s.fromCode);
    const int generation = s.generation + 1;
    s = State{};
    s.fromCode = std::move(fromCode);
    s.generation = generation;
}

IFacebookSdk& FacebookSdkInstance() {
    static StandInFacebookSdk standIn;
    auto& injected = InjectedInstance<IFacebookSdk>();
    return injected ? *injected : standIn;
}

void SetFacebookSdkInstance(std::shared_ptr<IFacebookSdk> instance) {
    InjectedInstance<IFacebookSdk>() = std::move(instance);
}

}  // namespace svc
