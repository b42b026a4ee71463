// The SDK inspector with the desktop stand-ins: a Java bridge that knows the
// classes a test gives it and a list served in place of the download.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/debug/DebugToolsFixture.h"
#include "sdk/debug/VeltraDebugView.h"
#include "sdk/debug/VeltraSdkLibraryCheck.h"

namespace Veltra::Testing {
namespace {

using Results = VeltraSdkInspector::Results;

constexpr const char* kApp = "com.google.firebase.FirebaseApp";
constexpr const char* kMax = "com.applovin.sdk.AppLovinSdk";
constexpr const char* kAdmob = "com.google.android.gms.ads.MobileAds";
constexpr const char* kUmp = "com.google.android.ump.UserMessagingPlatform";
constexpr const char* kFacebook = "com.facebook.FacebookSdk";
constexpr const char* kAppsFlyer = "com.appsflyer.AppsFlyerLib";

class Inspector : public DebugToolsRun {
protected:
    Inspector() {
        // The project lookup address carries this identifier, so it must be set before Registered
        // asks for that address.
        eng::Application::SetIdentifier("com.veltra.puzzle");
        rt.BuildScene([](eng::Scene&) {});
    }

    // The app's build holds these classes; the analytics app answers the
    // project id "veltra-puzzle".
    static void Device(eng::Json classes) {
        // An {"object", X} answer stands for a Java object whose members are looked up under the
        // key X. The inspector thus goes from getInstance to getOptions to getProjectId. The
        // parameter is a copy, so adding these entries leaves the caller's JSON as it was.
        classes[kApp] = {{"methods", {{"getInstance", {{"object", kApp}}}, {"getOptions", {{"object", "Options"}}}}}};
        classes["Options"] = {{"methods", {{"getProjectId", "veltra-puzzle"}}}};
        svc::JavaBridge::SetClasses(classes);
    }
    static void Registered(const std::string& projectId) {
        svc::WebRequests::Serve(VeltraSdkInspector::ProjectLookupAddress(),
                                eng::DumpJson(eng::Json{{"gcloud_proj_id", projectId}}));
    }
    static void List(const std::string& body) { svc::WebRequests::Serve(VeltraSdkInspector::RequiredDataAddress(), body); }

    Results RunValidate() {
        Results out;
        bool done = false;
        // Validate answers through a callback in a later frame, so the frames have to be stepped
        // here. A check that does not end fails at the limit instead of hanging the test run.
        VeltraSdkInspector::GetInstance().Validate([&](Results r) {
            out = std::move(r);
            done = true;
        });
        EXPECT_TRUE(rt.StepUntil([&] { return done; }, 60));
        return out;
    }

    // Picks the recorded bridge calls that contain the fragment. An empty answer proves that a
    // class or member was not even asked for, which a red row alone would not show.
    static std::vector<std::string> Lookups(std::string_view fragment) {
        std::vector<std::string> out;
        for (const auto& r : svc::JavaBridge::Requests())
            if (r.find(fragment) != std::string::npos) out.push_back(r);
        return out;
    }

    // Opens the inspector and checks that the spinner ended on a screen
    // with the analytics-project row alone: 180 + 80 pixels of content.
    void ShowProjectRowOnly() {
        VeltraSdkInspector::GetInstance().ShowInfo();
        ASSERT_TRUE(rt.StepUntil([&] { return rt.Find("Canvas") != nullptr; }, 60));
        // One more frame, so that the spinner's removal has taken effect before it is looked for.
        rt.StepFrame();
        EXPECT_EQ(rt.Find("LoadingCanvas"), nullptr);
        EXPECT_NE(Item("Firebase Google Service"), nullptr);
        EXPECT_FLOAT_EQ(rt.Get<eng::RectTransform>("Canvas/ScrollView/Viewport/Content")->sizeDelta().y, 260.0f);
    }

