/*
 * Checks whether the running app contains the Java classes, static fields and methods that a
 * downloaded list of libraries asks for, and shows or logs the outcome. ShowInfo and LogValidate,
 * both gated by the developer tools setting, start a coroutine that first compares the app's
 * project id with the one a lookup service returns, then validates each listed library and its
 * dependencies. The finished rows go to a callback, which builds a scrollable overlay or writes
 * log lines. Java errors travel as BridgeError exceptions. The signing-certificate digests are a
 * separate entry point that validation does not use.
 */
#include "sdk/debug/VeltraSdkLibraryCheck.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include <openssl/evp.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/kit/SceneKit.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "sdk/ads/native/NativeBridgeLink.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/debug/LibraryAllowList.h"
#include "sdk/debug/LoadingIndicatorWithoutComponent.h"
#include "sdk/debug/RoutineRunner.h"
#include "sdk/debug/VeltraDebugView.h"
#include "services/android/JavaBridge.h"
#include "services/web/WebRequests.h"

namespace Veltra {

namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// An error the Java side raised, carried to the step that catches it.
struct BridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a failed answer into an exception, so a chain of calls stops at its first failure. A
// successful answer may still hold null or another kind, so callers check the kind before they use
// the value.
svc::JavaValue Take(const svc::JavaAnswer& answer) {
    if (answer.Failed()) throw BridgeError(answer.error);
    return answer.value;
}

// The analytics project the app's build was made for, through the Java
// bridge: the default app instance's options' project id.
std::string AppProjectId() {
    auto& bridge = svc::JavaBridgeInstance();
    svc::JavaValue app = Take(bridge.CallStatic("com.google.firebase.FirebaseApp", "getInstance", false));
    // Take lets a null through, because the call itself succeeded. The kind check turns it into
    // the same BridgeError before the value is used as the target of the next call.
    if (app.kind != svc::JavaValue::Kind::Object) throw BridgeError("java.lang.NullPointerException: no default app");
    svc::JavaValue options = Take(bridge.Call(app, "getOptions"));
    if (options.kind != svc::JavaValue::Kind::Object) throw BridgeError("java.lang.NullPointerException: no options");
    svc::JavaValue id = Take(bridge.Call(options, "getProjectId"));
    if (id.kind != svc::JavaValue::Kind::Text) throw BridgeError("java.lang.NullPointerException: no project id");
    return id.text;
}

// A vector as the console writes it: "(0.00, 1.00)".
std::string AnchorText(eng::Vector2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

}  // namespace

// A web request's answer, filled in on the main thread.
struct VeltraSdkInspector::Pending {
    bool done = false;
    svc::WebResponse response;
};

std::shared_ptr<VeltraSdkInspector::Pending> VeltraSdkInspector::Get(const std::string& address) {
    auto pending = std::make_shared<Pending>();
    // The callback owns a share of the Pending, so the answer has a place to land even if nobody
    // waits for it any more. The response is stored before done is set, so whoever sees done can
    // read the response.
    svc::WebRequestsInstance().Get(address, [pending](const svc::WebResponse& r) {
        pending->response = r;
        pending->done = true;
    });
    return pending;
}

// What one validation keeps across its waits.
struct VeltraSdkInspector::Job {
    Results results;
    // Called at the end of the routine, with the results moved out of the job.
    std::function<void(Results)> done;
    LibRequiredDataValidateResult row;  // the analytics-project row
    std::optional<std::string> projectId;
    std::shared_ptr<Pending> request;  // the request being waited for
};

// The predicate holds its own share of the Pending, so it stays valid for the whole wait whatever
// happens to the job's request pointer.
std::function<bool()> VeltraSdkInspector::Answered(std::shared_ptr<Pending> pending) {
    return [pending] { return pending->done; };
}

VeltraSdkInspector& VeltraSdkInspector::GetInstance() {
    // The lock covers the test and the creation together; otherwise two threads asking at once
    // could each build an inspector.
    std::lock_guard<std::mutex> lock(_sLock);
    if (!_sInstance) _sInstance.reset(new VeltraSdkInspector());
    return *_sInstance;
}

void VeltraSdkInspector::LogInfo(const std::string& message) { eng::Log::Info("VeltraSdkInspector: " + message); }

std::string VeltraSdkInspector::RequiredDataAddress() {
    const auto& settings = VeltraSdkManager::Settings();
    // The slashes inside the object's path are written as %2F, which keeps the whole path a single
    // segment of the address.
    return settings.inspectorStorageHost + "/v0/b/" + settings.inspectorStorageBucket + "/o/" +
           "public%2Fveltra-sdk-inspector%2F3rdparty_required_libs_v2.json" + "?alt=media";
}

std::string VeltraSdkInspector::ProjectLookupAddress() {
    return VeltraSdkManager::Settings().inspectorLookupService + "/public/gcp/project_id?app_id=" +
           eng::Application::Identifier();
}

bool VeltraSdkInspector::Allowed() {
    if (VeltraDebugView::DeveloperToolsEnabled()) return true;
    LogInfo("not opened: the developer tools are off in this build");
    return false;
}

void VeltraSdkInspector::ShowInfo() {
    if (!Allowed()) return;
    // Shown before the checks start, so that a check that needs no wait
    // still finds it to stop.
    auto indicator = std::make_shared<LoadingIndicatorWithoutComponent>();
    indicator->StartLoading();
    // listError is read when the callback runs, not captured now, because ReadList may change it
    // during the validation. The captured pointer keeps the indicator alive until the screen is
    // built and StopLoading has run.
    Validate([this, indicator](Results results) {
        BuildResultScreen(results, listError);
        indicator->StopLoading();
    });
}

void VeltraSdkInspector::LogValidate() {
    if (!Allowed()) return;
    Validate([](Results results) {
        for (const auto& row : results) ShowLogValidate(row);
    });
}

// Goes depth first: a library's own line is written before the lines of its dependencies, at every
// level of nesting.
void VeltraSdkInspector::ShowLogValidate(const LibRequiredDataValidateResult& result) {
    LogInfo("ShowLogValidate " + result.Name + ": " + TrueFalse(result.IsValid));
    if (result.deps)
        for (const auto& dep : *result.deps) ShowLogValidate(dep);
}

void VeltraSdkInspector::Validate(std::function<void(Results)> done) {
    // The routine shares ownership of the job, so the callback and the collected rows outlive this
    // call while requests are under way.
    auto job = std::make_shared<Job>();
    job->done = std::move(done);
    RoutineRunner::Instance().StartCoroutine(ValidateRoutine(this, job));
}

// Locals live at the routine's outer scope and waits are plain WaitUntil
// awaits: the frame keeps them across every suspension.
eng::Routine VeltraSdkInspector::ValidateRoutine(VeltraSdkInspector* inspector, std::shared_ptr<Job> job) {
    job->row.Name = kProjectRowName;
    job->projectId = AppProjectIdLogged();
    // Without a project id there is nothing to compare, so the lookup is skipped. The row is still
    // added below, which keeps the project row first in the results whatever happens.
    if (job->projectId) {
        const std::string address = ProjectLookupAddress();
        LogInfo("GetGCPProjectOfApp url: " + address);
        job->request = Get(address);
        co_await eng::WaitUntil(Answered(job->request));
        std::optional<std::string> registered = RegisteredProject(job->request->response);
        // Both sides must be present and equal. With "demo-a" in the app, a registered "demo-a"
        // passes, while "demo-b" or an empty optional from a failed lookup does not.
        job->row.IsValid = registered && *registered == *job->projectId;
    }
    job->results.push_back(job->row);

    // The list stays in the inspector once it has been read, so later validations skip the
    // download. After a failed request or an unreadable body it is still unset, and the next
    // validation asks again.
    if (!inspector->requiredData) {
        job->request = Get(RequiredDataAddress());
        co_await eng::WaitUntil(Answered(job->request));
        inspector->ReadList(job->request->response);
    }
    // With no list the results hold just the project row, and the callback is still called.
    if (inspector->requiredData)
        for (const auto& lib : *inspector->requiredData) job->results.push_back(inspector->validateRequireLib(lib));
    if (job->done) job->done(std::move(job->results));
}

void VeltraSdkInspector::ReadList(const svc::WebResponse& response) {
    if (response.Failed()) {
        eng::Log::Error("Error: " + response.error);
        return;
    }
    std::string error;
    // The parse result replaces requiredData even when it is empty. listError is cleared on
    // success and otherwise keeps the parser's reason, which ShowInfo passes on to the result
    // screen.
    requiredData = LibRequiredData::fromJSONArray(response.body, &error);
    listError = requiredData ? std::string() : error;
    if (!requiredData) eng::Log::Error("VeltraSdkInspector: the required-library list cannot be read: " + error);
}

// Ends BridgeError here rather than in the routine, so an app with no default analytics project
// still gets its library rows: the routine just sees an empty optional.
std::optional<std::string> VeltraSdkInspector::AppProjectIdLogged() {
    try {
        std::string id = AppProjectId();
        LogInfo("GetFirebaseOptions projectId : " + id);
        return id;
    } catch (const BridgeError& e) {
        LogInfo(std::string("GetFirebaseOptions err: ") + e.what());
        return std::nullopt;
    }
}

// A failed request and an object without the key both give an empty optional, while a body that is
// not a JSON object gives an empty text. The caller accepts the answer only if it equals the app's
// own id.
std::optional<std::string> VeltraSdkInspector::RegisteredProject(const svc::WebResponse& response) {
    if (response.Failed()) {
        LogInfo("GetGCPProjectOfApp Get Error: " + response.error);
        return std::nullopt;
    }
    std::string reason;
    auto json = eng::TryParseJson(response.body, &reason);
    if (!json || !json->is_object()) {
        LogInfo("GetGCPProjectOfApp err: " + (json ? std::string("the answer is not an object") : reason));
        return std::string();
    }
    auto it = json->find("gcloud_proj_id");
    if (it == json->end()) return std::nullopt;
    // A value that is not a string is compared in its JSON form, so the number 12345 becomes the
    // text "12345".
    return it->is_string() ? it->get<std::string>() : eng::DumpJson(*it);
}

LibRequiredDataValidateResult VeltraSdkInspector::validateRequireLib(const LibRequiredData& lib) {
    LibRequiredDataValidateResult row;
    row.Name = lib.name;
    // Makes deps an empty list instead of an absent one; the push_back below needs a vector to add
    // to.
    row.deps.emplace();
    std::string offending;
    // The allow list is asked before any Java lookup for this entry. A library it does not cover
    // is marked as not checked, which is different from invalid, and its dependencies are still
    // visited, each asking the allow list for itself.
    if (!InspectorAllowList::Covers(lib, &offending)) {
        row.IsChecked = false;
        LogInfo("validateRequireLib: " + lib.name + " is not checked: " + offending + " is not one the SDK knows");
    } else if (lib.classes && !lib.classes->empty()) {
        // Detailed class entries take precedence: when there are any, the plain name lists below
        // are not looked at.
        row.IsValid = IsClassesExistedFields(*lib.classes);
    } else if (lib.classesName && !lib.classesName->empty()) {
        // With both lists, exactly one must be complete. If classesName is {A, B} and only A
        // exists, that side is false; if classesNameXOR is {C} and C exists, the row is valid.
        // Both complete, or neither, makes it invalid.
        if (lib.classesNameXOR && !lib.classesNameXOR->empty())
            row.IsValid = IsClassesNameExisted(*lib.classesName) != IsClassesNameExisted(*lib.classesNameXOR);
        else
            row.IsValid = IsClassesNameExisted(*lib.classesName);
    }
    if (lib.deps)
        for (const auto& dep : *lib.deps) row.deps->push_back(validateRequireLib(dep));
    return row;
}

// True only if each name is found; the search stops at the first one missing. An empty list would
// give true, so the caller tests for emptiness first.
bool VeltraSdkInspector::IsClassesNameExisted(const std::vector<std::string>& classesName) {
    auto& bridge = svc::JavaBridgeInstance();
    for (const auto& name : classesName)
        if (!bridge.FindClass(name)) return false;
    return true;
}

// Each class must pass three stages in order: it exists, its static fields hold acceptable values,
// its static methods give acceptable answers. The first failure decides the whole list, and a
// BridgeError from the bridge or from a kind check counts as a failure too. An empty list would
// pass, so the caller rules it out.
bool VeltraSdkInspector::IsClassesExistedFields(const std::vector<ClassRequireData>& classes) {
    auto& bridge = svc::JavaBridgeInstance();
    using Kind = svc::JavaValue::Kind;
    for (const auto& cls : classes) {
        try {
            LogInfo("IsClassesExistedFields: " + cls.name + " , " +
                    (cls.fields ? eng::DumpJson(eng::Json(*cls.fields)) : std::string()));
            if (!bridge.FindClass(cls.name)) return false;
            if (cls.fields) {
                for (const auto& entry : *cls.fields) {
                    if (entry.is_string()) {
                        const std::string field = entry.get<std::string>();
                        // A bare name asks only that the static field is not null. The object form
                        // below can name a type and then looks at the value as well.
                        svc::JavaValue v = Take(bridge.GetStatic(cls.name, field));
                        LogInfo("IsClassesExistedFields: " + cls.name + " , " + field + " , " + TrueFalse(v.IsNull()));
                        if (v.IsNull()) return false;
                    } else if (entry.is_object()) {
                        std::string field, type;
                        // A missing or non-text name or type leaves the variable empty. An empty
                        // type is accepted and ends in the plain null check.
                        if (auto it = entry.find("name"); it != entry.end() && it->is_string()) field = it->get<std::string>();
                        if (auto it = entry.find("type"); it != entry.end() && it->is_string()) type = it->get<std::string>();
                        LogInfo("IsClassesExistedFields: " + cls.name + ", name: " + field + ", type: " + type);
                        svc::JavaValue v = Take(bridge.GetStatic(cls.name, field));
                        bool ok;
                        if (type == "string") {
                            // Null is let past this kind check so that it fails quietly through ok
                            // instead of raising an error. An empty text fails as well: "" is
                            // refused, "abc" passes.
                            if (v.kind != Kind::Text && !v.IsNull()) throw BridgeError("the field " + field + " is not a text");
                            ok = !v.IsNull() && !v.text.empty();
                        } else if (type == "bool") {
                            if (v.kind != Kind::Bool) throw BridgeError("the field " + field + " is not a boolean");
                            // The value itself must be true; a field that exists but holds false
                            // fails the class.
                            ok = v.boolean;
                        } else if (type == "int") {
                            if (v.kind != Kind::Int) throw BridgeError("the field " + field + " is not an int");
                            // Zero counts as not set. Any other number passes, so -1 is accepted
                            // just as 7 is.
                            ok = v.integer != 0;
                        } else {
                            // Any other type name, "long" for example, gets no kind check: the
                            // field passes if it is not null.
                            ok = !v.IsNull();
                            if (type.empty())
                                LogInfo("IsClassesExistedFields: " + cls.name + " , " + field + " , " + TrueFalse(!ok));
                        }
                        if (!ok) return false;
                    } else {
                        // The handler at the end of the class catches this, so a malformed entry
                        // makes the library invalid instead of breaking off the whole validation.
                        throw BridgeError("a field entry is neither a name nor an object: " + eng::DumpJson(entry));
                    }
                }
            }
            if (cls.methods) {
                for (const auto& m : *cls.methods) {
                    LogInfo("IsClassesExistedMethods: " + cls.name + " , " + m.name + " , " + TrueFalse(m.requireContext) +
                            " , " + TrueFalse(m.isBool));
                    bool outcome = false;
                    // For an isBool method the answer itself is the outcome, so a returned false
                    // fails the class and another kind is an error. For other methods any answer
                    // that is not null will do.
                    auto outcomeOf = [&m](const svc::JavaValue& v) {
                        if (!m.isBool) return !v.IsNull();
                        if (v.kind != Kind::Bool) throw BridgeError("the method " + m.name + " answered no boolean");
                        return v.boolean;
                    };
                    if (m.requireContext) {
                        // An error in this call leaves for the outer handler. The call without a
                        // context is caught on the spot instead, so its outcome line is still
                        // logged. Both ways end in false.
                        outcome = outcomeOf(Take(bridge.CallStatic(cls.name, m.name, true)));
                    } else {
                        try {
                            outcome = outcomeOf(Take(bridge.CallStatic(cls.name, m.name, false)));
                        } catch (const BridgeError& e) {
                            LogInfo(std::string("IsClassesExistedMethods err: ") + e.what());
                            outcome = false;
                        }
                    }
                    LogInfo("IsClassesExistedMethods: " + cls.name + " , " + m.name + " , " + TrueFalse(m.requireContext) +
                            " , " + TrueFalse(outcome));
                    if (!outcome) return false;
                }
            }
        } catch (const BridgeError& e) {
            LogInfo(std::string("IsClassesExistedMethods err: ") + e.what());
            return false;
        }
    }
    return true;
}

namespace {

// The digest of `bytes` as lower-case hexadecimal byte pairs joined by ":".
std::string DigestText(const EVP_MD* md, const std::vector<uint8_t>& bytes) {
    // EVP_MAX_MD_SIZE is large enough for the digests OpenSSL offers; length receives the number
    // of bytes actually written.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, md, nullptr) != 1)
        throw std::runtime_error("the digest could not be computed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    // Each byte takes two digits and a colon, except that the first has no colon. The 20 bytes of
    // SHA-1 give 59 characters, the 32 bytes of SHA-256 give 95.
    text.reserve(length * 3);
    for (unsigned int i = 0; i < length; ++i) {
        if (i > 0) text += ':';
        // The high half of the byte comes first: 0xA7 is written as "a" and then "7".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0xF];
    }
    return text;
}

}  // namespace

std::string VeltraSdkInspector::ComputeSHA1Hash(const std::vector<uint8_t>& bytes) {
    return DigestText(EVP_sha1(), bytes);
}

std::string VeltraSdkInspector::ComputeSHA256Hash(const std::vector<uint8_t>& bytes) {
    return DigestText(EVP_sha256(), bytes);
}

// Walks from the current activity to the package manager, the package info and its signers, and
// returns a SHA-1 and SHA-256 pair for each signer. A failing step ends the walk, and the pairs
// gathered up to then are returned, so the list is empty if no signer was reached.
std::vector<SignatureInfo> VeltraSdkInspector::GetSignatureInfos() {
    using Kind = svc::JavaValue::Kind;
    std::vector<SignatureInfo> list;
    try {
        auto& bridge = svc::JavaBridgeInstance();
        const int api = GetAndroidApiLevel();
        const svc::JavaValue activity = Take(bridge.GetStatic(AdsModule::JavaObjectLink::PlayerClassName,
                                                              AdsModule::JavaObjectLink::ActivityField));
        if (activity.kind != Kind::Object) throw BridgeError("java.lang.NullPointerException: no current activity");
        const svc::JavaValue manager = Take(bridge.Call(activity, "getPackageManager"));
        const svc::JavaValue name = Take(bridge.Call(activity, "getPackageName"));
        if (manager.kind != Kind::Object) throw BridgeError("java.lang.NullPointerException: no package manager");
        if (name.kind != Kind::Text) throw BridgeError("java.lang.NullPointerException: no package name");
        svc::JavaValue signers;
        // From API level 33 on, getPackageInfo is given a PackageInfoFlags object built from a
        // 64-bit value; below that it takes a plain int. The two flags also fill different fields,
        // signingInfo here and signatures in the other branch. An unreadable level is 0 and takes
        // the older path.
        if (api > 32) {
            constexpr int64_t kGetSigningCertificates = 134217728;
            const svc::JavaValue flags = Take(bridge.CallStaticWith("android.content.pm.PackageManager$PackageInfoFlags",
                                                                    "of", {svc::JavaValue::OfLong(kGetSigningCertificates)}));
            const svc::JavaValue info = Take(bridge.CallWith(manager, "getPackageInfo", {name, flags}));
            if (info.kind != Kind::Object) throw BridgeError("java.lang.NullPointerException: no package info");
            const svc::JavaValue signingInfo = Take(bridge.GetField(info, "signingInfo"));
            if (signingInfo.kind != Kind::Object) throw BridgeError("java.lang.NullPointerException: no signing info");
            signers = Take(bridge.Call(signingInfo, "getApkContentsSigners"));
        } else {
            constexpr int32_t kGetSignatures = 64;
            const svc::JavaValue info =
                Take(bridge.CallWith(manager, "getPackageInfo", {name, svc::JavaValue::Of(kGetSignatures)}));
            if (info.kind != Kind::Object) throw BridgeError("java.lang.NullPointerException: no package info");
            signers = Take(bridge.GetField(info, "signatures"));
        }
        if (signers.kind != Kind::List) throw BridgeError("java.lang.NullPointerException: no signatures");
        for (const svc::JavaValue& signature : signers.items) {
            const svc::JavaValue bytes = Take(bridge.Call(signature, "toByteArray"));
            if (bytes.kind != Kind::Bytes) throw BridgeError("java.lang.NullPointerException: no signature bytes");
            list.push_back({ComputeSHA1Hash(bytes.bytes), ComputeSHA256Hash(bytes.bytes)});
        }
    } catch (const std::exception& e) {
        // Catching std::exception covers both BridgeError and the runtime_error that DigestText
        // throws.
        LogInfo(std::string("GetSignatures error: ") + e.what());
    }
    return list;
}

// Reads the answer directly instead of through Take, so a failed or unexpected answer gives 0 and
// not an exception.
int VeltraSdkInspector::GetAndroidApiLevel() {
    svc::JavaAnswer a = svc::JavaBridgeInstance().GetStatic("android.os.Build$VERSION", "SDK_INT");
    return !a.Failed() && a.value.kind == svc::JavaValue::Kind::Int ? a.value.integer : 0;
}

// ---- the result screen -------------------------------------------------------

eng::GameObject* VeltraSdkInspector::BuildResultScreen(const Results& results, const std::string& error) {
    using namespace eng::kit;
    // The tree is Canvas, ScrollView, Viewport, Content, with the rows inside Content. The error
    // note and the close button hang on the canvas root instead, so they neither scroll nor get
    // clipped by the mask.
    eng::GameObject* canvasGo = eng::GameObject::Create("Canvas");
    auto* root = canvasGo->AddComponent<eng::RectTransform>();
    auto* canvas = canvasGo->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    // Over the game, below the debug log's overlay and the spinner.
    canvas->sortingOrder = 29000;
    auto* scaler = canvasGo->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    canvasGo->AddComponent<eng::GraphicRaycaster>();
    canvas->Refresh();

    eng::RectTransform* scrollView = Panel(root, "ScrollView", kStretch);
    auto* scroll = scrollView->gameObject()->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;

    // The grey viewport covers the screen and takes every touch until the
    // screen is closed.
    eng::Image* viewportImage = MakeImage(scrollView, "Viewport", kStretch, eng::Color(0.5f, 0.5f, 0.5f, 1));
    eng::RectTransform* viewport = RectOf(viewportImage);
    viewport->SetPivot({0.5f, 0.5f});
    viewportImage->gameObject()->AddComponent<eng::Mask>()->showMaskGraphic = true;
    scroll->viewport = viewport;

    // Stretched along the viewport's top edge with the pivot at the top, so the height set later
    // extends it downwards and the first row stays in place.
    eng::RectTransform* content =
        Panel(viewport, "Content", {.pos = {0, 0}, .size = {0, 0}, .anchor = {0, 1}, .anchorMax = eng::Vector2{1, 1},
                                    .pivot = {0.5f, 1}});
    scroll->content = content;

    int row = 0;
    // CreateItem returns the rows it added below its own, and the + 1 counts the item itself, so
    // row is the next free index and finally the total.
    for (const auto& result : results)
        row += CreateItem(content, result, kAlignLeft, kAlignTop, kItemHeight, row, 0) + 1;
    // The total is known only after the nested rows have been made, and the content must be tall
    // enough for the scroll to reach the last of them.
    content->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, ContentHeight(row));

