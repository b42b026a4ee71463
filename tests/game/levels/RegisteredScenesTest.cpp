// Every registered level scene, from the registry: each builds on top of the
// boot scene and plays ten frames without a console error, so a new level is
// checked the moment its folder exists. And the registry refuses a second
// scene of one name.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"
#include "support/ConsoleCapture.h"
#include "support/LevelFixture.h"
#include "support/TestScenes.h"

namespace {

std::vector<std::string> RegisteredLevels() {
    RegisterAllScenes();
    eng::test::RegisterTestScenes();
    return SceneRegistry::LevelNames();
}

class EveryLevel : public eng::test::LevelFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryLevel, BuildsAndPlaysTenFramesWithoutAConsoleError) {
    Boot();
    ASSERT_TRUE(rt.LoadScene(GetParam()));
    rt.StepFrames(10);
    EXPECT_EQ(rt.ActiveSceneName(), GetParam());
    std::string errors;
    for (const auto& line : rt.LogLines())
        if (line.level == eng::LogLevel::Error) errors += "\n  " + line.text;
    EXPECT_TRUE(errors.empty()) << GetParam() << " wrote errors:" << errors;
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryLevel, ::testing::ValuesIn(RegisteredLevels()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(SceneRegistry, ListsScenesByKindAndRefusesASecondSceneOfOneName) {
    RegisteredLevels();
    EXPECT_EQ(SceneRegistry::KindOf("Boot"), SceneKind::Boot);
    EXPECT_EQ(SceneRegistry::KindOf(eng::test::kTestLevel), SceneKind::TestFixture);
    const auto fixtures = SceneRegistry::Names(SceneKind::TestFixture);
    EXPECT_NE(std::find(fixtures.begin(), fixtures.end(), eng::test::kTestLevel), fixtures.end());
    const auto levels = SceneRegistry::LevelNames();
    EXPECT_EQ(std::find(levels.begin(), levels.end(), "Boot"), levels.end()) << "the boot scene is not a level";

    eng::test::ConsoleCapture console;
    bool replacementBuilt = false;
    EXPECT_FALSE(SceneRegistry::Register(eng::test::kTestLevel, SceneKind::Numbered,
                                         [&](eng::Scene&) { replacementBuilt = true; }));
    EXPECT_TRUE(eng::Log::Contains("Scene \"Level901\" is registered already (test fixture); the numbered scene "
                                   "of that name is not registered"));
    EXPECT_EQ(SceneRegistry::KindOf(eng::test::kTestLevel), SceneKind::TestFixture);

    // The first builder is the one that loads.
    eng::test::TestRuntime rt;
    ASSERT_TRUE(rt.LoadScene(eng::test::kTestLevel));
    EXPECT_FALSE(replacementBuilt);
    EXPECT_NE(rt.Find("Task1"), nullptr);
}

}  // namespace