    // Rows are found by the name they show, so a test must give its rows different names.
    eng::RectTransform* Item(const std::string& name) {
        return rt.Get<eng::RectTransform>("Canvas/ScrollView/Viewport/Content/Item " + name);
    }
};

TEST_F(Inspector, ProjectRowIsGreenOnlyWhenTheRegisteredProjectMatches) {
    Device(eng::Json::object());
    // An empty list is a good answer with no libraries, which leaves the project row as the single
    // result.
    List("[]");
    Registered("veltra-puzzle");
    Results r = RunValidate();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Name, "Firebase Google Service");
    EXPECT_TRUE(r[0].IsValid);
    EXPECT_FALSE(r[0].deps.has_value());
    EXPECT_TRUE(rt.LogContains("VeltraSdkInspector: GetFirebaseOptions projectId : veltra-puzzle"));
    EXPECT_TRUE(rt.LogContains("VeltraSdkInspector: GetGCPProjectOfApp url: https://api.veltra.dev/public/gcp/"
                               "project_id?app_id=com.veltra.puzzle"));

    // The answer is served anew before each run and the verdict follows it, so the project lookup
    // is repeated on every Validate, unlike the library list, which is kept. Different case, a
    // missing field and an HTTP error each turn the row red.
    Registered("Veltra-Puzzle");
    EXPECT_FALSE(RunValidate()[0].IsValid) << "the comparison is case-sensitive";
    svc::WebRequests::Serve(VeltraSdkInspector::ProjectLookupAddress(), "{}");
    EXPECT_FALSE(RunValidate()[0].IsValid);
    svc::WebRequests::Fail(VeltraSdkInspector::ProjectLookupAddress(), "HTTP/1.1 500 Internal Server Error", 500);
    EXPECT_FALSE(RunValidate()[0].IsValid);
    EXPECT_TRUE(rt.LogContains("GetGCPProjectOfApp Get Error: HTTP/1.1 500 Internal Server Error"));
}

TEST_F(Inspector, OnTheDesktopNoClassExistsSoEveryRowIsRed) {
    // No Device call here, so the bridge knows no classes at all. The library row is still marked
    // as checked: its class was looked for and not found, which differs from a library the
    // inspector refuses to check.
    List(R"([{"name": "AppLovin", "classesName": ["com.applovin.sdk.AppLovinSdk"]}])");
    Results r = RunValidate();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FALSE(r[0].IsValid);
    EXPECT_TRUE(rt.LogContains("GetFirebaseOptions err: java.lang.ClassNotFoundException: " + std::string(kApp)));
    EXPECT_FALSE(r[1].IsValid);
    EXPECT_TRUE(r[1].IsChecked);
}

// classesName [A, B] with classesNameXOR [C]: exactly one set wholly present.
struct XorCase {
    const char* name;
    // The classes the device holds in this case; those not listed are missing from it.
    std::vector<const char*> present;
    bool valid;
};

class InspectorXor : public Inspector, public ::testing::WithParamInterface<XorCase> {};

TEST_P(InspectorXor, ExactlyOneSetMustBeComplete) {
    eng::Json classes = eng::Json::object();
    // Existence is all that classesName asks for, so an empty object is enough for a class.
    for (const char* c : GetParam().present) classes[c] = eng::Json::object();
    Device(classes);
    List(eng::DumpJson(eng::Json::array(
        {{{"name", "Ads"}, {"classesName", {kMax, kAdmob}}, {"classesNameXOR", {kUmp}}}})));
    Results r = RunValidate();
    ASSERT_EQ(r.size(), 2u);
    // With the sets {kMax, kAdmob} and {kUmp}, a device holding kMax and kUmp has the first set
    // incomplete and the second complete, so the row is valid. Holding all three completes both
    // sets, and holding kMax alone completes neither; both are invalid.
    EXPECT_EQ(r[1].IsValid, GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Sets, InspectorXor,
                         ::testing::Values(XorCase{"FirstOnly", {kMax, kAdmob}, true},
                                           XorCase{"SecondOnly", {kUmp}, true},
                                           XorCase{"SecondWithPartOfFirst", {kMax, kUmp}, true},
                                           XorCase{"Both", {kMax, kAdmob, kUmp}, false},
                                           XorCase{"Neither", {kMax}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fields and methods of `classes` decide, and `classesName` is then unused.
struct MemberCase {
    const char* name;
    eng::Json members;  // what the device's AppLovinSdk class answers
    eng::Json check;    // the list's class entry for it
    bool valid;
};

// Each case pairs what one class on the device answers with what the list demands of it.
class InspectorMembers : public Inspector, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(InspectorMembers, FieldsAndMethodsAreReadAsTheirTypeSays) {
    const MemberCase& c = GetParam();
    eng::Json classes = eng::Json::object();
    classes[kMax] = c.members;
    Device(classes);
    eng::Json check = c.check;
    // The cases leave the class name out of their entry; it is filled in here so that the entry
    // and the device's class cannot drift apart.
    check["name"] = kMax;
    List(eng::DumpJson(eng::Json::array(
        {{{"name", "Max"}, {"classesName", {"com.applovin.mediation.ads.MaxAdView"}}, {"classes", {check}}}})));
    Results r = RunValidate();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[1].IsChecked);
    EXPECT_EQ(r[1].IsValid, c.valid);
    // MaxAdView is not on the device either, so the valid cases could not pass if classesName were
    // still taken into account.
    EXPECT_TRUE(Lookups("MaxAdView").empty()) << "classesName is not used when classes is given";
}

// Serves on both sides of a case: as a class without members and as an entry that asks for nothing
// beyond the class itself.
const eng::Json kNoMembers = eng::Json::object();

// A field given by its bare name must be present and not null. With a type, the value itself
// counts: an int must not be 0, a bool must be true and a string must not be empty. A method must
// return something, so null and a thrown exception both fail. An entry that is neither a name nor
// an object, such as 7, fails the class even though the device has the field.
INSTANTIATE_TEST_SUITE_P(
    Members, InspectorMembers,
    ::testing::Values(
        MemberCase{"ClassAlone", kNoMembers, kNoMembers, true},
        MemberCase{"TextFieldPresent", {{"fields", {{"VERSION", "12.1"}}}}, {{"fields", {"VERSION"}}}, true},
        MemberCase{"TextFieldNull", {{"fields", {{"VERSION", nullptr}}}}, {{"fields", {"VERSION"}}}, false},
        MemberCase{"TextFieldMissing", kNoMembers, {{"fields", {"VERSION"}}}, false},
        MemberCase{"IntZero", {{"fields", {{"VERSION_CODE", 0}}}},
                   {{"fields", {{{"name", "VERSION_CODE"}, {"type", "int"}}}}}, false},
        MemberCase{"IntSet", {{"fields", {{"VERSION_CODE", 12010}}}},
                   {{"fields", {{{"name", "VERSION_CODE"}, {"type", "int"}}}}}, true},
        MemberCase{"BoolFalse", {{"fields", {{"VERSION", false}}}},
                   {{"fields", {{{"name", "VERSION"}, {"type", "bool"}}}}}, false},
        MemberCase{"BoolTrue", {{"fields", {{"VERSION", true}}}},
                   {{"fields", {{{"name", "VERSION"}, {"type", "bool"}}}}}, true},
        MemberCase{"StringEmpty", {{"fields", {{"VERSION", ""}}}},
                   {{"fields", {{{"name", "VERSION"}, {"type", "string"}}}}}, false},
        MemberCase{"StringSet", {{"fields", {{"VERSION", "12.1"}}}},
                   {{"fields", {{{"name", "VERSION"}, {"type", "string"}}}}}, true},
        MemberCase{"FieldEntryOfAnotherKind", {{"fields", {{"VERSION", "12.1"}}}}, {{"fields", {7}}}, false},
        MemberCase{"MethodObject", {{"methods", {{"getInstance", {{"object", kMax}}}}}},
                   {{"methods", {{{"name", "getInstance"}, {"requireContext", true}}}}}, true},
        MemberCase{"MethodNull", {{"methods", {{"getInstance", nullptr}}}},
                   {{"methods", {{{"name", "getInstance"}, {"requireContext", true}}}}}, false},
        MemberCase{"MethodFails", {{"methods", {{"getInstance", {{"error", "java.lang.IllegalStateException"}}}}}},
                   {{"methods", {{{"name", "getInstance"}, {"requireContext", true}}}}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Inspector, ALibraryNamingAClassOffTheAllowListIsNotCheckedAndNothingOfItRuns) {
    // Both classes exist on the device, so a row that is not valid below cannot be blamed on a
    // missing class.
    Device({{kFacebook, eng::Json::object()}, {"com.evil.Payload", eng::Json::object()}});
    List(R"([
      {"name": "Payload", "classes": [{"name": "com.evil.Payload", "methods": [{"name": "run"}]}]},
      {"name": "Facebook", "classesName": ["com.facebook.FacebookSdk"],
       "deps": [{"name": "Sneaky", "classesName": ["com.evil.Payload"]}]},
      {"name": "Unlisted method", "classes": [{"name": "com.facebook.FacebookSdk",
                                                "methods": [{"name": "sdkInitialize", "requireContext": true}]}]},
      {"name": "Unlisted field", "classes": [{"name": "com.facebook.FacebookSdk", "fields": ["APPLICATION_ID"]}]}
    ])");
    Results r = RunValidate();
    ASSERT_EQ(r.size(), 5u);
    // Row 0 is the project, so the list starts at 1. Payload is refused for its class, and the
    // last two rows for a member of an otherwise accepted class: the allow list covers methods and
    // fields as well. Facebook stays valid although its dependency is refused, so a child's
    // verdict does not change its parent's.
    EXPECT_FALSE(r[1].IsChecked);
    EXPECT_FALSE(r[1].IsValid);
    EXPECT_TRUE(r[2].IsChecked);
    EXPECT_TRUE(r[2].IsValid);
    ASSERT_EQ(r[2].deps->size(), 1u);
    EXPECT_FALSE((*r[2].deps)[0].IsChecked);
    EXPECT_FALSE(r[3].IsChecked);
    EXPECT_FALSE(r[4].IsChecked);
    // The refusal has to come before the first bridge call: neither the refused class nor the
    // refused members may show up among the requests.
    EXPECT_TRUE(Lookups("com.evil").empty());
    EXPECT_TRUE(Lookups("sdkInitialize").empty());
    EXPECT_TRUE(Lookups("APPLICATION_ID").empty());
    EXPECT_TRUE(rt.LogContains("validateRequireLib: Payload is not checked: class com.evil.Payload"));
}

TEST_F(Inspector, ListIsDownloadedOnceAndAgainOnlyAfterAFailure) {
    // A failed download leaves nothing stored, so the next run asks again. The list of two that it
    // then gets is kept, and the "[]" served for the third run is not fetched. That makes one
    // failed and one good download, two in all.
    svc::WebRequests::Fail(VeltraSdkInspector::RequiredDataAddress(), "Cannot connect to destination host");
    Results r = RunValidate();
    EXPECT_EQ(r.size(), 1u);
    EXPECT_TRUE(rt.LogContains("Error: Cannot connect to destination host"));

    List(R"([{"name": "A"}, {"name": "B"}])");
    EXPECT_EQ(RunValidate().size(), 3u);
    List("[]");
    EXPECT_EQ(RunValidate().size(), 3u) << "the list read is kept for the run";
    size_t downloads = 0;
    for (const auto& a : svc::WebRequests::Requests())
        if (a == VeltraSdkInspector::RequiredDataAddress()) ++downloads;
    EXPECT_EQ(downloads, 2u);
}

TEST_F(Inspector, LogValidateWritesEveryVerdictDepthFirst) {
    Device({{kFacebook, eng::Json::object()}});
    List(R"([{"name": "Top", "classesName": ["com.facebook.FacebookSdk"],
              "deps": [{"name": "Child", "deps": [{"name": "Grandchild"}]}, {"name": "Second"}]}])");
    // LogValidate gives no callback to wait for, so a few frames are stepped for it to finish.
    VeltraSdkInspector::GetInstance().LogValidate();
    rt.StepFrames(5);
    std::vector<std::string> lines;
    for (const auto& l : rt.LogLines())
        if (l.text.find("ShowLogValidate") != std::string::npos) lines.push_back(l.text);
    // A library's children follow it directly, so Child and its Grandchild come before Second.
    // Child, Grandchild and Second name no classes and come out False, while Top is True on its
    // own class. The project is False because no registered id was served.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "VeltraSdkInspector: ShowLogValidate Firebase Google Service: False",
                         "VeltraSdkInspector: ShowLogValidate Top: True",
                         "VeltraSdkInspector: ShowLogValidate Child: False",
                         "VeltraSdkInspector: ShowLogValidate Grandchild: False",
                         "VeltraSdkInspector: ShowLogValidate Second: False",
                     }));
}

// ---- the result screen ----

LibRequiredDataValidateResult Row(std::string name, std::vector<LibRequiredDataValidateResult> deps = {}) {
    // IsValid keeps its default, which the screen test below expects to be drawn as invalid.
    LibRequiredDataValidateResult r;
    r.Name = std::move(name);
    r.deps = std::move(deps);
    return r;
}

TEST_F(Inspector, RowsAreLaidOutDepthFirstWithOneRowEach) {
    LibRequiredDataValidateResult project;
    project.Name = "Firebase Google Service";
    project.IsValid = true;
    Results results{project,
                    Row("Lib", {Row("Dep1", {Row("Dep1a"), Row("Dep1b")}), Row("Dep2")}),
                    Row("Lib2", {Row("X", {Row("Xa")}), Row("Y"), Row("Z")}), Row("Lib3")};
    VeltraSdkInspector::BuildResultScreen(results, "");

    struct Expect {
        const char* name;
        int row;
        int depth;
    };
    for (const Expect& e : {Expect{"Firebase Google Service", 0, 0}, {"Lib", 1, 0}, {"Dep1", 2, 1}, {"Dep1a", 3, 2},
                            {"Dep1b", 4, 2}, {"Dep2", 5, 1}, {"Lib2", 6, 0}, {"X", 7, 1}, {"Xa", 8, 2},
                            {"Y", 9, 1}, {"Z", 10, 1}, {"Lib3", 11, 0}}) {
        eng::RectTransform* item = Item(e.name);
        ASSERT_NE(item, nullptr) << e.name;
        // Each level moves a row 20 to the right and each row 80 down. Dep1a is row 3 at depth 2:
        // x = 20 + 40 = 60 and y = -(100 + 240) = -340. The width is the same at every depth.
        EXPECT_EQ(item->anchoredPosition(), eng::Vector2(20.0f + 20.0f * e.depth, -(100.0f + 80.0f * e.row))) << e.name;
        EXPECT_EQ(item->sizeDelta(), eng::Vector2(static_cast<float>(eng::Screen::Width()) - 50, 80)) << e.name;
    }
    auto* content = rt.Get<eng::RectTransform>("Canvas/ScrollView/Viewport/Content");
    // All 12 rows count, nested ones included: 180 + 960 = 1140. Counting only the four top-level
    // rows would leave the lower ones outside the scroll area.
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 180.0f + 80.0f * 12);
    EXPECT_TRUE(rt.LogContains("VeltraSdkInspector: createItem Dep1a , 3 , 2 , 540 , 960 , 320 , (0.00, 1.00) , (0.00, 1.00)"));