    if (!error.empty()) {
        // The width leaves room for the close button. With a canvas and screen both 1080 wide, the
        // note spans 20 to 930 and the button 950 to 1050.
        eng::Text* note = MakeText(root, "ErrorText", "Required-library list: " + error,
                                   {.pos = {20, -30}, .size = {static_cast<float>(eng::Screen::Width()) - 170, 60},
                                    .anchor = {0, 1}, .pivot = {0, 1}},
                                   24, eng::Color(1, 0, 0, 1));
        note->alignment = eng::TextAnchor::MiddleLeft;
    }
    CreateCloseButton(root);
    return canvasGo;
}

// Adds one row and, recursively, its dependencies, numbering the rows from top to bottom. The
// result counts the rows below this one, without the row itself.
int VeltraSdkInspector::CreateItem(eng::RectTransform* content, const LibRequiredDataValidateResult& result,
                                   float alignLeft, float alignTop, float itemHeight, int index, int depth) {
    eng::RectTransform* rect = eng::RectTransform::Create("Item " + result.Name, content);
    auto* text = rect->gameObject()->AddComponent<eng::Text>();
    text->alignment = eng::TextAnchor::MiddleLeft;
    text->fontSize = 28;  // the engine's built-in font
    text->raycastTarget = false;
    // Tested before IsValid, because no class lookup was made for an unchecked row and its IsValid
    // therefore says nothing about the library.
    if (!result.IsChecked) {
        text->SetText(result.Name + " (not checked)");
        text->color = eng::Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1);
        text->fontStyle = eng::FontStyle::Italic;
    } else if (result.IsValid) {
        text->SetText(result.Name);
        text->color = eng::Color(0, 1, 0, 1);
        text->fontStyle = eng::FontStyle::Normal;
    } else {
        text->SetText(result.Name);
        text->color = eng::Color(1, 0, 0, 1);
        text->fontStyle = eng::FontStyle::BoldAndItalic;
    }
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({static_cast<float>(eng::Screen::Width()) - 50, itemHeight});
    // The anchor is the content's top left corner and y grows upwards, so lower rows get more
    // negative positions. Depth moves a row to the right, one kIndent per level.
    rect->SetAnchoredPosition({alignLeft + kIndent * static_cast<float>(depth), -(alignTop + itemHeight * index)});
    LogInfo("createItem " + result.Name + " , " + std::to_string(index) + " , " + std::to_string(depth) + " , " +
            std::to_string(eng::Screen::Width()) + " , " + std::to_string(eng::Screen::Height()) + " , " +
            eng::Culture::FormatInvariant(eng::Screen::Dpi()) + " , " + AnchorText(rect->anchorMin()) + " , " +
            AnchorText(rect->anchorMax()));

