#include "services/ads/NativeAdvanceAdStandIn.h"

#include <memory>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "services/ads/AdStandIn.h"
#include "services/ads/AdmobSdk.h"
#include "services/analytics/ServiceTask.h"

namespace svc {

namespace {

struct State {
    std::vector<NativeAdvanceAdStandIn::Record> calls;
    std::vector<NativeAdvanceAdStandIn*> live;
    int instances = 0;
    long loadsAnswered = 0;
    int generation = 0;
};

State& S() {
    static State state;
    static const int resetHook =
        eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { NativeAdvanceAdStandIn::ClearRecords(); });
    (void)resetHook;
    return state;
}

const AdmobFormatSettings& Native() { return AdmobSdk::Settings().Format(AdmobFormat::Native); }

JavaAnswer Nothing() { return {}; }

}  // namespace

NativeAdvanceAdStandIn::NativeAdvanceAdStandIn() : number_(++S().instances) { S().live.push_back(this); }

NativeAdvanceAdStandIn::~NativeAdvanceAdStandIn() {
    auto& live = S().live;
    std::erase(live, this);
    adstandin::DropPanel(panel_);
}

void NativeAdvanceAdStandIn::Later(double seconds, std::function<void(NativeAdvanceAdStandIn&)> step) {
    const int generation = S().generation;
    const int token = token_;
    const int number = number_;
    DeliverOnMainThread(
        [generation, token, number, step = std::move(step)] {
            if (S().generation != generation) return;
            for (NativeAdvanceAdStandIn* object : S().live)
                if (object->number_ == number && object->token_ == token && !object->destroyed_) return step(*object);
        },
        seconds);
}

void NativeAdvanceAdStandIn::Post(const char* method, std::string arg, double seconds) {
    Later(seconds, [method, arg = std::move(arg)](NativeAdvanceAdStandIn& object) {
        eng::SendMessageTo(object.receiver_, method, arg);
    });
}

JavaAnswer NativeAdvanceAdStandIn::Call(std::string_view method, const std::vector<JavaValue>& args) {
    Record record{number_, std::string(method), {}};
    for (const auto& a : args) record.args.push_back(a.Describe());
    S().calls.push_back(record);
    JavaAnswer answer;
    if (destroyed_) return answer;
    if (method == "initialize") {
        if (args.size() >= 2) {
            adUnitId_ = args[0].text;
            receiver_ = args[1].text;
        }
    } else if (method == "loadAd") {
        if (loading_ || loaded_ || showing_) return Nothing();
        loading_ = true;
        ++token_;
        Later(Native().latency, [](NativeAdvanceAdStandIn& object) {
            object.loading_ = false;
            if (adstandin::NextLoadFills(Native().fill, S().loadsAnswered)) {
                object.loaded_ = true;
                ++object.responses_;
                eng::SendMessageTo(object.receiver_, "OnNativeAdLoaded", "");
            } else {
                eng::SendMessageTo(object.receiver_, "OnNativeAdFailedToLoad", Native().errorMessage);
            }
        });
    } else if (method == "showAd") {
        if (!loaded_ || showing_) return Nothing();
        loaded_ = false;
        showing_ = true;
        ++token_;
        if (AdmobSdk::Settings().panels)
            if (eng::GameObject* panel = adstandin::MakeFullScreenPanel(
                    "NativeAdvanceAdPanel", "Native ad\n" + adUnitId_ + "\n(simulated)", Native().showSeconds))
                panel_ = panel;
        Post("OnNativeAdShown", "", 0);
        Post("OnNativeAdPaid", std::to_string(Native().valueMicros) + "|" + Native().currency, 0);
        Later(Native().showSeconds, [](NativeAdvanceAdStandIn& object) {
            if (object.showing_) object.Close();
        });
    } else if (method == "dismissAd") {
        if (showing_) {
            showing_ = false;
            ++token_;
            adstandin::DropPanel(panel_);
        }
    } else if (method == "destroy") {
        destroyed_ = true;
        loaded_ = loading_ = showing_ = false;
        adstandin::DropPanel(panel_);
    } else if (method == "isLoaded") {
        answer.value = JavaValue::Of(loaded_);
    } else if (method == "getResponseId") {
        answer.value = JavaValue::Of("native-advanced-" + std::to_string(number_) + "-" + std::to_string(responses_));
    } else if (method == "getMediationAdapter") {
        answer.value = JavaValue::Of(Native().adapter);
    } else {
        answer.error = "java.lang.NoSuchMethodError: " + std::string(kClassName) + "." + std::string(method);
    }
    return answer;
}

void NativeAdvanceAdStandIn::Close() {
    showing_ = false;
    ++token_;
    adstandin::DropPanel(panel_);
    Post("OnNativeAdClosed", "", 0);
}

const std::vector<NativeAdvanceAdStandIn::Record>& NativeAdvanceAdStandIn::Calls() { return S().calls; }

int NativeAdvanceAdStandIn::Showing() {
    for (NativeAdvanceAdStandIn* object : S().live)
        if (object->showing_) return object->number_;
    return 0;
}

void NativeAdvanceAdStandIn::CloseShown() {
    for (NativeAdvanceAdStandIn* object : S().live)
        if (object->showing_) return object->Close();
}

void NativeAdvanceAdStandIn::ClickShown() {
    for (NativeAdvanceAdStandIn* object : S().live)
        if (object->showing_) return object->Post("OnNativeAdClicked", "", 0);
}

void NativeAdvanceAdStandIn::ClearRecords() {
    State& s = S();
    s.calls.clear();
    s.instances = 0;
    s.loadsAnswered = 0;
    ++s.generation;
}

}  // namespace svc