    // The text component sits on the item object itself, so the row is found and its colour read
    // under one path.
    auto* valid = rt.Get<eng::Text>("Canvas/ScrollView/Viewport/Content/Item Firebase Google Service");
    auto* invalid = rt.Get<eng::Text>("Canvas/ScrollView/Viewport/Content/Item Lib");
    EXPECT_EQ(valid->color, eng::Color(0, 1, 0, 1));
    EXPECT_EQ(valid->fontStyle, eng::FontStyle::Normal);
    EXPECT_EQ(invalid->color, eng::Color(1, 0, 0, 1));
    EXPECT_EQ(invalid->fontStyle, eng::FontStyle::BoldAndItalic);
    EXPECT_EQ(invalid->fontSize, 28);
}

TEST_F(Inspector, ShowInfoSpinsUntilTheScreenIsBuiltAndCloseRemovesIt) {
    Device({{kAppsFlyer, eng::Json::object()}});
    Registered("veltra-puzzle");
    List(R"([{"name": "AppsFlyer", "classesName": ["com.appsflyer.AppsFlyerLib"]}])");
    VeltraDebugView::ShowSdkInfo();
    // Checked before any frame is stepped: the spinner has to be there at once, while the result
    // screen can only come after the answers have arrived.
    EXPECT_NE(rt.Find("LoadingCanvas"), nullptr);
    EXPECT_EQ(rt.Find("Canvas"), nullptr);

    ASSERT_TRUE(rt.StepUntil([&] { return rt.Find("Canvas") != nullptr; }, 60));
    rt.StepFrame();
    EXPECT_EQ(rt.Find("LoadingCanvas"), nullptr);
    ASSERT_NE(Item("AppsFlyer"), nullptr);
    EXPECT_EQ(rt.Get<eng::Text>("Canvas/ScrollView/Viewport/Content/Item AppsFlyer")->color, eng::Color(0, 1, 0, 1));
    // Two rows, the project and AppsFlyer, at 80 each.
    EXPECT_FLOAT_EQ(rt.Get<eng::RectTransform>("Canvas/ScrollView/Viewport/Content")->sizeDelta().y, 180.0f + 160.0f);

    auto* close = rt.Get<eng::Button>("Canvas/CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(rt.Get<eng::Text>("Canvas/CloseButton/ButtonText")->text(), "Close");
    close->Press();
    rt.StepFrame();
    EXPECT_EQ(rt.Find("Canvas"), nullptr);
}

// A body that is not a JSON array of libraries: the check still ends.
class InspectorBadList : public Inspector, public ::testing::WithParamInterface<const char*> {};

TEST_P(InspectorBadList, EndsTheSpinnerAndShowsTheProjectRowWithTheError) {
    // No project id is registered either; the project row still has to appear, since a bad list
    // must not keep the check from ending.
    List(GetParam());
    ShowProjectRowOnly();
    auto* error = rt.Get<eng::Text>("Canvas/ErrorText");
    ASSERT_NE(error, nullptr);
    // Only the start of the message is fixed; what follows depends on how the body failed.
    EXPECT_EQ(error->text().rfind("Required-library list: ", 0), 0u);
    EXPECT_FALSE(VeltraSdkInspector::GetInstance().RequiredData().has_value()) << "tried again next time";
}

// The bodies go wrong at different depths: no JSON at all, an object where the array belongs,
// numbers as libraries, a name that is no string, deps that is no array, and a number as a method.
// In the last two the library has a proper name and still gets no row, so one malformed part
// rejects the whole list.
INSTANTIATE_TEST_SUITE_P(Bodies, InspectorBadList,
                         ::testing::Values("<html>Not Found</html>", R"({"name": "A"})", R"([1, 2])",
                                           R"([{"name": 5}])", R"([{"name": "A", "deps": {"name": "B"}}])",
                                           R"([{"name": "A", "classes": [{"name": "X", "methods": [3]}]}])"));

TEST_F(Inspector, FailedDownloadShowsOnlyTheProjectRow) {
    // Nothing is served, so the request fails. Unlike an unreadable body, this puts no error text
    // on the screen; the reason is only logged.
    ShowProjectRowOnly();
    EXPECT_EQ(rt.Find("Canvas/ErrorText"), nullptr);
    EXPECT_TRUE(rt.LogContains("Error: " + std::string(svc::WebRequests::kUnreachable)));
}

TEST_F(Inspector, TheDesktopListComesFromTheFileTheSettingNames) {
    eng::File::WriteAllText(eng::DataFolder::PathOf("required.json"), R"([{"name": "FromFile"}])");
    // The settings file maps a web address to a file in the data folder. Nothing is served in the
    // test, so a row called FromFile can only have come through that mapping.
    eng::File::WriteAllText(eng::DataFolder::PathOf(svc::WebRequests::kSettingsFileName),
                            eng::DumpJson(eng::Json{{"files", {{VeltraSdkInspector::RequiredDataAddress(), "required.json"}}}}));
    Results r = RunValidate();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].Name, "FromFile");
}

