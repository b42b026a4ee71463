#pragma once
// What the desktop's stand-ins for the app's two native-ad classes share.
// Each object the Java bridge makes is one instance; "initialize" names the
// ad unit id and the scene object that receives the callbacks, a load
// answers after the Admob native format's latency and fill (AdmobSdk
// settings), and every callback is an engine message with one text to that
// object, on the main thread, later than the call. Every call on every
// instance of a class is recorded, in order, in the class's registry.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/NetworkRun.h"
#include "services/android/JavaBridge.h"

namespace svc {

struct AdmobFormatSettings;

class NativeAdBridgeStandIn : public IJavaObject {
public:
    struct Record {
        int object = 0;  // the instance, counted from 1 since the last reset
        std::string method;
        std::vector<std::string> args;  // as JavaValue::Describe writes them
    };
    // The records and the live instances of one class; cleared when a
    // runtime is torn down.
    struct Registry {
        Registry();
        std::vector<Record> calls;
        std::vector<NativeAdBridgeStandIn*> live;
        int instances = 0;
        long loadsAnswered = 0;
        adstandin::LaterAnswers answers;  // dropped at a reset
        void Clear();
    };

    ~NativeAdBridgeStandIn() override;
    JavaAnswer Call(std::string_view method, const std::vector<JavaValue>& args) final;

    int Number() const { return number_; }

protected:
    explicit NativeAdBridgeStandIn(Registry& registry);

    // The calls of the class's own surface; false when it has no such method.
    virtual bool Answer(std::string_view method, const std::vector<JavaValue>& args, JavaAnswer& answer) = 0;
    // "destroy" was called.
    virtual void Destroyed() = 0;
    // Whether a load is refused beyond one running or an ad held.
    virtual bool Busy() const { return false; }
    virtual const char* ClassName() const = 0;

    // Runs `step` on this object `seconds` from now, on the main thread,
    // unless it was dropped, ended, or has loaded or shown again meanwhile.
    void Later(double seconds, std::function<void(NativeAdBridgeStandIn&)> step);
    // An engine message to the receiver, `seconds` from now.
    void Post(const char* method, std::string arg, double seconds);
    // Answers posted before this are dropped.
    void Invalidate() { ++token_; }

    static const AdmobFormatSettings& Native();

    Registry& registry_;
    std::string adUnitId_;
    std::string receiver_;
    bool loading_ = false;
    bool loaded_ = false;
    bool ended_ = false;  // answers nothing more
    int responses_ = 0;

private:
    int number_ = 0;
    int token_ = 0;
};

}  // namespace svc
