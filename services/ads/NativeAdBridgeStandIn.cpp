/*
 * Acts as a Java ad object: Call records each request in the class's shared Registry, then answers
 * it here or through the subclass's Answer. Load results go through Later, which notes the
 * instance number and token and searches the live objects when the step is due. A step whose
 * object was destroyed or invalidated meanwhile does nothing.
 */
#include "services/ads/NativeAdBridgeStandIn.h"

#include <algorithm>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "services/ads/AdStandIn.h"
#include "services/ads/AdmobSdk.h"

namespace svc {

NativeAdBridgeStandIn::Registry::Registry() {
    // The hook captures `this`, so a Registry must live as long as resets can occur.
    eng::FrameHooks::Add(eng::FramePhase::Reset, [this](float) { Clear(); });
}

// `live` is left alone, since objects may outlast a reset and each removes itself in its
// destructor.
void NativeAdBridgeStandIn::Registry::Clear() {
    calls.clear();
    instances = 0;
    loadsAnswered = 0;
    answers.DropPending();
}

const AdmobFormatSettings& NativeAdBridgeStandIn::Native() { return AdmobSdk::Settings().Format(AdmobFormat::Native); }

NativeAdBridgeStandIn::NativeAdBridgeStandIn(Registry& registry)
    : registry_(registry), number_(++registry.instances) {
    registry_.live.push_back(this);
}

NativeAdBridgeStandIn::~NativeAdBridgeStandIn() { std::erase(registry_.live, this); }

void NativeAdBridgeStandIn::Later(double seconds, std::function<void(NativeAdBridgeStandIn&)> step) {
    // The step captures the registry and two numbers, not `this`, because the object may be
    // deleted before it is due.
    Registry* registry = &registry_;
    const int token = token_;
    const int number = number_;
    registry->answers.Later(seconds, [registry, token, number, step = std::move(step)] {
        // Returning right after the step matters: it may create or delete objects, which would
        // upset a loop over `live`.
        for (NativeAdBridgeStandIn* object : registry->live)
            if (object->number_ == number && object->token_ == token && !object->ended_) return step(*object);
    });
}

void NativeAdBridgeStandIn::Post(const char* method, std::string arg, double seconds) {
    Later(seconds, [method, arg = std::move(arg)](NativeAdBridgeStandIn& object) {
        eng::SendMessageTo(object.receiver_, method, arg);
    });
}

JavaAnswer NativeAdBridgeStandIn::Call(std::string_view method, const std::vector<JavaValue>& args) {
    Record record{number_, std::string(method), {}};
    for (const auto& a : args) record.args.push_back(a.Describe());
    // Recorded before the check for `ended_`, so calls on an ended object are listed too.
    registry_.calls.push_back(std::move(record));
    JavaAnswer answer;
    if (ended_) return answer;
    if (method == "initialize") {
        if (args.size() >= 2) {
            adUnitId_ = args[0].text;
            receiver_ = args[1].text;
        }
    } else if (method == "loadAd") {
        if (loading_ || loaded_ || Busy()) return answer;
        loading_ = true;
        // Must precede Later, which captures the token; the other way round, this load would drop
        // its own answer.
        Invalidate();
        Later(Native().latency, [](NativeAdBridgeStandIn& object) {
            object.loading_ = false;
            if (adstandin::NextLoadFills(Native().fill, object.registry_.loadsAnswered)) {
                object.loaded_ = true;
                ++object.responses_;
                eng::SendMessageTo(object.receiver_, "OnNativeAdLoaded", "");
            } else {
                eng::SendMessageTo(object.receiver_, "OnNativeAdFailedToLoad", Native().errorMessage);
            }
        });
    } else if (method == "destroy") {
        loaded_ = loading_ = false;
        // Comes before Destroyed(), so anything the subclass posts from there still goes out.
        Invalidate();
        Destroyed();
    } else if (method == "isLoaded") {
        answer.value = JavaValue::Of(loaded_);
    } else if (method == "getResponseId") {
        // For a ClassName of "a.b.Card", instance 2 answers "Card-2-1" after its first fill. A
        // name without a dot is used whole, as npos + 1 wraps to 0.
        answer.value = JavaValue::Of(std::string(ClassName()).substr(std::string(ClassName()).rfind('.') + 1) + "-" +
                                     std::to_string(number_) + "-" + std::to_string(responses_));
    } else if (method == "getMediationAdapter") {
        answer.value = JavaValue::Of(Native().adapter);
    } else if (!Answer(method, args, answer)) {
        answer.error = "java.lang.NoSuchMethodError: " + std::string(ClassName()) + "." + std::string(method);
    }
    return answer;
}

}  // namespace svc
