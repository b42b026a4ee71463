/*
 * Puts the global state a level test depends on into a known condition, loads the scenes and gives
 * tests short ways to tap, find objects and read analytics. The constructor prepares storage,
 * analytics and scene names; a test then calls Boot before LoadLevel, because the level uses the
 * services that the boot scene creates. The destructor clears the static callbacks and records,
 * which would otherwise outlive the test.
 */
#include "LevelFixture.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameControl.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/PhaseHandler.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraFirebase.h"

namespace level3 {

LevelFixture::LevelFixture() {
    eng::PlayerPrefs::OpenInMemory();
    svc::Analytics::Reset();
    svc::Analytics::SetFileLogging(false);
    // Both flags are set before a scene loads, since the level's start event is posted as early as
    // its first frame.
    Veltra::VeltraAnalyticTracker::FirebaseReady = true;
    Veltra::VeltraFirebase::analytic.DependencyStatusAvailable = true;
    RegisterScenes();
}

LevelFixture::~LevelFixture() {
    PhaseHandler::CheckTouchDisable.Clear();
    PhaseHandler::SetCurrentTouch.Clear();
    svc::Analytics::Reset();
}

// A failed ASSERT returns from this method only, so the calling test goes on.
void LevelFixture::Boot() { ASSERT_TRUE(rt.LoadScene(kBootScene)); }

void LevelFixture::LoadLevel() {
    ASSERT_TRUE(rt.LoadScene(kLevelScene));
    rt.StepFrame();  // the level's first frame
}

LevelControl* LevelFixture::level() const { return rt.Get<LevelControl>("LevelControl"); }
eng::GameObject* LevelFixture::task(int index) const { return rt.Find("Task" + std::to_string(index + 1)); }
ItemGame* LevelFixture::taskItem(int index) const { return task(index)->GetComponent<ItemGame>(); }

void LevelFixture::TapGround() {
    input.Tap({0, 6});
    PlayInput();
}

void LevelFixture::TapTask(int index) {
    input.TapObject(*task(index));
    PlayInput();
}

bool LevelFixture::IsGamePlay() const { return GameControl::IsGamePlay(); }
bool LevelFixture::PendingGame() const { return LevelManager::Instance && LevelManager::Instance->PendingGame; }

std::vector<std::string> LevelFixture::Values(const svc::AnalyticsRecord& record, std::string_view parameter) {
    // A name that occurs twice gives two entries, in the record's order. Doubles are printed with
    // six decimals, so 1.5 becomes "1.500000".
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

// Returns a position in the whole log, so two results can be compared for order. A record that
// lacks the parameter does not match, not even an empty value.
int LevelFixture::IndexOf(std::string_view event, std::string_view parameter, std::string_view value) {
    const auto& records = svc::Analytics::Records();
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].kind == svc::AnalyticsRecord::Kind::Event && records[i].name == event &&
            Value(records[i], parameter) == std::string(value))
            return static_cast<int>(i);
    return -1;
}

}  // namespace level3
