#pragma once
// What the two generations of native advanced ads share: the link to the
// one Java object of an app class, called by method name; the ownership
// token of a controller that several units compete for; the reading of a
// paid message; and unit handlers hooked to a controller's events.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/android/JavaBridge.h"

namespace Veltra::AdsModule {

// The Java object of one app class, made on first use with the current
// Android activity (read once from the engine's player class and kept).
// Every failure of the interop (the class is missing, as on a desktop
// without the app's Android part, or a method is) is a console warning and
// a failed answer, never a crash; the callers turn it into a failed load or
// show. A link lives as long as the program (a static); a torn-down runtime
// forgets its object and activity.
class JavaObjectLink {
public:
    // The engine's Android player class and its field with the current activity.
    static constexpr const char* PlayerClassName = "com.veltra.engine.VeltraPlayer";
    static constexpr const char* ActivityField = "currentActivity";

    JavaObjectLink(const char* className, const char* logName);
    JavaObjectLink(const JavaObjectLink&) = delete;
    JavaObjectLink& operator=(const JavaObjectLink&) = delete;

    svc::JavaAnswer Call(const char* method, const std::vector<svc::JavaValue>& args = {});
    bool HasObject() const { return javaObject_.has_value(); }
    // The next call makes a new object.
    void Forget() { javaObject_.reset(); }

    // An answer read as its type; a failed answer or another type gives the
    // empty value.
    static bool Bool(const svc::JavaAnswer& answer);
    static float Float(const svc::JavaAnswer& answer);
    static std::string Text(const svc::JavaAnswer& answer);
    // None for a null (or failed) answer.
    static std::optional<std::string> OptionalText(const svc::JavaAnswer& answer);

private:
    const char* className_;
    const char* logName_;
    std::optional<svc::JavaValue> javaObject_;
    std::optional<svc::JavaValue> activity_;
};

// Records which caller may drive a shared controller; not a lock.
class OwnershipToken {
public:
    // Succeeds when nobody holds the token or `owner` already does.
    bool TryAcquire(const void* owner);
    // Only the holder can give it back.
    void Release(const void* owner);
    bool IsOwnedBy(const void* owner) const { return owner && owner_ == owner; }

private:
    const void* owner_ = nullptr;
};

// "<micros>|<currency>[|...]": the value in currency units and the code.
struct PaidMessage {
    bool hasParts = false;      // at least two parts; otherwise the message is ignored
    std::optional<double> value;  // none: the first part is not a number
    std::string currencyCode;
    std::string valueText;
};
PaidMessage ReadPaidMessage(const std::string& message);

// Handlers hooked to a controller's events, removed together; a removal
// after the controller has gone does nothing.
class ControllerHooks {
public:
    template <class... A, class F>
    void Add(eng::Component& controller, eng::Event<A...>& event, F handler) {
        const eng::EventToken token = event.Subscribe(std::function<void(A...)>(std::move(handler)));
        eng::Ref<eng::Component> ref = &controller;
        removers_.push_back([ref, &event, token] {
            if (ref.get()) event.Unsubscribe(token);
        });
    }
    bool Empty() const { return removers_.empty(); }
    void RemoveAll();

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace Veltra::AdsModule
