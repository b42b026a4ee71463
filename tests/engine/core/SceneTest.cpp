/*
 * Runs scene loads through a test runtime and checks when each one takes effect and which
 * lifecycle calls it causes, in what order. The fixture registers Alpha and Beta, whose builders
 * each place one Recorder that writes to the shared journal. A test asks for a load, steps frames
 * by hand, then compares the journal, the active scene name and object look-ups. Requests take
 * effect at a frame start, so the number of steps between asking and checking is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/TestRuntime.h"

using coretest::Journal;
using coretest::Recorder;
using eng::GameObject;
using eng::Scene;
using eng::SceneManager;
using Lines = std::vector<std::string>;

namespace {

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The exact call lists below have no room for fixed-step lines, so the step is far longer
        // than the few frames a test runs.
        eng::Time::SetFixedDeltaTime(100.0f);
        SceneManager::Register("Alpha", [this](Scene&) {
            GameObject::Create("AlphaThing")->AddComponent<Recorder>(j);
        });
        SceneManager::Register("Beta", [this](Scene&) {
            GameObject::Create("BetaThing")->AddComponent<Recorder>(j);
        });
    }
    // The builders capture this fixture, so they must be gone before it is.
    void TearDown() override {
        SceneManager::Unregister("Alpha");
        SceneManager::Unregister("Beta");
    }
    // Declared before the runtime and so destroyed after it: recorders torn down with the runtime
    // still have a journal to write to.
    Journal j;
    eng::test::TestRuntime rt;
};

TEST_F(Scenes, LoadReplacesTheActiveSceneAtTheNextFrameStart) {
    ASSERT_TRUE(rt.LoadScene("Alpha"));
    EXPECT_EQ(rt.ActiveSceneName(), "Alpha");
    rt.StepFrame();
    // Drops the lines of Alpha's own first frame, so that the list below begins with its
    // unloading.
    j.Clear();

    EXPECT_TRUE(SceneManager::LoadScene("Beta"));
    EXPECT_EQ(rt.ActiveSceneName(), "Alpha") << "nothing happens inside the call";
    EXPECT_TRUE(j.lines.empty());
    rt.StepFrame();
    EXPECT_EQ(rt.ActiveSceneName(), "Beta");
    // The old scene is torn down completely before the new one wakes, and the new one gets Start
    // and its updates in that same frame.
    EXPECT_EQ(j.lines, (Lines{"AlphaThing:OnDisable", "AlphaThing:OnDestroy", "BetaThing:Awake", "BetaThing:OnEnable",
                              "BetaThing:Start", "BetaThing:Update", "BetaThing:LateUpdate"}));
    EXPECT_EQ(rt.Find("AlphaThing"), nullptr);
}

// A bad name is refused at the call: false or a null operation comes back, and the name is logged.
TEST_F(Scenes, UnknownNamesGiveNoOperation) {
    EXPECT_FALSE(SceneManager::LoadScene("Gamma"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Gamma"), nullptr);
    EXPECT_FALSE(rt.LoadScene("Gamma"));
    EXPECT_TRUE(rt.LogContains("Gamma"));
    EXPECT_TRUE(SceneManager::IsRegistered("Alpha"));
    EXPECT_FALSE(SceneManager::IsRegistered("Gamma"));
    const auto names = SceneManager::RegisteredSceneNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "Beta"), names.end());
}

TEST_F(Scenes, AsyncLoadIsHeldAtNinetyPercentUntilAllowed) {
    rt.LoadScene("Alpha");
    eng::AsyncOperationPtr op = SceneManager::LoadSceneAsync("Beta");
    ASSERT_TRUE(op);
    // Must be set before the next step, or the load would be free to activate.
    op->allowSceneActivation = false;
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);

    rt.StepFrames(5);
    // Five frames are more than the load needs, so what holds it at 0.9 is the flag. The old scene
    // stays whole meanwhile.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(completed);
    EXPECT_EQ(rt.ActiveSceneName(), "Alpha");
    EXPECT_NE(rt.Find("AlphaThing"), nullptr);

    // A load asked for later queues behind the held one.
    ASSERT_TRUE(SceneManager::LoadScene("Alpha"));
    // Alpha would be the active name either way; that the operation is still not done shows the
    // later load did not overtake it.
    rt.StepFrame();
    EXPECT_EQ(rt.ActiveSceneName(), "Alpha");
    EXPECT_FALSE(op->isDone());

    op->allowSceneActivation = true;
    rt.StepFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(completed);
    // Beta activated, then the queued Alpha load ran in the same frame start.
    EXPECT_EQ(rt.ActiveSceneName(), "Alpha");
    // The final name is Alpha again, so this single Awake line is the proof that Beta really was
    // activated in between.
    EXPECT_EQ(j.With("BetaThing:Awake").size(), 1u);
}

// Polls a held load from a coroutine, then releases and awaits it, noting each stage in seen.
class Loader : public eng::Component {
public:
    std::vector<std::string> seen;
    void Start() override { StartCoroutine(Load()); }
    eng::Routine Load() {
        eng::AsyncOperationPtr op = SceneManager::LoadSceneAsync("Beta");
        op->allowSceneActivation = false;
        // Progress is 0 right after asking and 0.9 one frame later, so the loop body runs once.
        while (op->progress() < 0.9f) {
            seen.push_back("loading");
            co_await eng::NextFrame();
        }
        seen.push_back("ready");
        // Has to come before the await: a held operation does not complete, and the coroutine
        // would wait on it forever.
        op->allowSceneActivation = true;
        co_await op;
        seen.push_back("loaded " + SceneManager::ActiveSceneName());
    }
};

TEST_F(Scenes, AKeptLoaderAwaitsItsLoad) {
    GameObject* keeper = GameObject::Create("Keeper");
    Loader* loader = keeper->AddComponent<Loader>();
    // Without this the load would destroy the keeper, and its coroutine could not reach the last
    // line.
    eng::DontDestroyOnLoad(keeper);
    // Frame 1: asks; frame 2: 0.9 reached, allowed; frame 3: activated.
    rt.StepFrames(2);
    EXPECT_EQ(rt.ActiveSceneName(), "");
    EXPECT_EQ(loader->seen, (Lines{"loading", "ready"}));
    rt.StepFrame();
    EXPECT_EQ(rt.ActiveSceneName(), "Beta");
    EXPECT_EQ(loader->seen, (Lines{"loading", "ready", "loaded Beta"})) << "the kept loader survives and resumes";
}

TEST_F(Scenes, KeptObjectsSurviveLoadsWithTheirChildren) {
    rt.BuildScene([&](Scene&) {
        GameObject* k = GameObject::Create("Manager");
        k->AddComponent<Recorder>(j);
        GameObject::Create("ManagerChild", k->transform())->AddComponent<Recorder>(j);
        eng::DontDestroyOnLoad(k);
        GameObject* child = GameObject::Create("NotARoot", k->transform());
        eng::DontDestroyOnLoad(child);  // only roots: a warning, still kept with its root
        GameObject::Create("Plain")->AddComponent<Recorder>(j);
    });
    // A Ref turns false once its object is destroyed, so it can be tested after the loads where a
    // raw pointer could not.
    eng::Ref<GameObject> manager = rt.Find("Manager");
    EXPECT_TRUE(rt.LogContains("only works for root objects"));
    // One full frame gives Plain its Start, Update and LateUpdate before the next load destroys
    // it.
    rt.StepFrame();
    rt.LoadScene("Alpha");
    rt.StepFrame();
    rt.LoadScene("Beta");
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->scene()->name(), "DontDestroyOnLoad");
    EXPECT_NE(rt.Find("Manager/ManagerChild"), nullptr);
    EXPECT_EQ(rt.Find("Plain"), nullptr);
    // The text ":OnD" matches both OnDisable and OnDestroy, neither of which a kept object may
    // have received.
    for (const auto& line : j.With("Manager")) EXPECT_EQ(line.find(":OnD"), std::string::npos) << line;
    EXPECT_EQ(j.With("Plain"), (Lines{"Plain:Awake", "Plain:OnEnable", "Plain:Start", "Plain:Update",
                                      "Plain:LateUpdate", "Plain:OnDisable", "Plain:OnDestroy"}));
    // Search across loaded scenes: the active one and the kept objects.
    EXPECT_EQ(GameObject::Find("ManagerChild"), rt.Find("ManagerChild"));
    EXPECT_NE(eng::FindFirstObjectByType<Recorder>(), nullptr);
    EXPECT_EQ(eng::FindObjectsByType<Recorder>().size(), 3u);  // BetaThing, Manager, ManagerChild
}

TEST_F(Scenes, SceneLoadedIsRaisedAfterAwakeBeforeStart) {
    Lines order;
    // The handler copies the journal as it stands when the event is raised; Start is missing from
    // the copy because it has not run yet.
    SceneManager::sceneLoaded().Subscribe([&](Scene& s) {
        order.push_back("loaded:" + s.name());
        order.insert(order.end(), j.lines.begin(), j.lines.end());
    });
    SceneManager::LoadScene("Alpha");
    rt.StepFrame();
    EXPECT_EQ(order, (Lines{"loaded:Alpha", "AlphaThing:Awake", "AlphaThing:OnEnable"}));
}

TEST_F(Scenes, FindSkipsInactiveObjectsAndFollowsPaths) {
    rt.BuildScene([](Scene&) {
        GameObject* canvas = GameObject::Create("Canvas");
        GameObject* popup = GameObject::Create("Popup", canvas->transform());
        GameObject::Create("Close", popup->transform())->tag = "Button";
        GameObject* hidden = GameObject::Create("Hidden");
        hidden->SetActive(false);
        GameObject::Create("Inside", hidden->transform())->tag = "Button";
    });
    // A bare name matches at any depth, while a name with slashes is followed from a root.
    EXPECT_NE(GameObject::Find("Close"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/Popup/Close"), nullptr);
    EXPECT_NE(GameObject::Find("/Canvas/Popup"), nullptr);
    EXPECT_EQ(GameObject::Find("Popup/Close"), nullptr) << "a path starts at a root";
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Inside"), nullptr);
    EXPECT_NE(rt.Find("Inside"), nullptr) << "the harness finds inactive objects too";
    EXPECT_NE(rt.Find("Hidden/Inside"), nullptr);
    // Two objects carry the tag, but Inside sits under an inactive parent, so one is counted.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Button").size(), 1u);
    EXPECT_EQ(GameObject::FindWithTag("Button")->name, "Close");
    EXPECT_TRUE(GameObject::Find("Close")->CompareTag("Button"));
}

TEST_F(Scenes, ALoadAskedForNowInsideAFrameWaitsForTheNextFrameStart) {
    struct Asker : eng::Component {
        eng::Runtime* r = nullptr;
        void Update() override {
            // Both calls are made in the middle of the first frame. Alpha stays active through it,
            // and afterwards Beta is active, not Other.
            if (eng::Time::frameCount() == 1) r->LoadSceneNow("Beta");
            if (eng::Time::frameCount() == 1) r->BuildScene("Other", [](Scene&) {});
        }
    };
    rt.LoadScene("Alpha");
    GameObject* keeper = GameObject::Create("Asker");
    keeper->AddComponent<Asker>()->r = &rt.runtime();
    eng::DontDestroyOnLoad(keeper);
    rt.StepFrame();
    EXPECT_EQ(rt.ActiveSceneName(), "Alpha");
    EXPECT_TRUE(rt.LogContains("inside a frame"));
    rt.StepFrame();
    EXPECT_EQ(rt.ActiveSceneName(), "Beta");
}

TEST_F(Scenes, ObjectsCreatedAtRunTimeGoToTheActiveScene) {
    rt.LoadScene("Alpha");
    GameObject* go = GameObject::Create("Late");
    EXPECT_EQ(go->scene()->name(), "Alpha");
    // The two roots are AlphaThing and Late. Kid is created under a parent and takes the parent's
    // scene.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 2);
    GameObject* child = GameObject::Create("Kid", go->transform());
    EXPECT_EQ(child->scene(), go->scene());
}

}  // namespace
