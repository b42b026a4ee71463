// The Admob network's stand-in: its settings, ad objects that answer later
// than the call, banner views, the preloader's buffer, and the desktop
// objects of the two native-ad classes behind the Java bridge.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "services/ads/AdmobSdk.h"
#include "services/ads/MaxSdk.h"
#include "services/ads/NativeAdvanceAdStandIn.h"
#include "services/ads/NativeAdvancedAdStandIn.h"
#include "services/android/JavaBridge.h"
#include "support/TempDataFolder.h"
#include "support/TestRuntime.h"

namespace {

class AdmobSdkTest : public ::testing::Test {
protected:
    // Clearing the settings drops values left by an earlier test, so a test that writes the
    // settings file has it read.
    void SetUp() override {
        svc::AdmobSdk::SetSettings(std::nullopt);
        rt = std::make_unique<eng::test::TestRuntime>();
    }
    // The runtime goes first, while the settings and bridge objects it may still use are in place.
    void TearDown() override {
        rt.reset();
        svc::AdmobSdk::SetSettings(std::nullopt);
        svc::JavaBridge::Reset();
    }
    // The file name comes from MaxSdk because both networks share one settings file, each under
    // its own member. The temporary stream closes at the end of the statement, so the text is
    // fully written before anything reads it.
    void Write(const std::string& text) { std::ofstream(folder.PathOf(svc::MaxSdk::kSettingsFileName)) << text; }
    // Sets the answers directly instead of through the file. A load takes 0.5 s, so the tests step
    // 0.75 s to be past it. Only the three listed formats get these values; a test that uses
    // another one, such as Rewarded, has to add it here.
    void Quiet(double fill = 1) {
        svc::AdmobSettings s;
        s.panels = false;
        s.startLatency = 0;
        svc::AdmobFormatSettings f;
        f.latency = 0.5;
        f.fill = fill;
        f.refreshSeconds = 0;
        for (auto format : {svc::AdmobFormat::Interstitial, svc::AdmobFormat::Banner, svc::AdmobFormat::Native})
            s.formats[format] = f;
        svc::AdmobSdk::SetSettings(s);
    }

    eng::test::TempDataFolder folder;
    std::unique_ptr<eng::test::TestRuntime> rt;
};

TEST_F(AdmobSdkTest, TheSettingsMemberSetsTheAnswersAndNumbersNoNetworkCanAnswerKeepTheirDefault) {
    // Values are layered: a format's own number wins, then the "default" member, then the built-in
    // value. Numbers out of range are skipped at their layer, so Rewarded's -5 falls back to 2500
    // from "default", while its fill of 7 falls back to the built-in 1 because "default" gives no
    // fill.
    Write(R"({"admob": {"startLatency": 2, "density": 0,
                        "default": {"latency": 0.5, "valueMicros": 2500, "precision": "Precise"},
                        "rewarded": {"fill": 7, "showSeconds": -4, "currency": "EUR", "valueMicros": -5}}})");
    bool started = false;
    svc::AdmobSdkInstance().Initialize([&] { started = true; });
    const svc::AdmobSettings& s = svc::AdmobSdk::Settings();
    EXPECT_DOUBLE_EQ(s.startLatency, 2);
    EXPECT_GT(s.density, 0.0f);
    EXPECT_DOUBLE_EQ(s.Format(svc::AdmobFormat::Banner).latency, 0.5);
    EXPECT_EQ(s.Format(svc::AdmobFormat::Banner).valueMicros, 2500);
    EXPECT_EQ(s.Format(svc::AdmobFormat::Banner).precision, svc::AdmobPrecision::Precise);
    EXPECT_FLOAT_EQ(s.density, svc::AdmobSettings{}.density);
    EXPECT_DOUBLE_EQ(s.Format(svc::AdmobFormat::Rewarded).fill, 1);
    EXPECT_DOUBLE_EQ(s.Format(svc::AdmobFormat::Rewarded).showSeconds, svc::AdmobFormatSettings{}.showSeconds);
    EXPECT_EQ(s.Format(svc::AdmobFormat::Rewarded).valueMicros, 2500) << "the value of \"default\"";
    EXPECT_EQ(s.Format(svc::AdmobFormat::Rewarded).currency, "EUR");
    EXPECT_TRUE(rt->LogContains(R"(Ads settings: "valueMicros" is -5, outside 0 to 1000000000000; its default 2500 is used)"));
    EXPECT_TRUE(rt->LogContains(R"(Ads settings: "showSeconds" is -4, outside 0 to 86400; its default 3 is used)"));
    // The start is due at 2 s: 1.5 s is too early, and 2.5 s in total is past it.
    rt->StepSeconds(1.5f);
    EXPECT_FALSE(started);
    rt->StepSeconds(1);
    EXPECT_TRUE(started);

    // Text that does not parse, and members of the wrong type, must give the defaults and not
    // throw.
    for (const char* text : {"", "{", "[]", R"({"admob": 3})", R"({"admob": {"default": "x"}})"}) {
        SCOPED_TRACE(text);
        const svc::AdmobSettings read = svc::AdmobSettings::FromJsonText(text);
        EXPECT_DOUBLE_EQ(read.startLatency, svc::AdmobSettings{}.startLatency);
        EXPECT_DOUBLE_EQ(read.Format(svc::AdmobFormat::Interstitial).fill, 1);
    }
}

