// The run both ad network stand-ins keep: later answers dropped by a clear,
// the start report, the fill count per format and the one full-screen show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/ads/NetworkRun.h"
#include "support/TestRuntime.h"

namespace {

class NetworkRunTest : public ::testing::Test {
protected:
    void SetUp() override { rt = std::make_unique<eng::test::TestRuntime>(); }
    void TearDown() override { rt.reset(); }

    // Declared before the runtime, so they outlive what it still has queued.
    svc::adstandin::LaterAnswers answers;
    svc::adstandin::NetworkRun run;
    std::unique_ptr<eng::test::TestRuntime> rt;
};

TEST_F(NetworkRunTest, LaterAnswersComeWhenDueAndNoneQueuedBeforeADrop) {
    std::vector<std::string> seen;
    answers.Later(1, [&] { seen.push_back("after a second"); });
    answers.Later(0, [&] { seen.push_back("at the next drain"); });
    EXPECT_TRUE(seen.empty());
    rt->StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"at the next drain"}));
    answers.DropPending();
    answers.Later(0.5, [&] { seen.push_back("queued after the drop"); });
    rt->StepSeconds(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"at the next drain", "queued after the drop"}));
}

TEST_F(NetworkRunTest, TheStartIsReportedOncePerRunAndNotAfterAClear) {
    int starts = 0;
    run.Start([&] { ++starts; }, true, 1);
    rt->StepSeconds(0.5f);
    EXPECT_EQ(starts, 0);
    rt->StepSeconds(1);
    EXPECT_EQ(starts, 1);
    run.ReportStart();
    EXPECT_EQ(starts, 1);

    // A network that does not start by itself waits for the report.
    run.Clear();
    run.Start([&] { ++starts; }, false, 1);
    rt->StepSeconds(2);
    EXPECT_EQ(starts, 1);
    run.ReportStart();
    EXPECT_EQ(starts, 2);

    // Cleared before its report: the report and its callback are gone.
    run.Clear();
    run.Start([&] { ++starts; }, true, 1);
    run.Clear();
    rt->StepSeconds(2);
    run.ReportStart();
    EXPECT_EQ(starts, 2);
}

TEST_F(NetworkRunTest, EachFormatCountsItsOwnLoadsUntilAClear) {
    std::vector<bool> halves;
    for (int i = 0; i < 4; ++i) {
        halves.push_back(run.NextLoadFills(0, 0.5));
        EXPECT_FALSE(run.NextLoadFills(1, 0));
    }
    EXPECT_EQ(halves, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(run.NextLoadFills(0, 0.5));
    run.Clear();
    EXPECT_FALSE(run.NextLoadFills(0, 0.5));
    EXPECT_TRUE(run.NextLoadFills(0, 0.5));
}

TEST_F(NetworkRunTest, AShowOpensThenClosesOnceByItsCloseOrByItselfAndAClearTakesItAway) {
    std::vector<std::string> seen;
    auto opening = [&seen](std::string name) { return [&seen, name] { seen.push_back(name + " opened"); }; };
    auto closing = [&seen](std::string name) {
        return [&seen, name](bool granted) { seen.push_back(name + (granted ? " granted" : " not granted")); };
    };
    run.BeginShow(eng::GameObject::Create("FirstPanel"), 2, opening("first"), closing("first"));
    EXPECT_TRUE(run.Showing());
    run.CloseShow(false);
    EXPECT_TRUE(run.Showing());  // closes at the next drain, not inside the call
    EXPECT_TRUE(seen.empty());
    rt->StepFrames(2);
    EXPECT_FALSE(run.Showing());
    EXPECT_FALSE(rt->Find("FirstPanel"));
    EXPECT_EQ(seen, (std::vector<std::string>{"first opened", "first not granted"}));

    // The first show's own close time passes during the second: it must not
    // close the second, which closes by itself, granting.
    seen.clear();
    run.BeginShow(nullptr, 5, opening("second"), closing("second"));
    rt->StepSeconds(2.5f);
    EXPECT_TRUE(run.Showing());
    rt->StepSeconds(3);
    EXPECT_FALSE(run.Showing());
    run.CloseShow(true);  // nothing on screen: nothing to close
    rt->StepFrames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"second opened", "second granted"}));

    // A show of no seconds still opens before it closes.
    seen.clear();
    run.BeginShow(nullptr, 0, opening("brief"), closing("brief"));
    rt->StepFrames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"brief opened", "brief granted"}));

    seen.clear();
    run.BeginShow(eng::GameObject::Create("ThirdPanel"), 1, opening("third"), closing("third"));
    const int before = run.NextNumber();
    run.Clear();
    EXPECT_FALSE(run.Showing());
    EXPECT_GT(run.NextNumber(), before);  // an old token never matches a new one
    rt->StepSeconds(2);
    EXPECT_FALSE(rt->Find("ThirdPanel"));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