    if (!result.deps || result.deps->empty()) return 0;
    int below = 0;
    // Take an item at index 0 whose first dependency has one of its own. The first gets index 1,
    // its child 2, and below becomes 2; the second dependency then gets 0 + 2 + 1 = 3. The call
    // returns 3.
    for (const auto& dep : *result.deps)
        below += CreateItem(content, dep, alignLeft, alignTop, itemHeight, index + below + 1, depth + 1) + 1;
    return below;
}

void VeltraSdkInspector::CreateCloseButton(eng::RectTransform* parent) {
    using namespace eng::kit;
    eng::Button* button = MakeButton(parent, "CloseButton",
                                     {.pos = {-30, -30}, .size = {100, 50}, .anchor = {1, 1}, .pivot = {1, 1}},
                                     eng::Color(0, 1, 0, 1));
    eng::Text* label = MakeText(RectOf(button), "ButtonText", "Close", {.pos = {0, 0}, .size = {100, 50}}, 28,
                                eng::Color(0, 0, 0, 1));
    label->alignment = eng::TextAnchor::MiddleCenter;
    // The listener keeps an eng::Ref instead of a raw pointer, so it can test whether the screen
    // still exists before destroying it. The parent is the canvas root, so the rows, the note and
    // this button go with it.
    eng::Ref<eng::GameObject> screen = parent->gameObject();
    button->onClick.AddListener([screen] {
        if (screen) eng::Destroy(screen.get());
    });
}

}  // namespace Veltra
