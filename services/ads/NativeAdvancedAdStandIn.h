#pragma once
// The desktop's stand-in for the app's first-generation native-ad class
// ("com.veltra.sdk.ads.NativeAdvancedAdBridge"). That class only loads the
// ad and hands out its parts (texts, numbers, encoded images); the SDK
// draws it. Here a loaded ad's parts are those of Content (a test may set
// others), an impression pays the Admob native format's value once, a
// click reports clicked and then opened, and the media view and clickable
// area are only recorded. "destroy" drops the ad; the object stays and can
// load again. Loads and callbacks as NativeAdBridgeStandIn.h describes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/NativeAdBridgeStandIn.h"

namespace svc {

class NativeAdvancedAdStandIn final : public NativeAdBridgeStandIn {
public:
    static constexpr const char* kClassName = "com.veltra.sdk.ads.NativeAdvancedAdBridge";

    // What a loaded ad holds. A text of none is answered as null; empty
    // image bytes stand for no image.
    struct Content {
        std::optional<std::string> headline = "Native ad (simulated)";
        std::optional<std::string> body = "A simulated native ad drawn by the SDK's own view.";
        std::optional<std::string> callToAction = "Get it";
        std::optional<std::string> advertiser = "Veltra";
        std::optional<std::string> store = "Google Play";
        std::optional<std::string> price = "Free";
        float starRating = 4.5f;
        float mediaAspectRatio = 16.0f / 9.0f;
        bool hasVideoContent = false;
        std::vector<uint8_t> icon = SolidPng(64, 64, 66, 133, 244);
        std::vector<uint8_t> image = SolidPng(160, 90, 52, 168, 83);
        std::vector<uint8_t> adChoices = SolidPng(16, 16, 200, 200, 200);
    };

    NativeAdvancedAdStandIn();

    // Every call on every instance, in order.
    static const std::vector<Record>& Calls();
    // The parts of every ad loaded from now on; none goes back to the default.
    static void SetContent(std::optional<Content> content);
    static const Content& CurrentContent();
    // An uncompressed PNG of one colour, as the Java side would encode it.
    static std::vector<uint8_t> SolidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b);
    static void ClearRecords();

protected:
    bool Answer(std::string_view method, const std::vector<JavaValue>& args, JavaAnswer& answer) override;
    void Destroyed() override {}
    const char* ClassName() const override { return kClassName; }
};

}  // namespace svc