// ---- the signing certificates ----

constexpr const char* kSha1Abc = "a9:99:3e:36:47:06:81:6a:ba:3e:25:71:78:50:c2:6c:9c:d0:d8:9d";
constexpr const char* kSha256Abc =
    "ba:78:16:bf:8f:01:cf:ea:41:41:40:de:5d:ae:22:23:b0:03:61:a3:96:17:7a:9c:b4:10:ff:61:f2:00:15:ad";
constexpr const char* kSha1Empty = "da:39:a3:ee:5e:6b:4b:0d:32:55:bf:ef:95:60:18:90:af:d8:07:09";
constexpr const char* kSha256Empty =
    "e3:b0:c4:42:98:fc:1c:14:9a:fb:f4:c8:99:6f:b9:24:27:ae:41:e4:64:9b:93:4c:a4:95:99:1b:78:52:b8:55";

// A package at API level `api` whose signing certificates (from level 33)
// are "abc" alone and whose signatures (below it) are "abc" and no bytes.
void Package(int api) {
    using eng::Json;
    Json classes;
    // Both roads are offered at each level and only SDK_INT differs, so the result shows which one
    // the inspector chose. From the activity it gets the package manager and from that the package
    // info. There signingInfo leads to one certificate and signatures to two, which makes the
    // number of results tell the roads apart.
    classes["android.os.Build$VERSION"] = {{"fields", {{"SDK_INT", api}}}};
    classes["com.veltra.engine.VeltraPlayer"] = {{"fields", {{"currentActivity", {{"object", "Activity"}}}}}};
    classes["Activity"] = {{"methods", {{"getPackageManager", {{"object", "PackageManager"}}}, {"getPackageName", "com.veltra.puzzle"}}}};
    classes["PackageManager"] = {{"methods", {{"getPackageInfo", {{"object", "PackageInfo"}}}}}};
    classes["android.content.pm.PackageManager$PackageInfoFlags"] = {{"methods", {{"of", {{"object", "Flags"}}}}}};
    classes["PackageInfo"] = {
        {"fields",
         {{"signatures", Json::array({Json{{"object", "SignatureAbc"}}, Json{{"object", "SignatureEmpty"}}})},
          {"signingInfo", {{"object", "SigningInfo"}}}}}};
    classes["SigningInfo"] = {{"methods", {{"getApkContentsSigners", Json::array({Json{{"object", "SignatureAbc"}}})}}}};
    classes["SignatureAbc"] = {{"methods", {{"toByteArray", {{"bytes", "616263"}}}}}};
    classes["SignatureEmpty"] = {{"methods", {{"toByteArray", {{"bytes", ""}}}}}};
    svc::JavaBridge::SetClasses(classes);
}

