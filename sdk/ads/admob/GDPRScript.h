#pragma once
// The consent flow over the consent message: update the consent
// information, load and show the form when the message says consent is
// required, and make consent ready (VeltraAds::ConsentReady) only when the
// message answers obtained or not required. An error or a refusal is not
// consent: it is written to the console and ads stay off until consent is
// given. Either way the flow ends with an answer, so nothing waits on it
// for ever.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Teardown.h"
#include "services/ads/ConsentMessage.h"

namespace Veltra::AdsModule {

class GDPRScript {
public:
    static constexpr const char* ConsentDoneKey = "CONSENT";

    // Debug settings sent with the request (debug geography and hashed
    // test-device ids); none unless a test build sets them.
    std::optional<svc::ConsentDebugSettings> debugSettings;
    bool consenShowed = false;

    // Consent given through the form, stored under "CONSENT".
    static bool consenDone();
    static void SetConsenDone(bool value);

    // Starts the flow; `done` runs once it has ended. Consent given through
    // the form at an earlier start is consent now, without asking again.
    void InitConsent(std::function<void()> done = nullptr);

    // The flow, shared by the mediations: `who` prefixes its console lines;
    // `done` runs once the message has answered, whatever the answer.
    static void Settle(const svc::ConsentRequestParameters& parameters, const std::string& who,
                       std::function<void()> done);
    // Whether a flow has ended in this run.
    static bool Answered() { return answered; }

private:
    static inline bool answered = false;
    static inline const int answeredTeardown = eng::ResetAtTeardown(answered);
};

}  // namespace Veltra::AdsModule
