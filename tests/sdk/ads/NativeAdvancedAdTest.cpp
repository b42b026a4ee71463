// The first-generation native advanced ad over the Java bridge's desktop
// stand-in: the ad record and the bridge, the controller with its retries,
// ownership token and paid messages, the full-screen view's default layout
// and behaviour, the in-scene view, and the Admob unit, also through the ads
// service when a configuration names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StandInAdsTest.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/ads/native/AdUnitNativeAdvancedAdmob.h"
#include "sdk/ads/native/AdUnitVeltraNativeAdvanceAdmob.h"
#include "sdk/ads/native/NativeAdvancedAdView.h"
#include "services/ads/AdmobSdk.h"
#include "services/ads/ConsentMessage.h"
#include "services/ads/NativeAdvancedAdStandIn.h"
#include "services/analytics/Analytics.h"
#include "services/android/JavaBridge.h"
#include "support/InputScript.h"

using namespace Veltra;
using namespace Veltra::Testing;
using Lines = std::vector<std::string>;
using StandIn = svc::NativeAdvancedAdStandIn;

namespace {

// Log lines are compared whole, so the space at the end counts. One message of the controller, "Ad
// is already loading.", has no space before the bracket and is written out in full where it is
// tested.
constexpr const char* kPrefix = "Ads:Veltra ShowNativeAdvanced [NativeAdvancedAdController] ";

// The stand-in's answers, failing the methods named in `failing` as a Java
// side without them would.
class FailingBridge final : public svc::IJavaBridge {
public:
    // Looked up in CallWith only, so names of static methods put here have no effect.
    std::set<std::string> failing;
    bool FindClass(std::string_view c) override { return svc::JavaBridge::FindClass(c); }
    svc::JavaAnswer GetStatic(std::string_view c, std::string_view f) override { return svc::JavaBridge::GetStatic(c, f); }
    svc::JavaAnswer CallStatic(std::string_view c, std::string_view m, bool a) override {
        return svc::JavaBridge::CallStatic(c, m, a);
    }
    svc::JavaAnswer CallStaticWith(std::string_view c, std::string_view m, const std::vector<svc::JavaValue>& args) override {
        return svc::JavaBridge::CallStaticWith(c, m, args);
    }
    svc::JavaAnswer GetField(const svc::JavaValue& o, std::string_view f) override { return svc::JavaBridge::GetField(o, f); }
    // Goes through CallWith with no arguments, so that methods without parameters, such as
    // recordImpression, can be made to fail too.
    svc::JavaAnswer Call(const svc::JavaValue& o, std::string_view m) override { return CallWith(o, m, {}); }
    svc::JavaAnswer NewObject(std::string_view c, const svc::JavaValue& a) override {
        return svc::JavaBridge::NewObject(c, a);
    }
    svc::JavaAnswer CallWith(const svc::JavaValue& o, std::string_view m, const std::vector<svc::JavaValue>& args) override {
        if (failing.contains(std::string(m))) return {{}, "java.lang.NoSuchMethodError: " + std::string(m)};
        return svc::JavaBridge::CallWith(o, m, args);
    }
};

class NativeAdvancedAdTest : public StandInAdsTest {
protected:
    void SetUp() override {
        StandInAdsTest::SetUp();
        svc::AdmobSdk::SetSettings(QuickAdmob());
        // The same size as the view's reference resolution, which makes the canvas scale 1: layout
        // numbers can be compared with screen pixels as they are.
        eng::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        StandInAdsTest::TearDown();
        svc::SetJavaBridgeInstance(nullptr);
        svc::JavaBridge::Reset();
        StandIn::SetContent(std::nullopt);
    }

