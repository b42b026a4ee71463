#pragma once
// Listens, once attached, to every event and user property the analytics
// wrapper sends. Nothing is forwarded: the personalisation service has no
// transport in this build, and nothing attaches the handler.
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Veltra {

class EventLogData;
class VeltraFirebaseAnalytic;

class OrvelloHandler {
public:
    // Events the personalisation service records by itself.
    static const std::set<std::string, std::less<>>& k_AutoTrackedEvents();

    VeltraFirebaseAnalytic* firebaseAnalytic = nullptr;

    OrvelloHandler() = default;
    OrvelloHandler(const OrvelloHandler&) = delete;
    OrvelloHandler& operator=(const OrvelloHandler&) = delete;
    ~OrvelloHandler() { Dispose(); }

    void Initialize(VeltraFirebaseAnalytic& analytic);
    void Dispose();
    void HandleLogEvent(const EventLogData* logData);
    void HandleSetUserProperty(const std::string& property, const std::string& value);

private:
    eng::EventToken logToken_{};
    eng::EventToken propertyToken_{};
};

}  // namespace Veltra