TEST_F(Inspector, SigningCertificatesGiveTheirColonSeparatedDigestsByTheApiLevelsRoad) {
    Package(34);
    std::vector<SignatureInfo> infos = VeltraSdkInspector::GetInstance().GetSignatureInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].sha1, kSha1Abc);
    EXPECT_EQ(infos[0].sha256, kSha256Abc);
    // SHA-1 has 20 bytes: 40 digits and 19 colons make 59. SHA-256 has 32 bytes: 64 digits and 31
    // colons make 95.
    EXPECT_EQ(infos[0].sha1.size(), 59u);
    EXPECT_EQ(infos[0].sha256.size(), 95u);
    EXPECT_EQ(Lookups("PackageInfoFlags.of"),
              std::vector<std::string>{"static android.content.pm.PackageManager$PackageInfoFlags.of(134217728L)"});

    // Forgets the recorded calls as well as the classes, so the getPackageInfo lookup at the end
    // sees the second run alone.
    svc::JavaBridge::Reset();
    Package(30);
    infos = VeltraSdkInspector::GetInstance().GetSignatureInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].sha1, kSha1Abc);
    EXPECT_EQ(infos[1].sha1, kSha1Empty);
    EXPECT_EQ(infos[1].sha256, kSha256Empty);
    // Below level 33 the flags are passed as a plain number; from 33 on they are wrapped in a
    // PackageInfoFlags object made from a long, as the first half of the test checks.
    EXPECT_EQ(Lookups("getPackageInfo"), std::vector<std::string>{R"(call PackageManager.getPackageInfo("com.veltra.puzzle", 64))"});
}

