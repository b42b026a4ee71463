#pragma once
// The consent message (the user-messaging service that asks for consent to
// data use and ad personalisation) as the SDK sees it: IConsentMessage
// through the injectable ConsentMessageInstance(); ConsentMessage is the
// stand-in that answers by default.
//
// The stand-in answers from the "consent" member of "ads_settings.json" in
// the data folder (services/README.md), read at each information update,
// unless a test set the settings in code. Its answers come on the main
// thread after the given latency, never inside the call. Showing the form
// takes no input on the desktop: after the latency it is dismissed with the
// configured result.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
std::string_view ToString(ConsentStatus status);

struct ConsentError {
    int code = 0;
    std::string message;
};

// Where a debug request pretends the device is.
enum class ConsentDebugGeography { Disabled, EEA, NotEEA };

// Debug settings of a request: only test builds send them.
struct ConsentDebugSettings {
    ConsentDebugGeography geography = ConsentDebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

class IConsentMessage {
public:
    virtual ~IConsentMessage() = default;

    // Asks for this user's consent information; `done` gets an error or none.
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          std::function<void(std::optional<ConsentError>)> done) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    // `done` gets an error or none (the form is then loaded).
    virtual void LoadConsentForm(std::function<void(std::optional<ConsentError>)> done) = 0;
    // Shows the loaded form; `done` runs when it is dismissed.
    virtual void ShowConsentForm(std::function<void(std::optional<ConsentError>)> done) = 0;
};

IConsentMessage& ConsentMessageInstance();
void SetConsentMessageInstance(std::shared_ptr<IConsentMessage> instance);

struct ConsentSettings {
    // The status the information update reports.
    ConsentStatus status = ConsentStatus::NotRequired;
    bool updateFails = false;
    bool formAvailable = true;
    bool formLoadFails = false;
    // What the user does with a shown form: obtained gives consent; any
    // other status leaves the status as it was.
    ConsentStatus formResult = ConsentStatus::Obtained;
    bool formShowFails = false;
    double latency = 0.2;

    static ConsentSettings FromFile(const std::string& path);
};

class ConsentMessage {
public:
    static void SetSettings(std::optional<ConsentSettings> settings);
    static const ConsentSettings& Settings();
    // "update", "load_form", "show_form", in order.
    static const std::vector<std::string>& Calls();
    // The parameters of the last information update.
    static const std::optional<ConsentRequestParameters>& LastParameters();
    static void ClearRecords();
};

}  // namespace svc