    // Gives write access to the live settings, so a test can change the fill between two loads of
    // the same controller.
    svc::AdmobFormatSettings& Native() {
        return const_cast<svc::AdmobSettings&>(svc::AdmobSdk::Settings()).formats[svc::AdmobFormat::Native];
    }
    static NativeAdvancedAdController& Controller() { return *NativeAdvancedAdController::Instance(); }
    // The controller initialised and holding a loaded ad.
    NativeAdvancedAdController& Loaded() {
        // Leaves the controller with one finished load. The check is an EXPECT because ASSERT
        // needs a function that returns nothing; a failed load is reported here and the caller
        // still goes on. Tests that change the content call DestroyAd(false) first, so that this
        // makes a new record from it.
        auto& controller = Controller();
        controller.Initialize("ca-app-pub-native");
        controller.LoadAd();
        Step(0.5f);
        EXPECT_TRUE(controller.IsLoaded());
        return controller;
    }
    static std::vector<std::string> Methods() {
        std::vector<std::string> methods;
        for (const auto& c : StandIn::Calls()) methods.push_back(c.method);
        return methods;
    }
    static size_t CallsOf(const std::string& method) {
        const auto m = Methods();
        return static_cast<size_t>(std::count(m.begin(), m.end(), method));
    }
    static const StandIn::Record* LastCallOf(const std::string& method) {
        const auto& calls = StandIn::Calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->method == method) return &*it;
        return nullptr;
    }
    // Counts lines whose whole text matches, so an expected 1 also proves that the message was not
    // repeated.
    static size_t Exactly(const std::string& text) {
        size_t n = 0;
        for (const auto& l : eng::Log::Captured()) n += l.text == text;
        return n;
    }
    // Takes effect from this moment on. A test can load an ad over the normal bridge first and
    // then let only a later call fail.
    std::shared_ptr<FailingBridge> FailJava(std::set<std::string> methods) {
        auto bridge = std::make_shared<FailingBridge>();
        bridge->failing = std::move(methods);
        svc::SetJavaBridgeInstance(bridge);
        return bridge;
    }
    // Hides the base class's Record and fixes the format, so the tests here pass just an id.
    static AdUnitId Record(const std::string& id) { return StandInAdsTest::Record(AdType::NativeAdsAdvanced, id); }
    // The unit is initialised but has requested nothing, so it has not yet touched the controller.
    static std::shared_ptr<AdUnitNativeAdvancedAdmob> MakeNativeUnit(const std::string& id = "ca-app-pub-native") {
        auto unit = std::make_shared<AdUnitNativeAdvancedAdmob>();
        unit->Initialize(Record(id));
        return unit;
    }
    // A tap on a UI element at a point given over its rectangle (0..1; the
    // centre by default). On an overlay canvas world units are screen pixels.
    void Tap(const eng::GameObject& object, eng::Vector2 at = {0.5f, 0.5f}) {
        eng::Vector3 c[4];
        // Corners 0 and 2 lie opposite each other, so `at` is a share of the way between them:
        // {0.05, 0.05} on the full 1080 x 1920 screen is the point (54, 96).
        eng::RectTransform::Of(const_cast<eng::GameObject&>(object))->GetWorldCorners(c);
        eng::test::InputScript input;
        input.PressScreen({c[0].x + (c[2].x - c[0].x) * at.x, c[0].y + (c[2].y - c[0].y) * at.y}).Release();
        // One frame more than the script needs, so the release has been handled before the caller
        // checks anything.
        StepFrames(input.PendingFrames() + 1);
    }
    // Null when the path does not exist; callers that are not sure of the path assert on it.
    static eng::GameObject* Child(const eng::Component& root, std::string_view path) {
        eng::Transform* t = root.transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // The object is active, so the component sets itself up as it is added. With no references
    // assigned it builds the default layout, which callers can use at once.
    static NativeAdvancedFullscreenView* NewView() {
        return eng::GameObject::Create("NativeAdvancedFullscreenView")->AddComponent<NativeAdvancedFullscreenView>();
    }
};

// ---- the bridge and the ad record ------------------------------------------------

TEST_F(NativeAdvancedAdTest, ARecordMadeWithoutALoadedAdHoldsNothing) {
    // Sets up the Java side without loading, so the record finds an object to ask but no ad in it.
    Controller().Initialize("ca-app-pub-native");
    NativeAdvancedAd record;
    EXPECT_FALSE(record.IsLoaded());
    EXPECT_FALSE(record.Headline().has_value());
    EXPECT_FALSE(record.CallToAction().has_value());
    EXPECT_EQ(record.IconTexture(), nullptr);
    EXPECT_EQ(record.StarRating(), 0);
    EXPECT_EQ(Exactly("[NativeAdvancedAd] Ad is not loaded yet."), 1u);
    // isLoaded is the last call made: after its "no", none of the part getters is asked, and
    // reading the empty record's fields makes no calls either.
    EXPECT_EQ(Methods().back(), "isLoaded");
}

TEST_F(NativeAdvancedAdTest, ALoadedRecordCopiesEveryPartInOrderAndDecodesItsImages) {
    StandIn::Content content;
    content.hasVideoContent = true;
    content.starRating = 3.5f;
    StandIn::SetContent(content);
    Loaded();
    const auto& ad = *Controller().CurrentAd();
    const auto methods = Methods();
    const auto first = std::find(methods.begin(), methods.end(), "getHeadline");
    ASSERT_NE(first, methods.end());
    // The question and the twelve reads follow each other with no other call between them. A part
    // added to the record or moved in it changes this list.
    EXPECT_EQ(*(first - 1), "isLoaded");
    EXPECT_EQ((Lines(first, first + 12)),
              (Lines{"getHeadline", "getBody", "getCallToAction", "getAdvertiser", "getStore", "getPrice",
                     "getStarRating", "getMediaAspectRatio", "hasVideoContent", "getIconData", "getImageData",
                     "getAdChoicesData"}));
    EXPECT_EQ(ad.Headline(), content.headline);
    EXPECT_EQ(ad.Body(), content.body);
    EXPECT_EQ(ad.CallToAction(), content.callToAction);
    EXPECT_EQ(ad.Advertiser(), content.advertiser);
    EXPECT_EQ(ad.Store(), content.store);
    EXPECT_EQ(ad.Price(), content.price);
    EXPECT_FLOAT_EQ(ad.StarRating(), 3.5f);
    EXPECT_FLOAT_EQ(ad.MediaAspectRatio(), 16.0f / 9.0f);
    EXPECT_TRUE(ad.HasVideoContent());
    ASSERT_TRUE(ad.IconTexture() && ad.ImageTexture() && ad.AdChoicesTexture());
    EXPECT_EQ(ad.IconTexture()->width(), 64);
    EXPECT_EQ(ad.ImageTexture()->width(), 160);
    EXPECT_EQ(ad.ImageTexture()->height(), 90);
    // Reading one pixel shows that the bytes were decoded into a picture, which the right size
    // alone would not.
    EXPECT_EQ(ad.ImageTexture()->GetPixel32(3, 3), (eng::Color32{52, 168, 83, 255}));
}

TEST_F(NativeAdvancedAdTest, ImageBytesThatAreMissingOrNotAPictureGiveNoImage) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool image;
    };
    // The PNG is 2 wide and 3 high, so the height of 3 checked below can only come from the
    // decoded icon.
    for (const Case& c : {Case{"empty", {}, false}, Case{"not a picture", {1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
                          Case{"a PNG", StandIn::SolidPng(2, 3, 1, 2, 3), true}}) {
        SCOPED_TRACE(c.name);
        StandIn::Content content;
        content.icon = c.bytes;
        StandIn::SetContent(content);
        // Drops the ad of the previous case, so that the next load copies the content set just
        // above.
        NativeAdvancedAdController::Instance()->DestroyAd(false);
        Loaded();
        const auto& ad = *Controller().CurrentAd();
        EXPECT_EQ(ad.IconTexture() != nullptr, c.image);
        if (c.image) {
            EXPECT_EQ(ad.IconTexture()->height(), 3);
        }
        // A bad icon does not spoil the rest: the main image of the same ad is still decoded.
        EXPECT_NE(ad.ImageTexture(), nullptr);
    }
}

TEST_F(NativeAdvancedAdTest, ADestroyedRecordCallsTheJavaSideOnceAndRefusesItsActions) {
    // A shared pointer of the test's own keeps the record alive after it is destroyed, so its
    // later answers can be checked.
    auto ad = Loaded().CurrentAd();
    ad->Destroy();
    ad->Destroy();
    EXPECT_EQ(CallsOf("destroy"), 1u);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(ad->IconTexture(), nullptr);
    struct Case {
        std::function<bool()> act;
        const char* method;
        const char* warning;
    };
    // Each action is refused before the bridge is reached: it returns false, logs its own warning
    // once and leaves no Java call.
    for (const Case& c : {Case{[&] { return ad->RecordImpression(); }, "recordImpression",
                               "[NativeAdvancedAd] Cannot record impression on destroyed ad."},
                          Case{[&] { return ad->PerformClick(); }, "performClick",
                               "[NativeAdvancedAd] Cannot perform click on destroyed ad."},
                          Case{[&] { return ad->OpenAdChoices(); }, "openAdChoices",
                               "[NativeAdvancedAd] Cannot open AdChoices on destroyed ad."}}) {
        SCOPED_TRACE(c.method);
        EXPECT_FALSE(c.act());
        EXPECT_EQ(CallsOf(c.method), 0u);
        EXPECT_EQ(Exactly(c.warning), 1u);
    }
}

TEST_F(NativeAdvancedAdTest, TheResponseInfoIsAskedAtTheCallAndLeavesTheNetworkClassEmpty) {
    auto ad = Loaded().CurrentAd();
    // Compared with a count taken here, since loading may have asked for the id already. One more
    // call shows that GetResponseInfo asks again and does not answer from the copied record.
    const size_t before = CallsOf("getResponseId");
    const NativeAdvancedResponseInfo info = ad->GetResponseInfo();
    EXPECT_EQ(CallsOf("getResponseId"), before + 1);
    EXPECT_FALSE(info.ResponseId.empty());
    EXPECT_EQ(info.MediationAdapterClassName, Native().adapter);
    EXPECT_TRUE(info.LoadedAdNetworkClassName.empty());
}

TEST_F(NativeAdvancedAdTest, TheBridgeSendsItsRectanglesAsInts) {
    // Eight numbers are given but twelve are sent: the Java method takes three rectangles, and the
    // third is filled with zeros when there is none.
    NativeAdvancedAdBridge::SetClickableAreaWithExclusion(1, 2, 3, 4, 5, 6, 7, 8);
    NativeAdvancedAdBridge::ShowMediaView(10, 20, 30, 40, 0, 0, 0, 0);
    NativeAdvancedAdBridge::ShowNativeAdView(true);
    ASSERT_TRUE(LastCallOf("setClickableAreaWithExclusion"));
    EXPECT_EQ(LastCallOf("setClickableAreaWithExclusion")->args,
              (Lines{"1", "2", "3", "4", "5", "6", "7", "8", "0", "0", "0", "0"}));
    EXPECT_EQ(LastCallOf("showMediaView")->args, (Lines{"10", "20", "30", "40", "0", "0", "0", "0"}));
    EXPECT_EQ(LastCallOf("showNativeAdView")->args, (Lines{"true"}));
    // One Java object for the life of the process, made with the activity.
    EXPECT_EQ(std::count(svc::JavaBridge::Requests().begin(), svc::JavaBridge::Requests().end(),
                         "new " + std::string(StandIn::kClassName) + "(activity)"),
              1);
}

// ---- the controller --------------------------------------------------------------

TEST_F(NativeAdvancedAdTest, TheControllerRefusesALoadWithoutAnIdOrWhileOneRuns) {
    auto& controller = Controller();
    EXPECT_EQ(controller.gameObject()->name, "NativeAdvancedAdController");
    // No call reaches Java without an id, and IsLoading stays false, so the load after Initialize
    // is not blocked.
    controller.LoadAd();
    EXPECT_EQ(CallsOf("loadAd"), 0u);
    EXPECT_FALSE(controller.IsLoading());
    EXPECT_EQ(Exactly(std::string(kPrefix) + "Ad unit ID is not set. Call Initialize first."), 1u);

    controller.Initialize("ca-app-pub-x");
    EXPECT_EQ(Exactly(std::string(kPrefix) + "Initialized with adUnitId: ca-app-pub-x"), 1u);
    // The second argument is the name of the controller's game object, which is how messages from
    // the Java side find it. Renaming the object would cut the callbacks off.
    EXPECT_EQ(LastCallOf("initialize")->args, (Lines{"\"ca-app-pub-x\"", "\"NativeAdvancedAdController\""}));
    controller.LoadAd();
    // The first load is still running, so this one only logs a line. The call count stays at 1.
    controller.LoadAd();
    EXPECT_EQ(CallsOf("loadAd"), 1u);
    EXPECT_TRUE(controller.IsLoading());
    EXPECT_EQ(Exactly("Ads:Veltra ShowNativeAdvanced[NativeAdvancedAdController] Ad is already loading."), 1u);
    EXPECT_EQ(Exactly(std::string(kPrefix) + "Loading ad..."), 1u);
    Step(0.5f);
    EXPECT_TRUE(controller.IsLoaded());
    EXPECT_FALSE(controller.IsLoading());
    EXPECT_EQ(Exactly(std::string(kPrefix) + "Ad loaded successfully."), 1u);
}

TEST_F(NativeAdvancedAdTest, FailedLoadsRetryFiveTimesWithDoublingDelaysThenStop) {
    Native().fill = 0;
    auto& controller = Controller();
    std::vector<float> failures;
    // Keeps the time of each failure, so the waits between them can be measured afterwards.
    controller.OnAdFailedToLoad += [&](const std::string&) { failures.push_back(eng::Time::time()); };
    controller.Initialize("ca-app-pub-x");
    controller.LoadAd();
    // The waits are 2, 4, 8, 16 and 32 seconds, 62 in all. Running for 200 leaves ample time for a
    // seventh load to appear if the controller did not stop.
    Step(200);
    ASSERT_EQ(failures.size(), 6u);
    // Failure i comes 2^i seconds after the one before, plus the time the load takes. The
    // tolerance allows from just under 2^i to about half a second over: 1.99 to 2.51 for the first
    // gap, 31.99 to 32.51 for the last.
    for (size_t i = 1; i < failures.size(); ++i)
        EXPECT_NEAR(failures[i] - failures[i - 1], std::pow(2.0f, static_cast<float>(i)) + 0.25f, 0.26f) << i;
    EXPECT_EQ(CallsOf("loadAd"), 6u);
    EXPECT_EQ(Exactly(std::string(kPrefix) + "Retrying in 32 seconds. Attempt 5/5"), 1u);
    EXPECT_EQ(Exactly(std::string(kPrefix) + "Ad failed to load: " + Native().errorMessage), 6u);
    // A success later starts the count again.
    Native().fill = 1;
    // Using up the retries does not lock the controller: a load asked for by hand is taken, and
    // its success sets the count back to 0.
    controller.LoadAd();
    Step(0.5f);
    EXPECT_TRUE(controller.IsLoaded());
    EXPECT_EQ(controller.RetryAttempt(), 0);
}

TEST_F(NativeAdvancedAdTest, DestroyAdWithLoadNewLoadsAgainHalfASecondLater) {
    auto& controller = Loaded();
    controller.DestroyAd(true);
    EXPECT_EQ(CallsOf("destroy"), 1u);
    EXPECT_FALSE(controller.IsLoaded());
    EXPECT_EQ(controller.CurrentAd(), nullptr);
    // The new load is not made inside DestroyAd: after one frame there is still only the first
    // loadAd, and the second comes a frame later.
    StepFrames(1);
    EXPECT_EQ(CallsOf("loadAd"), 1u);
    StepFrames(1);
    EXPECT_EQ(CallsOf("loadAd"), 2u);
    Step(0.5f);
    EXPECT_TRUE(controller.IsLoaded());

    // Without an ad and without loadNew nothing happens.
    controller.DestroyAd(false);
    // Counts calls of any method, so a second destroy would be noticed as well as a load.
    const auto calls = StandIn::Calls().size();
    controller.DestroyAd(false);
    Step(1);
    EXPECT_EQ(StandIn::Calls().size(), calls);
}

TEST_F(NativeAdvancedAdTest, TheOwnershipTokenHasOneHolderAtATime) {
    auto& controller = Controller();
    // Only the addresses matter; the token compares holders by pointer.
    int a = 0, b = 0;
    // A free token holds no owner, and asking about null must not count as a match, or a null
    // caller would appear to own it.
    EXPECT_FALSE(controller.IsOwnedBy(nullptr));
    EXPECT_TRUE(controller.TryAcquire(&a));
    // The holder may ask again and still gets true, so a unit can request repeatedly without first
    // letting go.
    EXPECT_TRUE(controller.TryAcquire(&a));
    EXPECT_FALSE(controller.TryAcquire(&b));
    EXPECT_TRUE(controller.IsOwnedBy(&a));
    // A release by someone who is not the holder is ignored; otherwise a waiting unit could free
    // the token under the one using it.
    controller.Release(&b);
    EXPECT_TRUE(controller.IsOwnedBy(&a));
    EXPECT_FALSE(controller.IsOwnedBy(&b));
    controller.Release(&a);
    EXPECT_FALSE(controller.IsOwnedBy(&a));
    EXPECT_FALSE(controller.IsOwnedBy(nullptr));
    EXPECT_TRUE(controller.TryAcquire(&b));
}

TEST_F(NativeAdvancedAdTest, PaidMessagesAreReadInMillionthsAndBadOnesNeverRaise) {
    auto& controller = Controller();
    std::vector<std::pair<double, std::string>> paid;
    controller.OnAdPaid += [&](double v, const std::string& c) { paid.emplace_back(v, c); };
    struct Case {
        const char* message;
        bool raised;
        size_t errorLines;
    };
    // The message is "millionths|currency". 1500000|USD is raised as 1.5. Without a separator it
    // is dropped silently, and a value that is no number gives one error line. In the last case
    // the commas are removed and the third part is ignored, giving 2 EUR.
    for (Case c : {Case{"1500000|USD", true, 0}, Case{"1500000", false, 0}, Case{"abc|USD", false, 1},
                   Case{"2,000,000|EUR|extra", true, 0}}) {
        SCOPED_TRACE(c.message);
        paid.clear();
        const size_t linesBefore = eng::Log::Captured().size();
        // Sent by object and method name, the way the Java side reaches the controller.
        eng::SendMessageTo(NativeAdvancedAdController::ObjectName, "OnNativeAdPaid", c.message);
        EXPECT_EQ(paid.size(), c.raised ? 1u : 0u);
        size_t errors = 0;
        // Looks only at lines this message added, so an error from an earlier case is not counted
        // again.
        for (size_t i = linesBefore; i < eng::Log::Captured().size(); ++i) {
            const auto& line = eng::Log::Captured()[i];
            errors += line.level == eng::LogLevel::Error &&
                      line.text.starts_with(std::string(kPrefix) + "Error parsing paid event: ");
        }
        EXPECT_EQ(errors, c.errorLines);
        if (!c.raised && !c.errorLines) {
            // The dropped message leaves no line of any level, not only no error.
            EXPECT_EQ(eng::Log::Captured().size(), linesBefore);
        }
    }
    EXPECT_EQ(Exactly(std::string(kPrefix) + "Ad paid: 2 EUR"), 1u);
    // The list is cleared at the start of each case, so it now holds just the last one.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_DOUBLE_EQ(paid[0].first, 2.0);
}

TEST_F(NativeAdvancedAdTest, TheJavaCallbacksBecomeTheControllersEvents) {
    auto& controller = Controller();
    Lines got;
    controller.OnAdOpened += [&] { got.push_back("opened"); };
    controller.OnAdClosed += [&] { got.push_back("closed"); };
    controller.OnAdClicked += [&] { got.push_back("clicked"); };
    controller.OnAdImpression += [&] { got.push_back("impression"); };
    // The handlers take a text because messages carry one, but nothing in it changes the event
    // that is raised.
    for (const char* method : {"OnNativeAdOpened", "OnNativeAdClosed", "OnNativeAdClicked", "OnNativeAdImpression"})
        eng::SendMessageTo(NativeAdvancedAdController::ObjectName, method, "ignored");
    EXPECT_EQ(got, (Lines{"opened", "closed", "clicked", "impression"}));
    for (const char* line : {"Ad opened.", "Ad closed.", "Ad clicked.", "Impression recorded."})
        EXPECT_EQ(Exactly(std::string(kPrefix) + line), 1u) << line;
}

TEST_F(NativeAdvancedAdTest, AControllerOnASecondObjectGivesWayToThePublishedOne) {
    auto* first = NativeAdvancedAdController::Instance();
    eng::GameObject* other = eng::GameObject::Create("Another");
    other->AddComponent<NativeAdvancedAdController>();
    // Gives the removal a frame to take effect. The whole object goes, not just the extra
    // controller on it, which is why the lookup by name below finds nothing.
    StepFrames(1);
    EXPECT_EQ(NativeAdvancedAdController::Instance(), first);
    EXPECT_EQ(eng::GameObject::Find("Another"), nullptr);
}

// A load the Java side cannot take, as on a desktop without the app's
// Android class, is a failed load: the controller is free to load again.
TEST_F(NativeAdvancedAdTest, ALoadWithoutTheJavaClassIsReportedAsAFailedLoad) {
    svc::JavaBridge::RemoveObjectClass(StandIn::kClassName);
    auto& controller = Controller();
    Lines errors;
    controller.OnAdFailedToLoad += [&](const std::string& e) { errors.push_back(e); };
    controller.Initialize("ca-app-pub-x");
    controller.LoadAd();
    // No step is needed: the failure is raised inside LoadAd itself, since no Java object could
    // answer later.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(controller.IsLoading());
    EXPECT_FALSE(controller.IsLoaded());
    // Counted like any other failed load, so the usual retries apply.
    EXPECT_EQ(controller.RetryAttempt(), 1);
    EXPECT_TRUE(eng::Log::Contains("cannot create " + std::string(StandIn::kClassName)));
}

// ---- the full-screen view ----------------------------------------------------------

TEST_F(NativeAdvancedAdTest, TheDefaultLayoutIsBuiltInCodeWithItsObjectsInOrder) {
    auto* view = NewView();
    auto* canvas = view->gameObject()->GetComponent<eng::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(view->canvas.get(), canvas);
    EXPECT_EQ(canvas->renderMode, eng::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->sortingOrder, 1000);
    auto* scaler = view->gameObject()->GetComponent<eng::CanvasScaler>();
    ASSERT_TRUE(scaler);
    EXPECT_EQ(scaler->uiScaleMode, eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution, (eng::Vector2{1080, 1920}));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
    EXPECT_TRUE(view->gameObject()->GetComponent<eng::GraphicRaycaster>());
    EXPECT_EQ(Exactly("[NativeAdvancedFullscreenView] Default UI created."), 1u);

    // The size is the sizeDelta, which is added to the area between the anchors. The panel spans
    // 0.8 x 0.6 of the screen, 864 x 1152, so the headline's -180 makes it 684 wide, while its 60
    // is a plain height because its two y anchors are equal. An absent image colour means that the
    // object must have no Image at all.
    struct Row {
        const char* path;
        eng::Vector2 anchorMin, anchorMax, pivot, size, position;
        std::optional<eng::Color> image;
        bool button;
    };
    const eng::Vector2 o{0, 0}, one{1, 1}, mid{0.5f, 0.5f};
    const Row rows[] = {
        {"Container", o, one, mid, o, o, std::nullopt, false},
        {"Container/BackgroundOverlay", o, one, mid, o, o, eng::Color{0, 0, 0, 0.8f}, true},
        {"Container/AdPanel", {0.1f, 0.2f}, {0.9f, 0.8f}, mid, o, o, eng::Color{1, 1, 1, 1}, false},
        {"Container/AdPanel/AdAttribution", {0, 1}, {0, 1}, {0, 1}, {52, 26}, {16, -16},
         eng::Color{0.86f, 0.86f, 0.86f, 0.85f}, false},
        {"Container/AdPanel/FullscreenCtaButton", o, one, mid, o, o, eng::Color{0, 0, 0, 0.01f}, true},
        {"Container/AdPanel/CloseButton", one, one, one, {80, 80}, {-10, -10}, eng::Color{0.2f, 0.2f, 0.2f, 0.8f},
         true},
        {"Container/AdPanel/Icon", {0, 1}, {0, 1}, {0, 1}, {120, 120}, {20, -20}, eng::Color::white(), false},
        {"Container/AdPanel/Headline", {0, 1}, {1, 1}, {0.5f, 1}, {-180, 60}, {70, -30}, std::nullopt, false},
        {"Container/AdPanel/Body", {0, 0.4f}, {1, 0.7f}, mid, {-40, 0}, o, std::nullopt, false},
        {"Container/AdPanel/MainImage", {0.1f, 0.25f}, {0.9f, 0.65f}, mid, o, o, eng::Color::white(), false},
        {"Container/AdPanel/CTAButton", {0.2f, 0}, {0.8f, 0}, {0.5f, 0}, {0, 80}, {0, 30}, eng::Color{0.2f, 0.6f, 1, 1},
         true},
        {"Container/AdPanel/Advertiser", {0, 1}, {1, 1}, {0, 1}, {-40, 30}, {160, -80}, std::nullopt, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        eng::GameObject* object = Child(*view, r.path);
        ASSERT_TRUE(object);
        auto* rect = object->GetComponent<eng::RectTransform>();
        ASSERT_TRUE(rect);
        EXPECT_EQ(rect->anchorMin(), r.anchorMin);
        EXPECT_EQ(rect->anchorMax(), r.anchorMax);
        EXPECT_EQ(rect->pivot(), r.pivot);
        EXPECT_EQ(rect->sizeDelta(), r.size);
        EXPECT_EQ(rect->anchoredPosition(), r.position);
        auto* image = object->GetComponent<eng::Image>();
        // Checked both ways: an Image that should not be there fails just as a missing one does.
        EXPECT_EQ(image != nullptr, r.image.has_value());
        if (image && r.image) {
            EXPECT_EQ(image->color, *r.image);
        }
        EXPECT_EQ(object->GetComponent<eng::Button>() != nullptr, r.button);
    }
    // The ad-click cover lies behind the panel's other elements.
    eng::Transform* panel = Child(*view, "Container/AdPanel")->transform();
    // Later children are drawn and hit on top of earlier ones. With the cover first, the close
    // button takes its own taps and only the space left free falls through to the cover. Moving
    // the cover up would turn a close into an ad click.
    Lines order;
    for (int i = 0; i < panel->childCount(); ++i) order.push_back(panel->GetChild(i)->gameObject()->name);
    EXPECT_EQ(order, (Lines{"FullscreenCtaButton", "AdAttribution", "CloseButton", "Icon", "Headline", "Body",
                            "MainImage", "CTAButton", "Advertiser"}));
    EXPECT_TRUE(Child(*view, "Container/AdPanel/MainImage")->GetComponent<eng::Image>()->preserveAspect);
    // Made hidden, and without AdChoices or stars.
    EXPECT_FALSE(view->container->activeSelf());
    // These fields stay null in the default layout, so code that fills the view has to allow for
    // them.
    EXPECT_FALSE(view->adChoicesButton.get() || view->adChoicesIcon.get() || view->starRatingContainer.get());
}

TEST_F(NativeAdvancedAdTest, TheDefaultLayoutsTextsAndTheirStyles) {
    auto* view = NewView();
    struct Row {
        const char* path;
        const char* text;
        int size;
        bool bold;
        eng::Color color;
        eng::TextAnchor alignment;
        eng::HorizontalWrapMode horizontal;
        eng::VerticalWrapMode vertical;
        // The view's own reference to the text. Comparing it with the object found by path shows
        // that the field was wired to the right element.
        eng::Text* field;
    };
    using H = eng::HorizontalWrapMode;
    using V = eng::VerticalWrapMode;
    const eng::Color grey{0.3f, 0.3f, 0.3f, 1};
    const Row rows[] = {
        {"Container/AdPanel/AdAttribution/Text", "Ad", 18, true, grey, eng::TextAnchor::MiddleCenter, H::Wrap,
         V::Truncate, view->adAttributionLabel.get()},
        {"Container/AdPanel/CloseButton/Text", "\xE2\x9C\x95", 40, false, eng::Color::white(),
         eng::TextAnchor::MiddleCenter, H::Overflow, V::Overflow, view->closeButtonText.get()},
        {"Container/AdPanel/Headline", "", 36, true, eng::Color::black(), eng::TextAnchor::UpperLeft, H::Wrap,
         V::Truncate, view->headlineText.get()},
        {"Container/AdPanel/Body", "", 24, false, grey, eng::TextAnchor::UpperLeft, H::Wrap, V::Truncate,
         view->bodyText.get()},
        {"Container/AdPanel/CTAButton/Text", "Install", 32, true, eng::Color::white(), eng::TextAnchor::MiddleCenter,
         H::Overflow, V::Overflow, view->ctaButtonText.get()},
        {"Container/AdPanel/Advertiser", "", 20, false, eng::Color{0.5f, 0.5f, 0.5f, 1}, eng::TextAnchor::UpperLeft,
         H::Wrap, V::Overflow, view->advertiserText.get()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        eng::GameObject* object = Child(*view, r.path);
        ASSERT_TRUE(object);
        auto* text = object->GetComponent<eng::Text>();
        ASSERT_TRUE(text);
        EXPECT_EQ(r.field, text);
        EXPECT_EQ(text->text(), r.text);
        EXPECT_EQ(text->fontSize, r.size);
        // Only bold or not bold is checked; for rows with false, other styles would pass too.
        EXPECT_EQ(text->fontStyle == eng::FontStyle::Bold, r.bold);
        EXPECT_EQ(text->color, r.color);
        EXPECT_EQ(text->alignment, r.alignment);
        EXPECT_EQ(text->horizontalOverflow, r.horizontal);
        EXPECT_EQ(text->verticalOverflow, r.vertical);
    }
    // With anchors at 0 and 1 and a size of zero, a label is exactly as large as its parent, so
    // centred text sits in the middle of the button.
    for (const char* stretched : {"Container/AdPanel/AdAttribution/Text", "Container/AdPanel/CloseButton/Text",
                                  "Container/AdPanel/CTAButton/Text"}) {
        auto* rect = Child(*view, stretched)->GetComponent<eng::RectTransform>();
        EXPECT_EQ(rect->anchorMin(), (eng::Vector2{0, 0})) << stretched;
        EXPECT_EQ(rect->anchorMax(), (eng::Vector2{1, 1})) << stretched;
        EXPECT_EQ(rect->sizeDelta(), (eng::Vector2{0, 0})) << stretched;
    }
}

TEST_F(NativeAdvancedAdTest, ShowingFillsTheViewAndAbsentPartsFallBack) {
    struct Case {
        const char* name;
        std::optional<std::string> callToAction;
        bool icon;
        const char* ctaLabel;
    };
    // Absent and empty are different: without a call to action the button keeps its default
    // "Install", while an empty one is shown as it is.
    const Case cases[] = {{"full", "Get it", true, "Get it"},
                          {"no call to action", std::nullopt, true, "Install"},
                          {"empty call to action", "", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandIn::Content content;
        content.callToAction = c.callToAction;
        // Absent in all three cases, so the headline shows the empty text checked below.
        content.headline = std::nullopt;
        if (!c.icon) content.icon.clear();
        StandIn::SetContent(content);
        // A record copies its parts when the ad loads, so content set now needs a new load to show
        // up.
        Controller().DestroyAd(false);
        auto ad = Loaded().CurrentAd();
        auto* view = NewView();
        ASSERT_TRUE(view->Show(ad, true));
        EXPECT_TRUE(view->IsShowing());
        EXPECT_TRUE(view->container->activeSelf());
        EXPECT_EQ(view->ctaButtonText->text(), c.ctaLabel);
        EXPECT_EQ(view->headlineText->text(), "");
        EXPECT_EQ(view->bodyText->text(), *content.body);
        EXPECT_EQ(view->advertiserText->text(), *content.advertiser);
        // Without an icon the whole object is switched off, so no blank white square is left in
        // the panel.
        EXPECT_EQ(view->iconImage->gameObject()->activeSelf(), c.icon);
        EXPECT_EQ(view->iconImage->sprite != nullptr, c.icon);
        ASSERT_TRUE(view->mainImage->sprite);
        // The sprite uses the record's own texture and not a copy of it.
        EXPECT_EQ(view->mainImage->sprite->texture().get(), ad->ImageTexture().get());
        EXPECT_FALSE(view->closeButton->gameObject()->activeSelf());
        // Removed before the next round, so that only one full-screen view exists at a time.
        eng::Destroy(view->gameObject());
        StepFrames(1);
    }
    EXPECT_EQ(Exactly("[NativeAdvancedFullscreenView] Showing ad in fullscreen mode."), std::size(cases));
}

TEST_F(NativeAdvancedAdTest, AViewRefusesAnAbsentOrUnloadedAd) {
    auto* view = NewView();
    EXPECT_FALSE(view->Show(nullptr, true));
    auto ad = Loaded().CurrentAd();
    // The controller still handed out this pointer, but the record behind it no longer counts as
    // loaded, and Show asks the record.
    ad->Destroy();
    EXPECT_FALSE(view->Show(ad, false));
    EXPECT_FALSE(view->IsShowing());
    EXPECT_EQ(Exactly("[NativeAdvancedFullscreenView] Cannot show - ad is null or not loaded."), 2u);
}

TEST_F(NativeAdvancedAdTest, TheCloseButtonAppearsAfterTheRemoteDelayInRealTime) {
    struct Case {
        const char* remote;
        float seconds;
    };
    // The default comes first because a remote value, once set, stays for the later rounds.
    for (Case c : {Case{nullptr, 3}, Case{"0", 0}, Case{"1.5", 1.5f}}) {
        SCOPED_TRACE(c.remote ? c.remote : "default");
        // The delay is stored under the user's group, as in {"Organic": 1.5}, and not as a bare
        // number.
        if (c.remote) Remote(NativeAdvancedFullscreenView::CloseDelayKey, std::string(R"({"Organic": )") + c.remote + "}");
        Controller().DestroyAd(false);
        auto ad = Loaded().CurrentAd();
        auto* view = NewView();
        rt->SetTimeScale(0.5f);  // the wait is real time
        ASSERT_TRUE(view->Show(ad, true));
        eng::GameObject* close = view->closeButton->gameObject();
        if (c.seconds > 0) {
            // Stops one frame short of the delay; the two frames after it carry the view past it.
            // Had the wait followed game time, half speed would double it and the button would
            // still be hidden then.
            rt->StepSeconds(c.seconds - kFrame, kFrame);
            EXPECT_FALSE(close->activeSelf());
        }
        StepFrames(2);
        EXPECT_TRUE(close->activeSelf());
        // Put back before the next round, whose load also runs on stepped time.
        rt->SetTimeScale(1);
        eng::Destroy(view->gameObject());
        StepFrames(1);
    }
    EXPECT_EQ(Exactly("[NativeAdvancedFullscreenView] Close button will appear in 1.5s"), 1u);
}

TEST_F(NativeAdvancedAdTest, TapsCloseOnceClickOnceAndTheBackgroundClosesAtOnce) {
    auto ad = Loaded().CurrentAd();
    auto* view = NewView();
    int closed = 0;
    view->OnClosed += [&] { ++closed; };

    // The dimmed background closes while the close button is still hidden.
    ASSERT_TRUE(view->Show(ad, true));
    // 0.05 of the overlay is the point (54, 96), while the panel begins at (108, 384), so the tap
    // lands on the background alone.
    Tap(*view->backgroundOverlay->gameObject(), {0.05f, 0.05f});  // outside the panel
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->IsShowing());
    EXPECT_FALSE(view->container->activeSelf());
    // Hiding moves the Java side's clickable area to a single pixel far off the screen, so nothing
    // on it can be tapped as an ad any more.
    EXPECT_EQ(LastCallOf("setClickableArea")->args, (Lines{"-500", "-500", "1", "1"}));

    ASSERT_TRUE(view->Show(ad, true));
    // A click on the ad leaves the view open: the count of closes does not move.
    Tap(*view->ctaButton->gameObject());
    EXPECT_EQ(CallsOf("performClick"), 1u);
    EXPECT_EQ(closed, 1);
    // 0.15 of the panel's 1152 is about 173 up from its bottom edge: above the button, which ends
    // at 110, and below the main image, which begins at 288.
    Tap(*view->adPanel->gameObject(), {0.5f, 0.15f});  // the cover under the panel's free space clicks the ad too
    EXPECT_EQ(CallsOf("performClick"), 2u);
    // The default delay, after which the close button can be tapped.
    Step(3);
    Tap(*view->closeButton->gameObject());
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(CallsOf("performClick"), 2u);
    // The background goes through the same path as the button, so both taps log this line.
    EXPECT_EQ(Exactly("[NativeAdvancedFullscreenView] Close clicked."), 2u);
    EXPECT_EQ(Exactly("[NativeAdvancedFullscreenView] CTA clicked."), 2u);
}

TEST_F(NativeAdvancedAdTest, TheClickableAreaIsThePanelLessTheCloseButtonInScreenPixels) {
    auto ad = Loaded().CurrentAd();
    auto* view = NewView();
    // The default panel lies in the middle of the screen and gives the same y from above as from
    // below. The lower half does not: its top edge is at 960 counted from the top, which shows
    // which way the sent numbers run.
    view->adPanel->SetAnchors({0, 0}, {1, 0.5f});
    ASSERT_TRUE(view->Show(ad, true));
    StepFrames(1);
    // The rectangle is not sent at once; it is still absent after one frame and there after two
    // more, when the layout has been worked out.
    EXPECT_EQ(LastCallOf("setClickableAreaWithExclusion"), nullptr);
    StepFrames(2);
    const auto* call = LastCallOf("setClickableAreaWithExclusion");
    ASSERT_TRUE(call);
    // The close button: 80 x 80 reference pixels at the panel's top-right
    // corner, 10 in; the scale is 1 on a 1080 x 1920 screen.
    EXPECT_EQ(call->args, (Lines{"0", "960", "1080", "960", "990", "970", "80", "80", "0", "0", "0", "0"}));
    EXPECT_TRUE(eng::Log::Contains("[NativeAdvancedFullscreenView] CTA overlay panel (0,960,1080x960) exclude close "
                                   "(990,970,80x80) adChoices (0,0,0x0)"));
}

TEST_F(NativeAdvancedAdTest, AVideoAdGetsTheMediaViewOverTheMainImageUntilHidden) {
    // The plain ad runs first, so the absence of showMediaView is checked before a video has ever
    // been shown.
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "no video");
        StandIn::Content content;
        content.hasVideoContent = video;
        StandIn::SetContent(content);
        Controller().DestroyAd(false);
        auto ad = Loaded().CurrentAd();
        auto* view = NewView();
        ASSERT_TRUE(view->Show(ad, true));
        StepFrames(3);
        // The media view takes the image's place, so the image is switched off under it.
        EXPECT_EQ(view->mainImage->gameObject()->activeSelf(), !video);
        EXPECT_EQ(CallsOf("showMediaView"), video ? 1u : 0u);
        if (video) {
            const eng::Rect area = eng::RectTransform::Of(*view->mainImage->gameObject())->worldRect();
            // The third argument is the width. The image spans 0.8 of the 864 wide panel, 691.2,
            // which is rounded to 691.
            EXPECT_EQ(LastCallOf("showMediaView")->args[2], std::to_string(static_cast<int>(std::lround(area.width))));
        }
        // Hide sends hideMediaView in both cases, even when no video was shown, so the check is
        // for one call more than before.
        const size_t hides = CallsOf("hideMediaView");
        view->Hide();
        EXPECT_EQ(CallsOf("hideMediaView"), hides + 1);
        // Switched on again, so the next ad shown in this view does not start without its picture.
        EXPECT_TRUE(view->mainImage->gameObject()->activeSelf());
        eng::Destroy(view->gameObject());
        StepFrames(1);
        // The counts above expect each round to start from zero.
        StandIn::ClearRecords();
    }
}

// A banner unit that stays ready while on screen or hidden, as a banner view is.
class ShownBanner final : public TestAdUnit {
public:
    ShownBanner() : TestAdUnit(MediationType::Admob, AdType::Banner) {}
    // Judged by the state alone: Loaded, Showing and Hidden all count as ready. A hidden banner
    // that stopped being ready could not be brought back.
    bool Ready() override { return State() != AdState::NotStart && State() != AdState::Requesting; }
    // The base class counts the call; the state is set afterwards so that Hidden is what remains.
    void Hide() override {
        TestAdUnit::Hide();
        adState = AdState::Hidden;
    }
};

TEST_F(NativeAdvancedAdTest, TheBannerIsHiddenWhileTheViewIsUpAndComesBackOnlyIfItWasShowing) {
    auto mediation = Mediation(MediationType::Admob);
    mediation->AddEditorUnit(AdType::Banner, {"banner-id"});
    StartAds({mediation});
    Step(1);
    std::shared_ptr<ShownBanner> banner;
    // Set before Report, which makes the unit, so `banner` ends up pointing at the very object the
    // service holds.
    AdUnitFactory::SetUnitClass(MediationType::Admob, AdType::Banner, [&](const AdUnitId&) {
        banner = std::make_shared<ShownBanner>();
        return banner;
    });
    mediation->Report();
    ASSERT_TRUE(banner);
    banner->FinishLoad();
    auto ad = Loaded().CurrentAd();
    auto* view = NewView();

    // Not showing: left alone, and not asked back.
    ASSERT_TRUE(view->Show(ad, true));
    view->Hide();
    EXPECT_EQ(banner->hideCalls, 0);
    EXPECT_EQ(banner->showCalls, 0);

    // This call accounts for the first of the two shows counted at the end.
    banner->Show(AdPlacement::Banner, nullptr);
    ASSERT_TRUE(view->Show(ad, true));
    EXPECT_EQ(banner->hideCalls, 1);
    EXPECT_EQ(banner->State(), AdState::Hidden);
    view->OnCloseClicked();
    // The banner comes back after the close, so the frames have to pass before the count is read.
    StepFrames(2);
    EXPECT_EQ(banner->showCalls, 2);  // shown again by the view
}

TEST_F(NativeAdvancedAdTest, StarFillsFollowTheRating) {
    struct Case {
        float rating;
        size_t stars;
        bool shown;
        std::vector<float> fills;
    };
    // Star i is filled by the rating less i, held between 0 and 1. For 4.2 the fifth gets 4.2 - 4
    // = 0.2; for 3.5 the fourth gets 0.5 and the fifth nothing. A rating of -1 hides the row and
    // leaves the fills at their initial 1, and a row without stars is hidden too.
    for (const Case& c : {Case{4.2f, 5, true, {1, 1, 1, 1, 0.2f}}, Case{3.5f, 5, true, {1, 1, 1, 0.5f, 0}},
                          Case{-1, 5, false, {1, 1, 1, 1, 1}}, Case{4, 0, false, {}}}) {
        SCOPED_TRACE(c.rating);
        auto* root = eng::RectTransform::Create("Stars");
        std::vector<eng::Ref<eng::Image>> stars;
        for (size_t i = 0; i < c.stars; ++i)
            stars.push_back(eng::RectTransform::Create("Star", root)->gameObject()->AddComponent<eng::Image>());
        NativeAdvancedViewFill::Stars(root->gameObject(), stars, c.rating);
        EXPECT_EQ(root->gameObject()->activeSelf(), c.shown);
        for (size_t i = 0; i < c.stars; ++i) EXPECT_NEAR(stars[i]->fillAmount(), c.fills[i], 1e-5f) << i;
        eng::Destroy(root->gameObject());
    }
}

TEST_F(NativeAdvancedAdTest, TheInSceneViewShowsItselfWhenTheControllerLoads) {
    eng::GameObject* object = eng::GameObject::Create("InSceneAd");
    // Inactive while it is put together, so the component starts up only at SetActive(true), when
    // its labels and button are already assigned.
    object->SetActive(false);
    auto* view = object->AddComponent<NativeAdvancedAdView>();
    auto label = [&](const char* name) {
        return eng::RectTransform::Create(name, eng::RectTransform::Of(*object))->gameObject()->AddComponent<eng::Text>();
    };
    view->headlineText = label("Headline");
    view->priceText = label("Price");
    view->storeText = label("Store");
    view->callToActionText = label("Cta");
    auto* button = eng::RectTransform::Create("CtaButton", eng::RectTransform::Of(*object))->gameObject();
    view->callToActionButton = button->AddComponent<eng::Button>();
    StandIn::Content content;
    // An empty price is treated as no price: its label is switched off, while the store label
    // stays.
    content.price = "";
    StandIn::SetContent(content);
    object->SetActive(true);
    EXPECT_FALSE(object->activeSelf());  // hidden until an ad arrives

    // Nothing here calls the view. It listens to the controller and shows itself when the load
    // finishes, although its object is inactive by then.
    Loaded();
    EXPECT_TRUE(view->IsShowing());
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(view->headlineText->text(), *content.headline);
    EXPECT_FALSE(view->priceText->gameObject()->activeSelf());
    EXPECT_TRUE(view->storeText->gameObject()->activeSelf());
    EXPECT_EQ(view->callToActionText->text(), *content.callToAction);
    EXPECT_EQ(CallsOf("recordImpression"), 1u);
    view->callToActionButton->Press();
    EXPECT_EQ(CallsOf("performClick"), 1u);
    EXPECT_EQ(Exactly("[NativeAdvancedAdView] Ad shown successfully."), 1u);
    view->Hide();
    EXPECT_FALSE(object->activeSelf());
    // Pressed directly, which works even on a hidden object, to show that a hidden view passes no
    // more clicks on to the ad.
    view->callToActionButton->Press();
    EXPECT_EQ(CallsOf("performClick"), 1u);
}

// ---- the unit ---------------------------------------------------------------------------

TEST_F(NativeAdvancedAdTest, TheUnitLoadsShowsAndClosesThroughTheStandIn) {
    auto unit = MakeNativeUnit();
    std::vector<double> paid;
    int loads = 0, closes = 0;
    unit->OnAdLoaded += [&](const AdLoadedData&) { ++loads; };
    unit->OnAdClosed += [&](const AdClosedData&) { ++closes; };
    unit->OnAdPaid += [&](const AdPaidData& d) { paid.push_back(d.value); };
    // Takes the controller's token at once and starts the load, so both can be seen before time
    // moves on.
    unit->RequestAds();
    EXPECT_EQ(unit->State(), AdState::Requesting);
    EXPECT_TRUE(unit->IsActiveOwner());
    Step(0.5f);
    EXPECT_EQ(unit->State(), AdState::Loaded);
    EXPECT_TRUE(unit->Ready());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(unit->data.mediationAdapter, Native().adapter);
    EXPECT_FALSE(unit->data.responseId.empty());

    Answer answer;
    unit->Show(AdPlacement::NativeAdsFullScreen, answer.Callback());
    EXPECT_EQ(unit->FullscreenView(), nullptr);  // the show runs on the next frame
    StepFrames(4);
    ASSERT_TRUE(unit->FullscreenView());
    EXPECT_TRUE(unit->FullscreenView()->IsShowing());
    EXPECT_EQ(unit->State(), AdState::Showing);
    EXPECT_EQ(CallsOf("recordImpression"), 1u);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_DOUBLE_EQ(paid[0], static_cast<double>(Native().valueMicros) / 1e6);
    // The caller is not answered when the ad appears but when it is closed.
    EXPECT_EQ(answer.calls, 0);

    // 5% from the left edge is outside the panel, which begins at 10%, so this tap closes the view
    // without waiting for the button.
    Tap(*unit->FullscreenView()->backgroundOverlay->gameObject(), {0.05f, 0.95f});
    StepFrames(2);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.value);
    EXPECT_EQ(closes, 1);
    // An ad is used for one show. Closing destroys it and gives the token back, so another unit
    // could load in between.
    EXPECT_EQ(unit->State(), AdState::Destroyed);
    EXPECT_FALSE(unit->IsActiveOwner());
    EXPECT_EQ(CallsOf("destroy"), 1u);
    // A new ad after the back-off.
    Step(3);
    EXPECT_TRUE(unit->Ready());
    EXPECT_EQ(CallsOf("loadAd"), 2u);
}

