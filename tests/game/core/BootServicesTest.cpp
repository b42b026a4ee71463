// A boot scene holding every long-lived service of the game core: each one
// publishes itself, and all of them outlive the load of a level scene.
#include <gtest/gtest.h>

#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/core/PoolingManager.h"
#include "game/core/SoundManager.h"
#include "game/ui/BandManager.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/UIControl.h"
#include "support/TestRuntime.h"

namespace {

class BootServicesTest : public eng::test::RuntimeTest {
protected:
    void SetUp() override {
        eng::SceneManager::Register("BootServicesLevel", [](eng::Scene&) { eng::GameObject::Create("Level"); });
        // The singletons first, as separate roots, so each root after one
        // that moves itself to the kept scene must still wake.
        rt.BuildScene("Boot", [](eng::Scene&) {
            eng::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
            eng::GameObject::Create("PoolingManager")->AddComponent<PoolingManager>();
            auto* game = eng::GameObject::Create("GameManager");
            game->AddComponent<GameManager>();
            auto* canvas = eng::GameObject::Create("Canvas", game->transform());
            canvas->AddComponent<DialogManager>();
            eng::GameObject::Create("HUD", canvas->transform())->AddComponent<UIControl>();
            eng::GameObject::Create("LoadScene", canvas->transform())->AddComponent<Popup_LoadScene>();
            eng::GameObject::Create("Band", game->transform())->AddComponent<BandManager>();
        });
    }
    void TearDown() override { eng::SceneManager::Unregister("BootServicesLevel"); }

    static bool AllPublished() {
        return SoundManager::Instance && PoolingManager::Instance && GameManager::Instance &&
               DialogManager::Instance && UIControl::Instance && Popup_LoadScene::Instance && BandManager::Instance;
    }
};

TEST_F(BootServicesTest, EveryServicePublishesItselfAndSurvivesALevelLoad) {
    EXPECT_TRUE(AllPublished());
    ASSERT_TRUE(rt.LoadScene("BootServicesLevel"));
    rt.StepFrames(2);
    EXPECT_TRUE(AllPublished());
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "BootServicesLevel");
    EXPECT_FALSE(Popup_LoadScene::Instance->gameObject()->activeSelf());  // no transition under way
}

}  // namespace
