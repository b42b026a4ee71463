#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/TestRuntime.h"

using coretest::Journal;
using coretest::Recorder;
using eng::GameObject;
using eng::Scene;
using Lines = std::vector<std::string>;

namespace {

class Lifecycle : public eng::test::RuntimeTest {
protected:
    Journal j;
};

TEST_F(Lifecycle, SceneBuiltInCodeSeesEveryCallInOrder) {
    rt.BuildScene([&](Scene&) {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Recorder>(j);
        GameObject* b = GameObject::Create("B", a->transform());
        b->AddComponent<Recorder>(j);
        j.Add("built");  // nothing runs while the builder runs
    });
    // Every active object is created before any first frame.
    EXPECT_EQ(j.lines, (Lines{"built", "A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
    j.Clear();

    rt.StepFrame();
    EXPECT_EQ(j.lines, (Lines{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
    j.Clear();

    eng::Destroy(rt.Find("A"));
    EXPECT_TRUE(j.lines.empty()) << "destruction waits for the end of the frame";
    rt.StepFrame();
    // Second frame: 2/60 s have passed, so one fixed step is due.
    EXPECT_EQ(j.lines, (Lines{"A:FixedUpdate", "B:FixedUpdate", "A:Update", "B:Update", "A:LateUpdate",
                              "B:LateUpdate", "A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy"}));
    EXPECT_EQ(rt.Find("A"), nullptr);
}

}  // namespace
