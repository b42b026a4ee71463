/*
 * Provides the running game that a level test plays on and resets the game-wide state around it. A
 * fixture owns a fresh runtime and input script or, while a Lend lives, takes the lent pair from
 * one static slot; the OwnedRig base decides this before Player binds its references. An owning
 * fixture then resets the statics, opens the in-memory store, registers the scenes and installs
 * the press and drop checks. Those checks turn a screen point into a HUD or banner zone and fail
 * the test on a hit.
 */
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

// The constructor runs this before it turns the two Firebase flags on; run afterwards, it would
// switch them off again.
void LevelFixture::ResetGameState() {
    Veltra::VeltraAnalyticTracker::FirebaseReady = false;
    Veltra::VeltraFirebase::analytic.DependencyStatusAvailable = false;
    PhaseHandler::CheckTouchDisable.Clear();
    PhaseHandler::SetCurrentTouch.Clear();
    svc::Analytics::Reset();
    // The sounds one test played are not the next test's.
    if (eng::NullAudioBackend* audio = eng::NullAudioBackend::Installed()) audio->Clear();
}

namespace {
// Both pointers are set together and cleared together; a null rt means nothing is lent.
struct Borrowed {
    TestRuntime* rt = nullptr;
    InputScript* input = nullptr;
};
Borrowed& Lent() {
    static Borrowed lent;
    return lent;
}
}  // namespace

LevelFixture::Lend::Lend(TestRuntime& rt, InputScript& input) { Lent() = {&rt, &input}; }
// One slot and not a stack: the end of a Lend empties it and does not bring back an earlier one.
LevelFixture::Lend::~Lend() { Lent() = {}; }

// When nothing is lent, ownedRuntime_ gets filled; the fixture's constructor reads a null
// ownedRuntime_ as the sign of a borrowed rig.
detail::OwnedRig::OwnedRig() : rig_(Lent().rt), rigInput_(Lent().input) {
    if (rig_) return;
    ownedRuntime_ = std::make_unique<TestRuntime>();
    ownedInput_ = std::make_unique<InputScript>();
    rig_ = ownedRuntime_.get();
    rigInput_ = ownedInput_.get();
}

LevelFixture::LevelFixture() : Player(*rig_, *rigInput_), borrowed_(ownedRuntime_ == nullptr) {
    // A borrowed rig belongs to a game in progress, so its records, store and checks must stay as
    // they are.
    if (borrowed_) return;
    ResetGameState();
    eng::PlayerPrefs::OpenInMemory();
    svc::Analytics::SetFileLogging(false);
    Veltra::VeltraAnalyticTracker::FirebaseReady = true;
    Veltra::VeltraFirebase::analytic.DependencyStatusAvailable = true;
    RegisterAllScenes();
    RegisterTestScenes();
    // The callbacks hold this, so they go only on a script that this fixture owns; on a lent one
    // they could outlive the fixture.
    input.SetPressCheck([this](Vector2 screen, const GameObject& meant) { CheckPress(screen, meant); });
    input.SetDropCheck([this](Vector2 screen, const std::string& carried) { CheckDrop(screen, carried); });
}


std::optional<LevelFixture::InputZone> LevelFixture::ZoneOfInput(Vector2 screen) const {
    // Only while a game level plays under the HUD: a test of the HUD itself,
    // of a bare scene or of a test scene of the toolkit presses where it
    // likes.
    if (!LevelControl::Instance && !FindFirstObjectByType<LevelControl>()) return std::nullopt;
    if (SceneRegistry::KindOf(SceneManager::ActiveSceneName()) == SceneKind::TestFixture && !checkTestScenePresses)
        return std::nullopt;
    std::optional<ScreenZone> zone = ZoneAt(screen);
    if (!zone) return std::nullopt;
    const Vector2 world(PointerView::ScreenToWorld(Vector3(screen)));
    char at[64];
    std::snprintf(at, sizeof at, "(%.2f, %.2f)", world.x, world.y);
    return InputZone{at, zone->name};
}

// ADD_FAILURE records the failure and carries on, so the press is still played after it.
void LevelFixture::CheckPress(Vector2 screen, const GameObject& meant) const {
    if (std::optional<InputZone> where = ZoneOfInput(screen))
        ADD_FAILURE() << "a press meant for " << meant.name << " at " << where->at << " lands on " << where->zone;
}

void LevelFixture::CheckDrop(Vector2 screen, const std::string& carried) const {
    if (std::optional<InputZone> where = ZoneOfInput(screen))
        ADD_FAILURE() << "a drag of " << carried << " ends at " << where->at << " on " << where->zone;
}

// This body runs before the OwnedRig base is destroyed, so an owned runtime still exists during
// the reset.
LevelFixture::~LevelFixture() {
    if (!borrowed_) ResetGameState();
}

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

// ---- analytics records ----

std::vector<std::string> LevelFixture::Values(const svc::AnalyticsRecord& record, std::string_view parameter) {
    std::vector<std::string> out;
    for (const auto& p : record.parameters) {
        if (p.name != parameter) continue;
        // Text is kept as it is, while a double goes through std::to_string with six decimals: 1.5
        // becomes "1.500000".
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

// Compares text, so a whole number 3 matches "3". Only the first value of a repeated parameter
// counts, and the index runs over records of every kind.
int LevelFixture::IndexOf(std::string_view event, std::string_view parameter, std::string_view value) {
    const auto& records = svc::Analytics::Records();
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].kind == svc::AnalyticsRecord::Kind::Event && records[i].name == event &&
            Value(records[i], parameter) == std::string(value))
            return static_cast<int>(i);
    return -1;
}

}  // namespace eng::test
