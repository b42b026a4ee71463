/*
 * Checks a dependency query whose answer comes by callback on a later frame. The status is looked
 * up in order: a value set by code, then a settings file in the data folder, then Available as the
 * default. A delay, also from code or file, postpones the answer. The settings are static, so they
 * are reset before and after each fixture test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/storage/File.h"
#include "services/analytics/DependencyCheck.h"
#include "support/TempDataFolder.h"
#include "support/TestRuntime.h"

using svc::DependencyCheck;
using svc::DependencyStatus;

namespace {

class DependencyCheckTest : public ::testing::Test {
protected:
    void SetUp() override { DependencyCheck::Reset(); }
    void TearDown() override { DependencyCheck::Reset(); }

    // Asks now; the answers land in `answers`.
    void Ask() {
        // The callback captures the fixture, so an answer must arrive while the test is still
        // running.
        DependencyCheck::CheckAndFixDependenciesAsync([this](DependencyStatus s) { answers.push_back(s); });
    }

    eng::test::TestRuntime rt;
    eng::test::TempDataFolder folder;
    std::vector<DependencyStatus> answers;
};

TEST_F(DependencyCheckTest, AnswersAvailableOnTheNextFrameNeverInsideTheCall) {
    Ask();
    EXPECT_TRUE(answers.empty());
    rt.StepFrame();
    EXPECT_EQ(answers, (std::vector{DependencyStatus::Available}));
    EXPECT_EQ(DependencyCheck::RequestCount(), 1);
}

TEST_F(DependencyCheckTest, TheCodeSettingDecidesTheAnswer) {
    DependencyCheck::SetStatus(DependencyStatus::UnavailableMissing);
    Ask();
    rt.StepFrame();
    // An empty value takes the code's choice back, and with no settings file the default applies
    // again.
    DependencyCheck::SetStatus(std::nullopt);
    Ask();
    rt.StepFrame();
    EXPECT_EQ(answers, (std::vector{DependencyStatus::UnavailableMissing, DependencyStatus::Available}));
}

TEST_F(DependencyCheckTest, TheSettingsFileDecidesWhenCodeSetsNothingAndCodeWinsOverIt) {
    ASSERT_TRUE(eng::File::WriteAllText(folder.PathOf(DependencyCheck::kSettingsFileName),
                                        R"({"dependencies": "unavailable", "answerDelay": 0.5})"));
    // The plain word "unavailable" in the file stands for UnavailableOther.
    EXPECT_EQ(DependencyCheck::Status(), DependencyStatus::UnavailableOther);
    EXPECT_DOUBLE_EQ(DependencyCheck::AnswerDelay(), 0.5);
    DependencyCheck::SetStatus(DependencyStatus::Available);
    EXPECT_EQ(DependencyCheck::Status(), DependencyStatus::Available);
}

TEST_F(DependencyCheckTest, AnUnreadableSettingsFileIsReportedAndLeavesTheDefaults) {
    // The file is valid JSON with a word that is not known, so the default is used and the word is
    // reported.
    ASSERT_TRUE(eng::File::WriteAllText(folder.PathOf(DependencyCheck::kSettingsFileName),
                                        R"({"dependencies": "sometimes"})"));
    EXPECT_EQ(DependencyCheck::Status(), DependencyStatus::Available);
    EXPECT_TRUE(rt.LogContains("unknown dependencies \"sometimes\""));
    // An array parses but is not an object. The new report shows that the file is read again after
    // it changes.
    ASSERT_TRUE(eng::File::WriteAllText(folder.PathOf(DependencyCheck::kSettingsFileName), "[1, 2]"));
    EXPECT_EQ(DependencyCheck::Status(), DependencyStatus::Available);
    EXPECT_TRUE(rt.LogContains("is not a settings object"));
}

TEST_F(DependencyCheckTest, ADelayedAnswerComesOnTheFirstFrameItIsDue) {
    DependencyCheck::SetAnswerDelay(0.5);
    Ask();
    rt.StepFrames(2, 0.2f);  // 0.4 s
    EXPECT_TRUE(answers.empty());
    rt.StepFrame(0.2f);  // 0.6 s: due at this frame's drain
    EXPECT_EQ(answers.size(), 1u);
    // Further frames must not repeat an answer already given.
    rt.StepFrames(3, 0.2f);
    EXPECT_EQ(answers.size(), 1u);
}

// Each status is turned into its word and back, so a status added to one direction alone would
// show up here once listed.
TEST(DependencyStatusText, EveryStatusReadsBackFromItsWord) {
    for (auto s : {DependencyStatus::Available, DependencyStatus::UnavailableDisabled,
                   DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableUpdating,
                   DependencyStatus::UnavailableOther})
        EXPECT_EQ(svc::DependencyStatusFromText(svc::ToString(s)), s);
    // The words are case-sensitive: the enumerator's spelling with a capital is not the word for
    // it.
    EXPECT_EQ(svc::DependencyStatusFromText("Available"), std::nullopt);
}

}  // namespace