TEST_F(Inspector, SignaturesThatCannotBeReadGiveAnEmptyListAndSaySo) {
    // The bridge has no classes here, so the first Java lookup already throws. The exception has
    // to end inside the inspector, as a log line and an empty list.
    std::vector<SignatureInfo> infos = VeltraSdkInspector::GetInstance().GetSignatureInfos();
    EXPECT_TRUE(infos.empty()) << "no package on the desktop";
    EXPECT_TRUE(rt.LogContains("VeltraSdkInspector: GetSignatures error: java.lang.ClassNotFoundException"));
}

TEST_F(Inspector, StaysClosedWithoutTheDeveloperTools) {
    SetDeveloperTools(false);
    VeltraDebugView::ShowSdkInfo();
    VeltraSdkInspector::GetInstance().LogValidate();
    // Gives anything that was started by mistake time to show itself. The empty request lists then
    // prove that the setting is checked before the first download or Java call, not merely before
    // drawing.
    rt.StepFrames(10);
    EXPECT_EQ(rt.Find("LoadingCanvas"), nullptr);
    EXPECT_EQ(rt.Find("Canvas"), nullptr);
    EXPECT_TRUE(svc::WebRequests::Requests().empty());
    EXPECT_TRUE(svc::JavaBridge::Requests().empty());
}

}  // namespace
}  // namespace Veltra::Testing
