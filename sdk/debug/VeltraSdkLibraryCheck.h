#pragma once
// A developer's check of an Android build: are the vendor libraries the SDK
// needs in the build, and is the app's analytics project the one the
// maker's backend registered for the app's package? The list of required
// libraries is downloaded once per run (again after a failed download); each
// entry is checked through the Java bridge, and the verdicts are shown as a
// coloured list over the game (green valid, red not, yellow not checked) or
// written to the console. Nothing reads the verdicts.
//
// Only what the SDK knows is looked up or called (InspectorAllowList): a
// library naming anything else is shown as not checked. A list that cannot
// be read (not a JSON array of library objects) ends the check with the
// project row alone and the error on the screen.
//
// Opens only in a build whose SDK settings turn "developerTools" on.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Teardown.h"
#include "sdk/debug/LibRequiredData.h"

namespace svc {
struct WebResponse;
}

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace Veltra {

class VeltraSdkInspector {
public:
    using Results = std::vector<LibRequiredDataValidateResult>;

    static VeltraSdkInspector& GetInstance();

    // Validates behind the loading indicator, then builds the result screen.
    void ShowInfo();
    // The analytics-project row, then one row per downloaded library.
    // `done` runs on the main thread when the checks have finished.
    void Validate(std::function<void(Results)> done);
    // Validates and writes every verdict to the console, depth first.
    void LogValidate();
    // The static field "SDK_INT" of "android.os.Build$VERSION"; 0 when it
    // cannot be read.
    int GetAndroidApiLevel();
    // The SHA-1 and SHA-256 digests of each certificate that signed the
    // app's package, in the order the package reports them (from API level
    // 33 its signing certificates, below it its signatures). A failure ends
    // the list where it stands, with the console line "GetSignatures error: ".
    std::vector<SignatureInfo> GetSignatureInfos();
    // One console line "VeltraSdkInspector: " + message.
    static void LogInfo(const std::string& message);

    // The downloaded list, once it was read.
    const std::optional<std::vector<LibRequiredData>>& RequiredData() const { return requiredData; }
    // Why the last downloaded list could not be read; empty when it could.
    const std::string& ListError() const { return listError; }

    // The address of the list and of the project lookup.
    static std::string RequiredDataAddress();
    static std::string ProjectLookupAddress();

    // ---- the result screen ----
    static constexpr float kAlignLeft = 20, kAlignTop = 100, kItemHeight = 80, kIndent = 20;
    // Builds the screen under a new root "Canvas"; returns that object.
    static eng::GameObject* BuildResultScreen(const Results& results, const std::string& error);
    // One row and, below it depth first, its dependencies; returns the
    // number of rows drawn below this one.
    static int CreateItem(eng::RectTransform* content, const LibRequiredDataValidateResult& result, float alignLeft,
                          float alignTop, float itemHeight, int index, int depth);
    // 180 + 80 x the rows of the results.
    static float ContentHeight(int rows) { return 180 + kItemHeight * static_cast<float>(rows); }

    static constexpr const char* kProjectRowName = "Firebase Google Service";

private:
    VeltraSdkInspector() = default;
    // Says on the console that the tools are off; true when they are on.
    static bool Allowed();

    struct Job;
    struct Pending;
    static std::shared_ptr<Pending> Get(const std::string& address);
    static std::function<bool()> Answered(std::shared_ptr<Pending> pending);
    static eng::Routine ValidateRoutine(VeltraSdkInspector* inspector, std::shared_ptr<Job> job);
    // The app's project id through the Java bridge, logged; none when the
    // bridge fails.
    static std::optional<std::string> AppProjectIdLogged();
    // The project the lookup answered: none for a failed request or a
    // missing key, empty for an answer that is not a JSON object.
    static std::optional<std::string> RegisteredProject(const svc::WebResponse& response);
    void ReadList(const svc::WebResponse& response);
    LibRequiredDataValidateResult validateRequireLib(const LibRequiredData& lib);
    bool IsClassesExistedFields(const std::vector<ClassRequireData>& classes);
    bool IsClassesNameExisted(const std::vector<std::string>& classesName);
    static void ShowLogValidate(const LibRequiredDataValidateResult& result);
    static void CreateCloseButton(eng::RectTransform* parent);
    // A digest as lower-case hexadecimal byte pairs joined by ":".
    static std::string ComputeSHA1Hash(const std::vector<uint8_t>& bytes);
    static std::string ComputeSHA256Hash(const std::vector<uint8_t>& bytes);

    std::optional<std::vector<LibRequiredData>> requiredData;
    std::string listError;

    static inline std::unique_ptr<VeltraSdkInspector> _sInstance;
    static inline std::mutex _sLock;
    // A new run starts without an inspector (the list is downloaded again).
    static inline const int teardown_ = eng::AtTeardown([] {
        std::lock_guard<std::mutex> lock(_sLock);
        _sInstance.reset();
    });
};

}  // namespace Veltra
