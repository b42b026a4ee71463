#pragma once
// The desktop's stand-in for the app's second-generation native-ad class
// ("com.veltra.sdk.ads.VeltraNativeAdvanceAdBridge"). On a phone that class
// loads a native ad and draws it over the whole screen itself; here a shown
// ad is a full-screen panel that closes by itself after the Admob native
// format's showSeconds. "destroy" ends the object: it answers nothing more.
// Loads and callbacks as NativeAdBridgeStandIn.h describes.
#include "engine/core/Ref.h"
#include "services/ads/NativeAdBridgeStandIn.h"

namespace eng {
class GameObject;
}

namespace svc {

class NativeAdvanceAdStandIn final : public NativeAdBridgeStandIn {
public:
    static constexpr const char* kClassName = "com.veltra.sdk.ads.VeltraNativeAdvanceAdBridge";

    NativeAdvanceAdStandIn();
    ~NativeAdvanceAdStandIn() override;

    // Every call on every instance, in order.
    static const std::vector<Record>& Calls();
    // The instance whose ad is on screen (0: none).
    static int Showing();
    // ---- a test's hands ----
    static void CloseShown();
    static void ClickShown();
    static void ClearRecords();

protected:
    bool Answer(std::string_view method, const std::vector<JavaValue>& args, JavaAnswer& answer) override;
    void Destroyed() override;
    bool Busy() const override { return showing_; }
    const char* ClassName() const override { return kClassName; }

private:
    void Close();

    bool showing_ = false;
    eng::Ref<eng::GameObject> panel_;
};

}  // namespace svc
