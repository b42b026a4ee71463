#pragma once
// The desktop's stand-in for the app's second-generation native-ad class
// ("com.veltra.sdk.ads.VeltraNativeAdvanceAdBridge"), one object per
// instance the Java bridge creates. On a phone that class loads a native ad
// and draws it over the whole screen itself; here a load answers after the
// Admob native format's latency and fill (AdmobSdk settings), a shown ad is
// a full-screen panel that closes by itself after that format's
// showSeconds, and every callback is an engine message with one text to
// the scene object named at "initialize", on the main thread, later than
// the call.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "services/android/JavaBridge.h"

namespace eng {
class GameObject;
}

namespace svc {

class NativeAdvanceAdStandIn final : public IJavaObject {
public:
    static constexpr const char* kClassName = "com.veltra.sdk.ads.VeltraNativeAdvanceAdBridge";

    NativeAdvanceAdStandIn();
    ~NativeAdvanceAdStandIn() override;
    JavaAnswer Call(std::string_view method, const std::vector<JavaValue>& args) override;

    struct Record {
        int object = 0;  // the instance, counted from 1 since the last reset
        std::string method;
        std::vector<std::string> args;  // as JavaValue::Describe writes them
    };
    // Every call on every instance, in order.
    static const std::vector<Record>& Calls();
    // The instance whose ad is on screen (0: none).
    static int Showing();
    // ---- a test's hands ----
    static void CloseShown();
    static void ClickShown();
    static void ClearRecords();

private:
    // Runs `step` on this object `seconds` from now, on the main thread,
    // unless it was destroyed or has loaded or shown again meanwhile.
    void Later(double seconds, std::function<void(NativeAdvanceAdStandIn&)> step);
    void Post(const char* method, std::string arg, double seconds);
    void Close();

    int number_ = 0;
    int token_ = 0;  // answers of an older load or show are dropped
    std::string adUnitId_;
    std::string receiver_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
    int responses_ = 0;
    eng::Ref<eng::GameObject> panel_;
};

}  // namespace svc
