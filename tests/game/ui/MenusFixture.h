#pragma once
// A booted game with the suite's own small levels and scripted rewarded
// ads, for the level road's screens: the transition, the HUD, the win and
// win-streak popups and the splash.
//
// Scenes (test-only, registered here and removed after each test): the
// numbered levels 941, 942 and 944 (943 is a gap on purpose), "SPCLV941"
// and "Decor941"; each holds a camera and a controller with one task
// "Task".
#include <memory>
#include <string>
#include <vector>

#include "support/LevelFixture.h"
#include "engine/core/Engine.h"
#include "game/core/DialogManager.h"
#include "game/core/ItemGame.h"
#include "game/core/LevelManager.h"
#include "game/kit/LevelKit.h"
#include "game/ui/LevelHold.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

namespace menus {

inline const std::vector<std::string> kScenes = {"Level941", "Level942", "Level944", "SPCLV941", "Decor941"};
inline constexpr int kLevelCount = 945;
inline constexpr float kFullTime = 60;

inline void BuildOneTaskLevel(eng::Scene&) {
    using namespace ::kit;
    LevelControl* level = LevelRoot({.TimePlay = kFullTime}, GameCamera());
    level->itemGames.emplace_back(Make("Task", level).Add<ItemGame>());
}

class Menus : public eng::test::LevelFixture {
protected:
    struct AdRequest {
        std::shared_ptr<Veltra::VeltraLogVideoRewarded> log;
        LevelHold::Answer answer;
    };

    Menus() {
        for (const std::string& name : kScenes) eng::SceneManager::Register(name, BuildOneTaskLevel);
    }
    ~Menus() override {
        for (const std::string& name : kScenes) eng::SceneManager::Unregister(name);
    }

    // Boots, loads the scene, runs its first frame; rewarded ads are
    // answered by the test (ads[i].answer(earned)).
    void Play(const std::string& scene) {
        Boot();
        LevelManager::Instance->CountMaxLevel = kLevelCount;
        LevelManager::Instance->CountMaxLevelSPC = kLevelCount;
        LevelManager::Instance->CountMaxLevelDecor = kLevelCount;
        LevelHold::requester = [this](std::shared_ptr<Veltra::VeltraLogVideoRewarded> log, LevelHold::Answer answer) {
            ads.push_back({std::move(log), std::move(answer)});
        };
        LoadLevel(scene);
        ASSERT_NE(level(), nullptr);
    }

    // A tap on empty ground: starts the countdown.
    void TapGround() {
        input.Tap({0, 6});
        PlayInput();
    }

    template <class T>
    static T* Shown() {
        if (!DialogManager::Instance) return nullptr;
        T* popup = DialogManager::Instance->GetDialog<T>();
        return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
    }

    // The events of that name whose parameter has that value.
    static int CountEvents(std::string_view event, std::string_view parameter, std::string_view value) {
        int n = 0;
        for (const auto& e : Events(event))
            if (Value(e, parameter) == std::string(value)) ++n;
        return n;
    }

    std::vector<AdRequest> ads;
};

}  // namespace menus