TEST_F(AdmobSdkTest, ALoadAnswersLaterWithAnAdOrAnErrorByTheFillShare) {
    // At a share of 0.5, four loads must give exactly two ads. The test leaves open which two.
    Quiet(0.5);
    auto& sdk = svc::AdmobSdkInstance();
    std::vector<std::pair<svc::AdmobAd, bool>> answers;
    for (int i = 0; i < 4; ++i)
        sdk.LoadAd(svc::AdmobFormat::Interstitial, "id", [&](svc::AdmobAd ad, std::optional<svc::AdmobError> error) {
            answers.emplace_back(ad, error.has_value());
        });
    // No answer may come from inside LoadAd; a caller can finish its own set-up before the
    // callback runs.
    EXPECT_TRUE(answers.empty());
    rt->StepSeconds(0.75f);
    ASSERT_EQ(answers.size(), 4u);
    int filled = 0;
    for (auto [ad, failed] : answers) {
        // Both sides are bool, so this demands exactly one of the two: an ad, or an error with a
        // zero ad.
        EXPECT_NE(ad != 0, failed);
        if (ad) {
            ++filled;
            EXPECT_TRUE(sdk.CanShowAd(ad));
            EXPECT_TRUE(sdk.GetResponseInfo(ad).has_value());
        }
    }
    EXPECT_EQ(filled, 2);
}