TEST_F(NativeAdvancedAdTest, AViewTemplateInTheContentStoreIsCopiedForTheUnit) {
    // A template of content: its own canvas, panel and close button, and a
    // longer close delay; kept inactive so it never shows itself.
    eng::GameObject* original = eng::GameObject::Create("TemplateView");
    original->SetActive(false);
    auto* canvas = original->AddComponent<eng::Canvas>();
    auto* root = eng::RectTransform::Of(*original);
    auto* box = eng::RectTransform::Create("Box", root);
    auto* panel = eng::RectTransform::Create("Panel", box);
    auto* close = eng::RectTransform::Create("Close", panel);
    // Added while the object is inactive, so no default layout is built before the template's own
    // parts are assigned below.
    auto* templateView = original->AddComponent<NativeAdvancedFullscreenView>();
    templateView->canvas = canvas;
    templateView->container = box->gameObject();
    templateView->adPanel = panel;
    templateView->closeButton = close->gameObject()->AddComponent<eng::Button>();
    templateView->defaultCloseButtonDelay = 7;
    eng::Resources::Register<eng::Ref<eng::GameObject>>(AdUnitNativeAdvancedAdmob::ViewTemplatePath,
                                                        eng::Ref<eng::GameObject>(original));

    auto unit = MakeNativeUnit();
    unit->RequestAds();
    Step(0.5f);
    unit->Show(AdPlacement::NativeAdsFullScreen, nullptr);
    StepFrames(2);
    // Done before the first ASSERT, since a failed one leaves the test at once and the template
    // would stay registered for the tests that follow.
    eng::Resources::Unregister<eng::Ref<eng::GameObject>>(AdUnitNativeAdvancedAdmob::ViewTemplatePath);
    NativeAdvancedFullscreenView* view = unit->FullscreenView();
    ASSERT_TRUE(view);
    EXPECT_NE(view, templateView);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_FALSE(view->gameObject()->GetComponent<eng::CanvasScaler>());  // no default layout
    // The copy's references point into the copy, with the ad-click cover added.
    ASSERT_TRUE(view->adPanel.get());
    // A reference still pointing at the template's panel would move or hide the original and not
    // the copy on screen.
    EXPECT_NE(view->adPanel.get(), panel);
    EXPECT_EQ(view->adPanel->transform()->parent(), view->container->transform());
    ASSERT_TRUE(view->fullscreenCtaButton.get());
    // Put in as the first child, behind the close button, as in the default layout.
    EXPECT_EQ(view->adPanel->transform()->GetChild(0), view->fullscreenCtaButton->transform());
    EXPECT_FALSE(view->closeButton->gameObject()->activeSelf());
    // Short of the template's 7 seconds but well past the usual 3, so the delay was taken over
    // with the copy. One second more passes the 7.
    Step(6.5f);
    EXPECT_FALSE(view->closeButton->gameObject()->activeSelf());
    Step(1);
    EXPECT_TRUE(view->closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(templateView->IsShowing());
}

TEST_F(NativeAdvancedAdTest, AShowWithoutAReadyAdAnswersFalse) {
    auto unit = MakeNativeUnit();
    Answer answer;
    // Nothing has been requested, and the callback still comes: exactly once, with false. A caller
    // waiting on it is never left hanging.
    unit->Show(AdPlacement::NativeAdsFullScreen, answer.Callback());
    StepFrames(2);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);

    // The controller loses its ad between the show and its next-frame run.
    unit->RequestAds();
    Step(0.5f);
    ASSERT_TRUE(unit->Ready());
    Answer late;
    unit->Show(AdPlacement::NativeAdsFullScreen, late.Callback());
    // The unit was ready when Show was called, so readiness has to be tested again when the show
    // really runs on the next frame.
    Controller().DestroyAd(false);
    StepFrames(2);
    EXPECT_EQ(late.calls, 1);
    EXPECT_FALSE(late.value);
}

