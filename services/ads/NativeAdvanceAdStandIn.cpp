/*
 * Simulates a native ad that takes over the screen and closes by itself. Java calls arrive in
 * Answer: showAd uses up the loaded ad and puts up a panel, a timer or CloseShown ends it through
 * Close, and dismissAd ends it without a callback. The static functions walk the live list of the
 * registry that the instances share and act on the first one that is showing.
 */
#include "services/ads/NativeAdvanceAdStandIn.h"

#include "engine/core/GameObject.h"
#include "services/ads/AdStandIn.h"
#include "services/ads/AdmobSdk.h"

namespace svc {

namespace {

NativeAdBridgeStandIn::Registry& R() {
    static NativeAdBridgeStandIn::Registry registry;
    return registry;
}

// The cast holds because only this class passes R() to the base constructor.
NativeAdvanceAdStandIn& Of(NativeAdBridgeStandIn& object) { return static_cast<NativeAdvanceAdStandIn&>(object); }

}  // namespace

NativeAdvanceAdStandIn::NativeAdvanceAdStandIn() : NativeAdBridgeStandIn(R()) {}

NativeAdvanceAdStandIn::~NativeAdvanceAdStandIn() { adstandin::DropPanel(panel_); }

bool NativeAdvanceAdStandIn::Answer(std::string_view method, const std::vector<JavaValue>&, JavaAnswer&) {
    if (method == "showAd") {
        // One load serves one show: with nothing loaded, or an ad still up, the call counts as
        // handled but shows and posts nothing.
        if (!loaded_ || showing_) return true;
        loaded_ = false;
        showing_ = true;
        Invalidate();
        if (AdmobSdk::Settings().panels)
            if (eng::GameObject* panel = adstandin::MakeFullScreenPanel(
                    "NativeAdvanceAdPanel", "Native ad\n" + adUnitId_ + "\n(simulated)", Native().showSeconds))
                panel_ = panel;
        Post("OnNativeAdShown", "", 0);
        Post("OnNativeAdPaid", std::to_string(Native().valueMicros) + "|" + Native().currency, 0);
        Later(Native().showSeconds, [](NativeAdBridgeStandIn& object) {
            // If showing_ is already false when the time is up, no OnNativeAdClosed is posted.
            if (Of(object).showing_) Of(object).Close();
        });
        return true;
    }
    if (method == "dismissAd") {
        if (showing_) {
            showing_ = false;
            Invalidate();
            adstandin::DropPanel(panel_);
        }
        return true;
    }
    return false;
}

// Takes the panel down without posting OnNativeAdClosed, unlike Close.
void NativeAdvanceAdStandIn::Destroyed() {
    ended_ = true;
    showing_ = false;
    adstandin::DropPanel(panel_);
}

void NativeAdvanceAdStandIn::Close() {
    showing_ = false;
    Invalidate();
    adstandin::DropPanel(panel_);
    Post("OnNativeAdClosed", "", 0);
}

const std::vector<NativeAdBridgeStandIn::Record>& NativeAdvanceAdStandIn::Calls() { return R().calls; }

int NativeAdvanceAdStandIn::Showing() {
    for (NativeAdBridgeStandIn* object : R().live)
        if (Of(*object).showing_) return object->Number();
    return 0;
}

void NativeAdvanceAdStandIn::CloseShown() {
    for (NativeAdBridgeStandIn* object : R().live)
        if (Of(*object).showing_) return Of(*object).Close();
}

void NativeAdvanceAdStandIn::ClickShown() {
    for (NativeAdBridgeStandIn* object : R().live)
        if (Of(*object).showing_) return Of(*object).Post("OnNativeAdClicked", "", 0);
}

void NativeAdvanceAdStandIn::ClearRecords() { R().Clear(); }

}  // namespace svc