TEST_F(AdmobSdkTest, AShownAdOpensPaysAndClosesByItself) {
    Quiet();
    auto& sdk = svc::AdmobSdkInstance();
    svc::AdmobAd ad = 0;
    sdk.LoadAd(svc::AdmobFormat::Interstitial, "id", [&](svc::AdmobAd a, auto) { ad = a; });
    rt->StepSeconds(0.75f);
    ASSERT_NE(ad, 0);
    std::vector<std::string> seen;
    svc::AdmobAdCallbacks callbacks;
    callbacks.onOpened = [&] { seen.push_back("opened"); };
    callbacks.onPaid = [&](const svc::AdmobAdValue& v) { seen.push_back("paid " + std::to_string(v.valueMicros)); };
    callbacks.onClosed = [&] { seen.push_back("closed"); };
    callbacks.onFailedToShow = [&](const svc::AdmobError&) { seen.push_back("failed"); };
    // Set before the show, so that the opening event is heard too.
    sdk.SetCallbacks(ad, callbacks);
    sdk.ShowAd(ad, nullptr);
    // The show uses up the ad at once, before any frame has passed.
    EXPECT_FALSE(sdk.CanShowAd(ad));
    // Quiet leaves showSeconds at its default of 3, so 3.5 s covers opening, payment and closing
    // without a call to close. The 1500 is likewise the default value.
    rt->StepSeconds(3.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid 1500", "closed"}));
    // A used ad cannot be shown twice.
    sdk.ShowAd(ad, nullptr);
    // The refusal arrives through onFailedToShow on a later frame, not as a result of ShowAd.
    rt->StepFrames(2);
    EXPECT_EQ(seen.back(), "failed");
}

TEST_F(AdmobSdkTest, TheBufferFillsToItsSizeAndRefillsAfterATake) {
    Quiet();
    auto& sdk = svc::AdmobSdkInstance();
    int preloaded = 0, exhausted = 0;
    // The last number is the buffer size: two ads are kept ready for this id.
    svc::AdmobPreloadConfiguration config{"id", svc::AdmobFormat::Interstitial, 2};
    ASSERT_TRUE(sdk.StartPreload(
        config, [&](const std::string&, const svc::AdmobResponseInfo&) { ++preloaded; }, nullptr,
        [&](const std::string&) { ++exhausted; }));
    // Two loads of 0.5 s fit into this even if the second waits for the first.
    rt->StepSeconds(3);
    EXPECT_EQ(preloaded, 2);
    EXPECT_EQ(svc::AdmobSdk::Buffered(svc::AdmobFormat::Interstitial, "id"), 2);
    EXPECT_NE(sdk.PollPreloadedAd(svc::AdmobFormat::Interstitial, "id"), 0);
    EXPECT_NE(sdk.PollPreloadedAd(svc::AdmobFormat::Interstitial, "id"), 0);
    // Both buffered ads are taken, so the third poll finds nothing and returns 0. No frame has run
    // since the first take, so no refill could have arrived.
    EXPECT_EQ(sdk.PollPreloadedAd(svc::AdmobFormat::Interstitial, "id"), 0);
    rt->StepFrames(2);
    // Emptying the buffer is told once, on a later frame, and the extra poll that found nothing
    // adds no second call.
    EXPECT_EQ(exhausted, 1);
    // No new StartPreload is needed: the preloader refills what was taken.
    rt->StepSeconds(3);
    EXPECT_EQ(svc::AdmobSdk::Buffered(svc::AdmobFormat::Interstitial, "id"), 2);
    sdk.DestroyPreloader(svc::AdmobFormat::Interstitial, "id");
    EXPECT_FALSE(sdk.IsPreloadAvailable(svc::AdmobFormat::Interstitial, "id"));
}

TEST_F(AdmobSdkTest, ABannerViewIsOnScreenOnceFilledUnlessHidden) {
    Quiet();
    auto& sdk = svc::AdmobSdkInstance();
    const svc::AdmobAd view = sdk.CreateBannerView("id", sdk.MediumRectangleSize());
    int loaded = 0;
    svc::AdmobAdCallbacks callbacks;
    callbacks.onLoaded = [&] { ++loaded; };
    sdk.SetCallbacks(view, callbacks);
    sdk.LoadBannerView(view, {{"collapsible", "bottom"}});
    // A load alone shows nothing; the view appears when the fill arrives, without a separate show
    // call.
    EXPECT_FALSE(svc::AdmobSdk::ViewVisible(view));
    rt->StepSeconds(0.75f);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(svc::AdmobSdk::ViewVisible(view));
    // The medium rectangle is 300 units wide and the answer is in pixels, so a density of 2 would
    // give 600.
    EXPECT_FLOAT_EQ(sdk.BannerWidthInPixels(view), 300 * svc::AdmobSdk::Settings().density);
    sdk.HideBannerView(view);
    EXPECT_FALSE(svc::AdmobSdk::ViewVisible(view));
    sdk.DestroyBannerView(view);
    EXPECT_FALSE(svc::AdmobSdk::ViewExists(view));
    // A destroyed view can still be asked for its size and answers 0.
    EXPECT_FLOAT_EQ(sdk.BannerHeightInPixels(view), 0);
}

// A receiver of the native object's messages, as the SDK's controller is.
class Receiver : public eng::Component {
public:
    // Messages find their method by name, so each name the native objects send needs an entry
    // here. Each handler keeps its own name and appends it, which turns `got` into the order of
    // arrival. The names are string literals and outlive the handlers.
    static void RegisterMethods(eng::MethodTable& m) {
        for (const char* name : {"OnNativeAdLoaded", "OnNativeAdShown", "OnNativeAdPaid", "OnNativeAdClosed",
                                 "OnNativeAdImpression", "OnNativeAdClicked", "OnNativeAdOpened"})
            m.Add(name, [name](eng::Component& c) { static_cast<Receiver&>(c).got.push_back(name); });
    }
    std::vector<std::string> got;
};

TEST_F(AdmobSdkTest, TheNativeAdObjectAnswersByMessageToTheNamedObject) {
    Quiet();
    // The object's name must equal the second argument of "initialize" below, as that is how the
    // messages find it.
    auto* receiver = eng::GameObject::Create("Receiver")->AddComponent<Receiver>();
    auto& bridge = svc::JavaBridgeInstance();
    EXPECT_TRUE(bridge.FindClass(svc::NativeAdvanceAdStandIn::kClassName));
    svc::JavaAnswer made = bridge.NewObject(svc::NativeAdvanceAdStandIn::kClassName, svc::JavaValue{});
    ASSERT_FALSE(made.Failed());
    const svc::JavaValue object = made.value;
    bridge.CallWith(object, "initialize",
                    {svc::JavaValue::Of(std::string("id")), svc::JavaValue::Of(std::string("Receiver")),
                     svc::JavaValue::Of(int32_t{4}), svc::JavaValue::Of(std::string("{}"))});
    bridge.CallWith(object, "loadAd", {});
    // The load is still pending: "loadAd" returns before the 0.5 s are over, and only the message
    // says when it is done.
    EXPECT_FALSE(bridge.Call(object, "isLoaded").value.boolean);
    rt->StepSeconds(0.75f);
    EXPECT_TRUE(bridge.Call(object, "isLoaded").value.boolean);
    bridge.CallWith(object, "showAd",
                    {svc::JavaValue::Of(5.0f), svc::JavaValue::Of(3.0f), svc::JavaValue::Of(true)});
    rt->StepSeconds(3.5f);
    EXPECT_EQ(receiver->got,
              (std::vector<std::string>{"OnNativeAdLoaded", "OnNativeAdShown", "OnNativeAdPaid", "OnNativeAdClosed"}));
    // An unknown method comes back as a failed answer, which the caller has to check.
    EXPECT_TRUE(bridge.CallWith(object, "noSuchMethod", {}).Failed());
    bridge.CallWith(object, "destroy", {});
    EXPECT_FALSE(bridge.Call(object, "isLoaded").value.boolean);
    // The first recorded call is "initialize". Arguments are recorded as text, with strings in
    // quotes and numbers bare.
    EXPECT_EQ(svc::NativeAdvanceAdStandIn::Calls().front().args,
              (std::vector<std::string>{"\"id\"", "\"Receiver\"", "4", "\"{}\""}));
}

TEST_F(AdmobSdkTest, TheFirstGenerationObjectHandsOutItsAdsPartsAndOutlivesDestroy) {
    Quiet();
    auto* receiver = eng::GameObject::Create("Receiver")->AddComponent<Receiver>();
    auto& bridge = svc::JavaBridgeInstance();
    EXPECT_TRUE(bridge.FindClass(svc::NativeAdvancedAdStandIn::kClassName));
    svc::JavaAnswer made = bridge.NewObject(svc::NativeAdvancedAdStandIn::kClassName, svc::JavaValue{});
    ASSERT_FALSE(made.Failed());
    const svc::JavaValue object = made.value;
    svc::NativeAdvancedAdStandIn::Content content;
    // Leaves out one part, so a null price can be told apart from having no ad: the headline is
    // still there.
    content.price = std::nullopt;
    svc::NativeAdvancedAdStandIn::SetContent(content);
    auto call = [&](const char* method) { return bridge.CallWith(object, method, {}); };
    bridge.CallWith(object, "initialize",
                    {svc::JavaValue::Of(std::string("id")), svc::JavaValue::Of(std::string("Receiver"))});
    // Without an ad every part is null.
    EXPECT_TRUE(call("getHeadline").value.IsNull());
    EXPECT_TRUE(call("getIconData").value.IsNull());
    // Without an ad this sends nothing; the expected list below starts with the load.
    call("recordImpression");
    call("loadAd");
    rt->StepSeconds(0.75f);
    ASSERT_TRUE(call("isLoaded").value.boolean);
    EXPECT_EQ(call("getHeadline").value.text, *content.headline);
    EXPECT_TRUE(call("getPrice").value.IsNull());
    EXPECT_FLOAT_EQ(call("getStarRating").value.real, content.starRating);
    const svc::JavaAnswer icon = call("getIconData");
    ASSERT_EQ(icon.value.kind, svc::JavaValue::Kind::Bytes);
    EXPECT_EQ(icon.value.bytes, content.icon);
    EXPECT_EQ(icon.value.Describe(), "byte[" + std::to_string(content.icon.size()) + "]");
    // A second load while one is held sends nothing back.
    call("loadAd");
    // One call can bring two messages: the impression is followed by the payment, and the click by
    // the opening.
    call("recordImpression");
    call("performClick");
    rt->StepFrames(2);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"OnNativeAdLoaded", "OnNativeAdImpression", "OnNativeAdPaid",
                                                       "OnNativeAdClicked", "OnNativeAdOpened"}));
    EXPECT_TRUE(bridge.CallWith(object, "showAd", {}).Failed());  // the second generation's surface only
    call("destroy");
    EXPECT_FALSE(call("isLoaded").value.boolean);
    // After "destroy" the same object loads again without a second "initialize", so it keeps its
    // id and receiver.
    call("loadAd");
    rt->StepSeconds(0.75f);
    EXPECT_TRUE(call("isLoaded").value.boolean);
    // The content belongs to the class and not to one object, so it is put back for later tests.
    svc::NativeAdvancedAdStandIn::SetContent(std::nullopt);
}

TEST_F(AdmobSdkTest, TheSolidPngIsAPictureOfItsSizeAndColour) {
    // The unequal 300 by 250 catches a swapped width and height. The texture starts at 1 by 1, so
    // the larger sizes must come from the decoded picture.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{64, 64}, std::pair{300, 250}}) {
        const auto bytes = svc::NativeAdvancedAdStandIn::SolidPng(w, h, 10, 20, 30);
        eng::Texture2D texture(1, 1);
        ASSERT_TRUE(texture.LoadImage(bytes)) << w << "x" << h;
        EXPECT_EQ(texture.width(), w);
        EXPECT_EQ(texture.height(), h);
        // The far corner is the pixel to test, since an early end or a wrong row length would show
        // there. Alpha is 255, as the colour is given without one.
        EXPECT_EQ(texture.GetPixel32(w - 1, h - 1), (eng::Color32{10, 20, 30, 255}));
    }
}

}  // namespace
