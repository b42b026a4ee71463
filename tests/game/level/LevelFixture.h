#pragma once
// A booted game with the suite's "Level3" loaded and started, analytics
// ready and recorded in memory, progress in an in-memory store.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Level3Scene.h"
#include "engine/core/Engine.h"
#include "game/core/LevelControl.h"
#include "services/analytics/Analytics.h"
#include "support/InputScript.h"
#include "support/TestRuntime.h"

namespace level3 {

class LevelFixture : public ::testing::Test {
protected:
    LevelFixture();
    ~LevelFixture() override;

    // Boots, then loads "Level3" and runs its first frame. `beforeLevel`
    // runs after the boot, before the level scene loads.
    void Boot();
    void LoadLevel();
    void StartLevel() {
        Boot();
        LoadLevel();
    }

    LevelControl* level() const;
    eng::GameObject* task(int index) const;  // 0-based
    ItemGame* taskItem(int index) const;

    // A tap on empty ground: starts the countdown.
    void TapGround();
    void TapTask(int index);
    void PlayInput() { rt.StepFrames(input.PendingFrames()); }

    bool IsGamePlay() const;
    bool PendingGame() const;

    // Every event of that name reaching the analytics service.
    static std::vector<svc::AnalyticsRecord> Events(std::string_view name) { return svc::Analytics::Events(name); }
    // Each value of the parameter, as text (numbers as decimal text), in order.
    static std::vector<std::string> Values(const svc::AnalyticsRecord& record, std::string_view parameter);
    static std::optional<std::string> Value(const svc::AnalyticsRecord& record, std::string_view parameter);
    // The place of the first event of that name with that parameter value
    // among all records; -1 when none.
    static int IndexOf(std::string_view event, std::string_view parameter, std::string_view value);

    eng::test::TestRuntime rt;
    eng::test::InputScript input;
};

}  // namespace level3