TEST_F(NativeAdvancedAdTest, HidingKeepsTheAdSoAHiddenUnitShowsAgain) {
    auto unit = MakeNativeUnit();
    unit->RequestAds();
    Step(0.5f);
    unit->Show(AdPlacement::NativeAdsFullScreen, nullptr);
    StepFrames(2);
    unit->Hide();
    EXPECT_EQ(unit->State(), AdState::Hidden);
    EXPECT_FALSE(unit->FullscreenView()->IsShowing());
    // Hiding is not closing: the ad stays loaded and the token stays with the unit, so the second
    // show needs no new load.
    EXPECT_TRUE(unit->Ready());
    unit->Show(AdPlacement::NativeAdsFullScreen, nullptr);
    StepFrames(2);
    EXPECT_TRUE(unit->FullscreenView()->IsShowing());
    EXPECT_EQ(unit->State(), AdState::Showing);
    // This is what gives up both the controller's ad and the token.
    unit->DestroyAd();
    EXPECT_EQ(unit->State(), AdState::Destroyed);
    EXPECT_FALSE(Controller().IsLoaded());
    EXPECT_FALSE(unit->IsActiveOwner());
}

TEST_F(NativeAdvancedAdTest, ASecondUnitWaitsForTheControllerAndTakesOverOnceFree) {
    auto first = MakeNativeUnit("ca-app-pub-first");
    auto second = MakeNativeUnit("ca-app-pub-second");
    first->RequestAds();
    // The first unit already has the token, so this one starts no load. It stays in NotStart with
    // a retry planned, and does not count as failed.
    second->RequestAds();
    EXPECT_TRUE(first->IsActiveOwner());
    EXPECT_FALSE(second->IsActiveOwner());
    EXPECT_TRUE(second->RetryPending());
    EXPECT_EQ(second->State(), AdState::NotStart);
    Step(3);
    EXPECT_TRUE(first->Ready());
    EXPECT_FALSE(second->Ready());
    // The loaded event reached both; only the holder took it.
    EXPECT_NE(second->State(), AdState::Loaded);

    first->DestroyAd();
    // Long enough for the waiting unit's next retry to come round, find the token free and finish
    // its load.
    Step(8);
    EXPECT_TRUE(second->IsActiveOwner());
    EXPECT_TRUE(second->Ready());
    // The one controller is initialised again with the new holder's id, otherwise it would go on
    // loading for the first unit.
    EXPECT_EQ(LastCallOf("initialize")->args[0], "\"ca-app-pub-second\"");
    EXPECT_FALSE(first->Ready());
}

