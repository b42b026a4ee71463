#pragma once
// Analytics events as objects. A subclass names the event and builds its
// parameter list; its caller fills the public fields and calls Post. A ready
// post sends the event's own parameters, then "network_connect_type", then
// the extended parameters, to the analytics service and, when asked, the
// same list as text to the attribution service. An event posted before the
// analytics service has started waits in VeltraTrackingHelper's not-ready
// queue and is sent by the flush. Posters own their events through a
// shared_ptr (std::make_shared), and the queue then holds the posted object
// itself, whatever its class; an event that lives on the stack is queued as
// a copy taken at posting.
//
// GetParameters runs when the event is actually sent: whatever it reads
// (counters, stored screens, the connection) belongs to that moment, while
// the fields keep their values of the moment of posting.
//
// For that copy every concrete event class overrides Clone
// (VELTRA_LOG_EVENT), so that it keeps its class; an unshared event whose
// class does not is refused with a console line rather than queued as its
// base. A shared one never needs a copy.
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Teardown.h"
#include "sdk/analytics/LogParameter.h"

// Inside an event class: its event name and its copy for the queue.
#define VELTRA_LOG_EVENT(Class, eventName)                                   \
    std::string EventName() const override { return eventName; }            \
    std::unique_ptr<::Veltra::VeltraLogBase> Clone() const override {        \
        return std::make_unique<Class>(*this);                                \
    }

namespace Veltra {

// The member's name is the parameter's value.
enum class network_connect_type : int32_t { none = 0, wifi = 1, mobile = 2, other = 3 };

std::string ToString(network_connect_type type);
// From the engine's reachability: not reachable none, carrier mobile, local
// network wifi.
network_connect_type CurrentConnectType();

class VeltraLogBase : public std::enable_shared_from_this<VeltraLogBase> {
public:
    virtual ~VeltraLogBase() = default;

    // Whether a queued event is re-posted with the attribution copy.
    bool PostAf = false;

    virtual std::string EventName() const = 0;
    // Sends or queues this event.
    virtual void Post(bool logAf);
    // A copy of this event as its own class, for queueing an unshared one.
    virtual std::unique_ptr<VeltraLogBase> Clone() const = 0;

    // Appended after the event's own parameters.
    VeltraLogBase& AddExtendedParameter(std::string_view name, std::string_view value);
    VeltraLogBase& AddExtendedParameter(LogParameter parameter);
    VeltraLogBase& SetExtendedParameters(std::optional<std::vector<LogParameter>> extra);

    // Told of every post: (event name, the list sent); a queued event is
    // told as "firebase_not_ready" with a message.
    static inline eng::Event<const std::string&, const std::vector<LogParameter>&> OnLog;
    static inline const int OnLogTeardown = eng::AtTeardown([] { OnLog.Clear(); });

protected:
    virtual std::vector<LogParameter> GetParameters() = 0;
    // The attribution copy: the list as text, the first value of a repeated
    // name kept.
    virtual void LogAf(const std::vector<LogParameter>& listParameters);

    std::optional<std::vector<LogParameter>> _extra;
};

// Events with the level head: "level" as text, then "phase" when set.
class VeltraLogBasic : public VeltraLogBase {
public:
    VeltraLogBasic();

    // The level stored for the current mode, at construction.
    int level = 1;
    // INT32_MIN stands for no phase.
    int phase = INT32_MIN;

protected:
    virtual std::vector<LogParameter> BaseLogs();
};

// Events with the level and mode head: the level head, then "mode" when not
// empty.
class VeltraLogBasicMode : public VeltraLogBasic {
public:
    VeltraLogBasicMode();

    // The current mode, at construction.
    std::string mode;

protected:
    std::vector<LogParameter> BaseLogs() override;
};

}  // namespace Veltra
