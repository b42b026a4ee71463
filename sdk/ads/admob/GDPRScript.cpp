/*
 * Drives the consent message as a chain of callbacks, in which an information update leads to
 * loading the form and then to showing it, and an error at any step ends the chain. Two closures,
 * one for a status and one for a failure, are built first and handed down the chain. Both finish
 * through one shared step that marks the flow answered before it runs the caller's callback, so
 * code in that callback already sees Answered() as true.
 */
#include "sdk/ads/admob/GDPRScript.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/VeltraAds.h"

namespace Veltra::AdsModule {

bool GDPRScript::consenDone() { return eng::PlayerPrefs::GetInt(ConsentDoneKey, 0) == 1; }

void GDPRScript::SetConsenDone(bool value) { eng::PlayerPrefs::SetInt(ConsentDoneKey, value ? 1 : 0); }

void GDPRScript::InitConsent(std::function<void()> done) {
    // With stored consent nothing is requested, and the callback runs before InitConsent returns.
    if (consenDone()) {
        VeltraAds::SetConsentReady(true);
        answered = true;
        if (done) done();
        return;
    }
    svc::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugSettings = debugSettings;
    Settle(parameters, "GDPRScript", std::move(done));
}

void GDPRScript::Settle(const svc::ConsentRequestParameters& parameters, const std::string& who,
                        std::function<void()> done) {
    auto finish = [done] {
        answered = true;
        if (done) done();
    };
    auto settled = [who, finish](svc::ConsentStatus status, bool fromForm) {
        if (status == svc::ConsentStatus::Obtained || status == svc::ConsentStatus::NotRequired) {
            // Only a status reached through the form is stored. NotRequired straight from the
            // update makes consent ready for this run and is asked for again at the next start.
            if (fromForm) SetConsenDone(true);
            VeltraAds::SetConsentReady(true);
        } else if (!VeltraAds::ConsentReady()) {
            eng::Log::Warning(who + ": consent is " + std::string(svc::ToString(status)) +
                              "; ads are not requested until it is given");
        }
        finish();
    };
    auto failed = [who, finish](const char* step, const svc::ConsentError& error) {
        eng::Log::Warning(who + ": the consent message failed to " + step + " (" + error.message + ")" +
                          (VeltraAds::ConsentReady() ? "" : "; ads are not requested until consent is known"));
        finish();
    };
    svc::ConsentMessageInstance().RequestConsentInfoUpdate(
        parameters, [settled, failed](std::optional<svc::ConsentError> error) {
            if (error) return failed("update the consent information", *error);
            auto& consent = svc::ConsentMessageInstance();
            const svc::ConsentStatus status = consent.GetConsentStatus();
            // Required without an available form also goes to settled, which does not count it as
            // consent and still ends the flow.
            if (status != svc::ConsentStatus::Required || !consent.IsConsentFormAvailable())
                return settled(status, false);
            consent.LoadConsentForm([settled, failed](std::optional<svc::ConsentError> error) {
                if (error) return failed("load its form", *error);
                svc::ConsentMessageInstance().ShowConsentForm([settled, failed](std::optional<svc::ConsentError> error) {
                    if (error) return failed("show its form", *error);
                    // The status is read again because the user's choice in the form may have
                    // changed it since the update.
                    settled(svc::ConsentMessageInstance().GetConsentStatus(), true);
                });
            });
        });
}

}  // namespace Veltra::AdsModule