TEST_F(NativeAdvancedAdTest, TeardownOfAUnitThatNeverRequestedOnlyMarksItDestroyed) {
    auto unit = MakeNativeUnit();
    unit->Teardown();
    EXPECT_EQ(unit->State(), AdState::Destroyed);
    EXPECT_TRUE(StandIn::Calls().empty());
    // Existing() only looks, while Instance() would create the controller. Teardown must not bring
    // one into being just to let go of it.
    EXPECT_EQ(NativeAdvancedAdController::Existing(), nullptr);

    // A unit that held the controller lets it go and hears it no more.
    auto holder = MakeNativeUnit();
    holder->RequestAds();
    // The load is still running here, so its result arrives later, when this unit must no longer
    // hear it.
    holder->Teardown();
    EXPECT_FALSE(holder->IsActiveOwner());
    EXPECT_FALSE(Controller().IsOwnedBy(holder.get()));
    int loads = 0;
    // Attached after the teardown, so it could count nothing but a late event.
    holder->OnAdLoaded += [&](const AdLoadedData&) { ++loads; };
    Step(1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(holder->State(), AdState::Destroyed);
}

TEST_F(NativeAdvancedAdTest, WithoutTheJavaClassTheUnitReportsAFailedLoadAndShowsNothing) {
    svc::JavaBridge::RemoveObjectClass(StandIn::kClassName);
    auto unit = MakeNativeUnit();
    Lines failures;
    unit->OnAdLoadFailed += [&](const AdLoadFailedData& d) { failures.push_back(d.message); };
    unit->RequestAds();
    StepFrames(2);
    EXPECT_EQ(unit->State(), AdState::Failed);
    EXPECT_EQ(failures.size(), 1u);
    // The token goes back on failure, so a unit that cannot load does not keep the others waiting
    // until its retry.
    EXPECT_FALSE(unit->IsActiveOwner());
    EXPECT_TRUE(unit->RetryPending());
    Answer answer;
    unit->Show(AdPlacement::NativeAdsFullScreen, answer.Callback());
    StepFrames(2);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
}

TEST_F(NativeAdvancedAdTest, AShowTheJavaSideCannotTakeIsAFailedShow) {
    auto unit = MakeNativeUnit();
    unit->RequestAds();
    Step(0.5f);
    ASSERT_TRUE(unit->Ready());
    // Set only after the ad has loaded, so that the load succeeds and recording the impression is
    // the first step to fail.
    FailJava({"recordImpression"});
    int showFailures = 0;
    unit->OnAdShowFailed += [&](const AdShowFailedData&) { ++showFailures; };
    Answer answer;
    unit->Show(AdPlacement::NativeAdsFullScreen, answer.Callback());
    StepFrames(3);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
    EXPECT_EQ(showFailures, 1);
    // The view is taken down again, so the user is not left with an ad whose show was reported as
    // failed.
    EXPECT_FALSE(unit->FullscreenView()->IsShowing());
    EXPECT_NE(unit->State(), AdState::Showing);
}

struct UnitTypeCase {
    const char* name;
    // Raw JSON placed in the configuration as it stands, so it has to be a complete object.
    const char* unitTypes;
    bool firstGeneration;
};

// Uses the same set-up as the tests above and adds the parameter, so each case gets its own run
// with a fresh bridge and service.
class NativeAdvancedUnitTypeTest : public NativeAdvancedAdTest, public ::testing::WithParamInterface<UnitTypeCase> {};

TEST_P(NativeAdvancedUnitTypeTest, AConfigurationNamingTheUnitGetsItFromTheService) {
    const UnitTypeCase& c = GetParam();
    // Records hold the format by its number; "unitTypes" names it.
    const auto fields = eng::ParseJson(
        std::string(R"({"androidConfig": {"appId": "app", "adUnitIds": [{"ids": ["ca-app-pub-native"], "adType": )") +
            std::to_string(static_cast<int>(AdType::NativeAdsAdvanced)) +
            R"(, "useExactIds": true}]}, "unitTypes": )" + c.unitTypes + "}",
        "test");
    ASSERT_TRUE(fields);
    // The mediation is read from JSON, as a shipped configuration would be, so the choice of unit
    // class goes through the real parsing.
    auto mediation = AdmobMediation::FromJson(*fields);
    ads = std::make_unique<VeltraAds>();
    ads->mediations.push_back(mediation);
    ads->Initialize([](IVeltraService*) {});
    Step(5);
    ASSERT_TRUE(ads->Ready());
    const auto& units = ads->Units(AdType::NativeAdsAdvanced);
    ASSERT_EQ(units.size(), 1u);
    auto unit = std::dynamic_pointer_cast<AdUnitNativeAdvancedAdmob>(units.front());
    EXPECT_EQ(unit != nullptr, c.firstGeneration);
    // Exactly one of the two casts may succeed, so the test also says which unit is made when the
    // first-generation one is not.
    EXPECT_EQ(std::dynamic_pointer_cast<AdUnitVeltraNativeAdvanceAdmob>(units.front()) != nullptr, !c.firstGeneration);
    // The remaining checks use the first-generation view, which the other unit does not have here.
    if (!unit) return;
    EXPECT_TRUE(unit->Ready());
    Answer answer;
    // Shown by placement through the service and not by calling the unit, so this also proves that
    // the placement leads to this format.
    EXPECT_TRUE(VeltraAds::ShowAd(AdPlacement::NativeAdsFullScreen, "test", answer.Callback()));
    StepFrames(3);
    ASSERT_TRUE(unit->FullscreenView());
    EXPECT_TRUE(unit->FullscreenView()->IsShowing());
    // Closing releases the answer, which is true because the ad was shown.
    unit->FullscreenView()->OnCloseClicked();
    StepFrames(2);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.value);
}

// A format that is not named and one named with an unknown class both end with
// AdUnitVeltraNativeAdvanceAdmob, so a wrong name costs no ad. The case names become part of the
// test names, where GoogleTest does not accept spaces.
INSTANTIATE_TEST_SUITE_P(UnitTypes, NativeAdvancedUnitTypeTest,
                         ::testing::Values(UnitTypeCase{"named", R"({"NativeAdsAdvanced": "AdUnitNativeAdvancedAdmob"})", true},
                                           UnitTypeCase{"notNamed", "{}", false},
                                           UnitTypeCase{"unknownName", R"({"NativeAdsAdvanced": "NoSuchUnit"})", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
