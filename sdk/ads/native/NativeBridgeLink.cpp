/*
 * Calls methods of one Java object by name and reads the answers as typed values, lets one owner
 * at a time hold a token, splits paid messages and removes event hooks as a batch. A call first
 * makes sure the object exists, creating it with the kept activity, and then returns the answer,
 * failed or not. The typed readers turn a failure into false, zero or empty text, so callers need
 * no error handling of their own.
 */
#include "sdk/ads/native/NativeBridgeLink.h"

#include "engine/core/Log.h"
#include "engine/core/Teardown.h"
#include "engine/storage/Culture.h"

namespace Veltra::AdsModule {

JavaObjectLink::JavaObjectLink(const char* className, const char* logName)
    : className_(className), logName_(logName) {
    // The callback captures this, so the link must still exist when teardown runs.
    eng::AtTeardown([this] {
        javaObject_.reset();
        activity_.reset();
    });
}

svc::JavaAnswer JavaObjectLink::Call(const char* method, const std::vector<svc::JavaValue>& args) {
    auto& bridge = svc::JavaBridgeInstance();
    if (!javaObject_) {
        if (!activity_) {
            // Read once and kept; a desktop has no player class and passes none.
            svc::JavaAnswer current = bridge.GetStatic(PlayerClassName, ActivityField);
            // A failed read is stored as an empty value that still counts as set, so later calls
            // do not read the field again.
            activity_ = current.Failed() ? svc::JavaValue{} : current.value;
        }
        svc::JavaAnswer made = bridge.NewObject(className_, *activity_);
        if (made.Failed()) {
            eng::Log::Warning(std::string(logName_) + ": cannot create " + className_ + " (" + made.error + ")");
            // The object stays unset here, so the next call tries to create it again.
            return made;
        }
        javaObject_ = made.value;
    }
    svc::JavaAnswer answer = bridge.CallWith(*javaObject_, method, args);
    if (answer.Failed()) eng::Log::Warning(std::string(logName_) + ": " + method + " failed (" + answer.error + ")");
    return answer;
}

bool JavaObjectLink::Bool(const svc::JavaAnswer& answer) {
    return !answer.Failed() && answer.value.kind == svc::JavaValue::Kind::Bool && answer.value.boolean;
}

float JavaObjectLink::Float(const svc::JavaAnswer& answer) {
    if (answer.Failed()) return 0;
    if (answer.value.kind == svc::JavaValue::Kind::Float) return answer.value.real;
    if (answer.value.kind == svc::JavaValue::Kind::Int) return static_cast<float>(answer.value.integer);
    return 0;
}

std::string JavaObjectLink::Text(const svc::JavaAnswer& answer) {
    return !answer.Failed() && answer.value.kind == svc::JavaValue::Kind::Text ? answer.value.text : std::string();
}

std::optional<std::string> JavaObjectLink::OptionalText(const svc::JavaAnswer& answer) {
    if (answer.Failed() || answer.value.kind != svc::JavaValue::Kind::Text) return std::nullopt;
    return answer.value.text;
}

bool OwnershipToken::TryAcquire(const void* owner) {
    // Acquiring again as the holder succeeds but is not counted, so a single Release frees the
    // token.
    if (owner_ && owner_ != owner) return false;
    owner_ = owner;
    return true;
}

void OwnershipToken::Release(const void* owner) {
    if (owner_ == owner) owner_ = nullptr;
}

PaidMessage ReadPaidMessage(const std::string& message) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = message.find('|', start);
        // "1500000|USD|x" gives three parts, hence value 1.5 and code USD; a text without a bar
        // gives one part and leaves hasParts false.
        parts.push_back(message.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    PaidMessage paid;
    if (parts.size() < 2) return paid;
    paid.hasParts = true;
    paid.valueText = parts[0];
    paid.currencyCode = parts[1];
    if (std::optional<double> micros = eng::Culture::ParseInvariant(parts[0])) paid.value = *micros / 1'000'000.0;
    return paid;
}

void ControllerHooks::RemoveAll() {
    // The list is moved out first, so a remover that adds hooks or calls RemoveAll again cannot
    // disturb the loop.
    auto removers = std::move(removers_);
    removers_.clear();
    for (auto& remove : removers) remove();
}

}  // namespace Veltra::AdsModule
