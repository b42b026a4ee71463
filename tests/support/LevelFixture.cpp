#include "support/LevelFixture.h"

#include <cstdio>

#include "engine/audio/NullAudioBackend.h"
#include "engine/input/PointerView.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/boot/BootScene.h"
#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/ItemGame.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"
#include "game/toolkit/PhaseHandler.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "support/LayoutCheck.h"
#include "support/TestScenes.h"

namespace eng::test {

void LevelFixture::ResetGameState() {
    Veltra::VeltraAnalyticTracker::FirebaseReady = false;
    Veltra::VeltraFirebase::analytic.DependencyStatusAvailable = false;
    PhaseHandler::CheckTouchDisable.Clear();
    PhaseHandler::SetCurrentTouch.Clear();
    svc::Analytics::Reset();
    // The sounds one test played are not the next test's.
    if (eng::NullAudioBackend* audio = eng::NullAudioBackend::Installed()) audio->Clear();
}

LevelFixture::LevelFixture() {
    ResetGameState();
    eng::PlayerPrefs::OpenInMemory();
    svc::Analytics::SetFileLogging(false);
    Veltra::VeltraAnalyticTracker::FirebaseReady = true;
    Veltra::VeltraFirebase::analytic.DependencyStatusAvailable = true;
    RegisterAllScenes();
    RegisterTestScenes();
    input.SetPressCheck([this](Vector2 screen, const GameObject& meant) { CheckPress(screen, meant); });
}

void LevelFixture::CheckPress(Vector2 screen, const GameObject& meant) const {
    // Only while a game level plays under the HUD: a test of the HUD itself,
    // of a bare scene or of a test scene of the toolkit presses where it
    // likes.
    if (!LevelControl::Instance && !FindFirstObjectByType<LevelControl>()) return;
    if (SceneRegistry::KindOf(SceneManager::ActiveSceneName()) == SceneKind::TestFixture && !checkTestScenePresses) return;
    if (std::optional<ScreenZone> zone = ZoneAt(screen)) {
        const Vector2 world(PointerView::ScreenToWorld(Vector3(screen)));
        char at[64];
        std::snprintf(at, sizeof at, "(%.2f, %.2f)", world.x, world.y);
        ADD_FAILURE() << "a press meant for " << meant.name << " at " << at << " lands on " << zone->name;
    }
}

LevelFixture::~LevelFixture() { ResetGameState(); }

void LevelFixture::Boot() {
    ASSERT_TRUE(rt.LoadScene(kBootSceneName));
    // The long-lived objects without the game's own start: the level under
    // test is entered by the test, not by the boot's preload and splash.
    if (GameManager::Instance) GameManager::Instance->bootOnStart = false;
}

void LevelFixture::LoadLevel(std::string_view scene) {
    ASSERT_TRUE(rt.LoadScene(scene)) << "no scene named " << scene;
    rt.StepFrame();  // the level's first frame
}

LevelControl* LevelFixture::level() const {
    if (LevelControl* lc = LevelControl::Instance.get()) return lc;
    return FindFirstObjectByType<LevelControl>(true);
}
bool LevelFixture::IsGamePlay() const { return GameControl::IsGamePlay(); }
bool LevelFixture::PendingGame() const { return LevelManager::Instance && LevelManager::Instance->PendingGame; }

// ---- play-through ----

GameObject* LevelFixture::Named(std::string_view object) const {
    GameObject* go = rt.Find(object);
    EXPECT_NE(go, nullptr) << "no object named " << object;
    return go;
}

void LevelFixture::Tap(std::string_view object) {
    if (GameObject* go = Named(object)) input.TapObject(*go);
    PlayInput();
}

void LevelFixture::DragOnto(std::string_view object, std::string_view target, int frames) {
    GameObject* go = Named(object);
    GameObject* to = Named(target);
    if (!go || !to) return;
    const Vector3 p = to->transform()->position();
    input.DragObject(*go, {p.x, p.y}, frames);
    PlayInput();
}

void LevelFixture::DragAlong(std::string_view object, const std::vector<Vector2>& path, int framesPerLeg) {
    GameObject* go = Named(object);
    if (!go) return;
    std::vector<Vector2> points{InputScript::PointOn(*go)};
    CheckPress(InputScript::ToScreen(points.front()), *go);
    points.insert(points.end(), path.begin(), path.end());
    input.DragPath(points, framesPerLeg);
    PlayInput();
}

void LevelFixture::Hold(std::string_view object, float seconds) {
    GameObject* go = Named(object);
    if (!go) return;
    const Vector2 at = InputScript::PointOn(*go);
    CheckPress(InputScript::ToScreen(at), *go);
    input.Hold(at, static_cast<int>(seconds / kFrameDt + 0.5f));
    PlayInput();
}

::testing::AssertionResult LevelFixture::PlayUntilWon(float seconds) {
    if (!level()) return ::testing::AssertionFailure() << "no level is loaded";
    const int frames = static_cast<int>(seconds / kFrameDt + 0.5f);
    if (rt.StepUntil([this] { return level() && level()->IsWon(); }, frames)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the level was not won within " << seconds << " s: " << OpenItems();
}

std::string LevelFixture::OpenItems() const {
    std::vector<std::string> open;
    LevelControl* lc = level();
    if (!lc) return "no level is loaded";
    std::string tasks;
    for (const auto& task : lc->itemGames)
        if (ItemGame* t = task.get()) tasks += (tasks.empty() ? "" : ", ") + t->name();
    if (!tasks.empty()) open.push_back("tasks not done: " + tasks);
    if (DialogManager::Instance)
        for (const auto& d : DialogManager::Instance->dialogOnActive)
            if (d && d->gameObject()->activeInHierarchy()) {
                open.push_back("popup " + d->name() + " holds the level");
                break;
            }
    if (!IsGamePlay()) open.push_back("the game is not in play");
    if (PendingGame()) open.push_back("the game is pending");
    std::string out;
    for (const std::string& s : open) out += (out.empty() ? "" : "; ") + s;
    return out.empty() ? "nothing open, yet not won" : out;
}

// ---- analytics records ----

std::vector<std::string> LevelFixture::Values(const svc::AnalyticsRecord& record, std::string_view parameter) {
    std::vector<std::string> out;
    for (const auto& p : record.parameters) {
        if (p.name != parameter) continue;
        if (p.IsText())
            out.push_back(std::get<std::string>(p.value));
        else if (p.IsInteger())
            out.push_back(std::to_string(std::get<int64_t>(p.value)));
        else
            out.push_back(std::to_string(std::get<double>(p.value)));
    }
    return out;
}

std::optional<std::string> LevelFixture::Value(const svc::AnalyticsRecord& record, std::string_view parameter) {
    auto all = Values(record, parameter);
    if (all.empty()) return std::nullopt;
    return all.front();
}

int LevelFixture::IndexOf(std::string_view event, std::string_view parameter, std::string_view value) {
    const auto& records = svc::Analytics::Records();
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].kind == svc::AnalyticsRecord::Kind::Event && records[i].name == event &&
            Value(records[i], parameter) == std::string(value))
            return static_cast<int>(i);
    return -1;
}

}  // namespace eng::test
