// Published single instances: the boot services (first wins, survive scene
// loads) and the on-demand scene managers.
#include <gtest/gtest.h>

#include "game/core/RingSingleton.h"
#include "game/core/Singleton.h"
#include "support/TestRuntime.h"

namespace {

// Checks two ways of publishing a single instance. A Singleton is published as soon as its
// component is added, runs InitAwake once and survives scene loads, while a RingSingleton is
// looked up when Instance() is called and goes with its scene unless it is marked to stay. In
// both, a second object removes itself and the first remains. The tests add objects directly or
// through two registered scenes, and step a frame before expecting a duplicate to be gone.
struct BootService : Singleton<BootService> {
    // Static, so it outlives each test and has to be zeroed in SetUp.
    static inline int initCount = 0;
    void InitAwake() override { ++initCount; }
};

struct SceneManagerStub : RingSingleton<SceneManagerStub> {};
struct KeptManager : RingSingleton<KeptManager> {
    // Set in the constructor, so the choice is in place before the engine can call into the
    // component.
    KeptManager() { _changDestroy = ChangeDestroy::DontDestroy; }
};

class SingletonTest : public eng::test::RuntimeTest {
protected:
    void SetUp() override {
        BootService::initCount = 0;
        eng::SceneManager::Register("SingletonBoot", [](eng::Scene&) {
            eng::GameObject::Create("Service")->AddComponent<BootService>();
        });
        eng::SceneManager::Register("SingletonLevel", [](eng::Scene&) { eng::GameObject::Create("Level"); });
    }
    // Scene registrations are global and would otherwise still be there for later tests.
    void TearDown() override {
        eng::SceneManager::Unregister("SingletonBoot");
        eng::SceneManager::Unregister("SingletonLevel");
    }
};

TEST_F(SingletonTest, SecondObjectOfTheTypeDestroysItselfAndTheFirstStays) {
    BootService* first = nullptr;
    BootService* second = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        first = eng::GameObject::Create("One")->AddComponent<BootService>();
        second = eng::GameObject::Create("Two")->AddComponent<BootService>();
    });
    // Taken before the frame step, while the duplicate still exists; afterwards only the handle
    // can tell that it is gone.
    eng::Ref<BootService> secondRef(second);
    EXPECT_EQ(BootService::Instance.get(), first);
    rt.StepFrame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(BootService::Instance.get(), first);
    // A count of 1 shows that the duplicate never ran InitAwake.
    EXPECT_EQ(BootService::initCount, 1);
}

TEST_F(SingletonTest, ServiceSurvivesSceneLoadsAndLoadingTheBootAgainDoesNotDoubleIt) {
    ASSERT_TRUE(rt.LoadScene("SingletonBoot"));
    BootService* first = BootService::Instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(rt.LoadScene("SingletonLevel"));
    EXPECT_EQ(BootService::Instance.get(), first);
    // The boot scene creates a second service next to the surviving one. After the frame step one
    // object is left, and InitAwake has still run only once.
    ASSERT_TRUE(rt.LoadScene("SingletonBoot"));
    rt.StepFrame();
    EXPECT_EQ(BootService::Instance.get(), first);
    EXPECT_EQ(eng::FindObjectsByType<BootService>().size(), 1u);
    EXPECT_EQ(BootService::initCount, 1);
}

TEST_F(SingletonTest, InstanceIsNoneOnceTheServiceIsDestroyed) {
    rt.BuildScene([](eng::Scene&) { eng::GameObject::Create("One")->AddComponent<BootService>(); });
    eng::Destroy(BootService::Instance->gameObject());
    rt.StepFrame();
    EXPECT_FALSE(BootService::Instance);
    // With the slot empty again, the next object takes it as a first one would.
    auto* next = eng::GameObject::Create("Next")->AddComponent<BootService>();
    EXPECT_EQ(BootService::Instance.get(), next);
}

TEST_F(SingletonTest, RingInstanceWithoutAnObjectLogsOnEveryAccessAndGivesNone) {
    rt.BuildScene([](eng::Scene&) { eng::GameObject::Create("Empty"); });
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
    // The repeated call matters: a failed lookup is neither remembered nor logged just once, so
    // two accesses give two lines.
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
    size_t lines = 0;
    for (const auto& line : rt.LogLines())
        if (line.level == eng::LogLevel::Error && line.text.find("An instance of ") == 0 &&
            line.text.find("SceneManagerStub") != std::string::npos &&
            line.text.find(" is needed in the scene, but there is none.") != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 2u);
}

TEST_F(SingletonTest, RingInstanceIsFoundOnDemandAndSearchedAgainAfterItIsGone) {
    rt.BuildScene([](eng::Scene&) { eng::GameObject::Create("Manager")->AddComponent<SceneManagerStub>(); });
    SceneManagerStub* found = SceneManagerStub::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name(), "Manager");

    ASSERT_TRUE(rt.LoadScene("SingletonLevel"));  // destroys the manager with its scene
    // The instance found earlier died with its scene, so it must not be handed out again. This
    // failed lookup must not block the next one either, which finds the later object.
    EXPECT_EQ(SceneManagerStub::Instance(), nullptr);
    auto* next = eng::GameObject::Create("Later")->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::Instance(), next);
}

TEST_F(SingletonTest, SecondRingObjectDestroysItselfAndDontDestroyKeepsItAcrossLoads) {
    KeptManager* first = nullptr;
    KeptManager* second = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        first = eng::GameObject::Create("A")->AddComponent<KeptManager>();
        second = eng::GameObject::Create("B")->AddComponent<KeptManager>();
    });
    eng::Ref<KeptManager> secondRef(second);
    rt.StepFrame();
    EXPECT_FALSE(secondRef);
    // Without the DontDestroy setting the first manager would go with its scene here, as the plain
    // stub does in the test above.
    ASSERT_TRUE(rt.LoadScene("SingletonLevel"));
    EXPECT_EQ(KeptManager::Instance(), first);
}

}  // namespace
