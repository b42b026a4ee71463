#pragma once
// A booted game with the suite's "Level901" loaded and started, analytics
// ready and recorded in memory, progress in an in-memory store.
#include <string>

#include "game/boot/BootScene.h"
#include "game/core/LevelManager.h"
#include "support/LevelFixture.h"
#include "support/TestScenes.h"

namespace level901 {

using eng::test::kTestLevelTimePlay;
inline constexpr float kTimePlay = kTestLevelTimePlay;
inline constexpr const char* kLevelScene = eng::test::kTestLevel;
inline constexpr const char* kBootScene = kBootSceneName;
// The numbered levels the boot counts, so the test level has a next one.
inline constexpr int kLevelCount = 910;
inline eng::Vector2 TaskPosition(int index) { return eng::test::TestTaskPosition(index); }
using eng::test::Level901_TapTask;

class LevelFixture : public eng::test::LevelFixture {
protected:
    using eng::test::LevelFixture::LoadLevel;
    // Loads "Level901" and runs its first frame.
    void LoadLevel() { LoadLevel(kLevelScene); }
    // Boots with room for the test level's number in the level count.
    void Boot() {
        eng::test::LevelFixture::Boot();
        if (LevelManager::Instance) LevelManager::Instance->CountMaxLevel = kLevelCount;
    }
    void StartLevel() {
        Boot();
        LoadLevel();
    }

    eng::GameObject* task(int index) const { return rt.Find("Task" + std::to_string(index + 1)); }  // 0-based
    ItemGame* taskItem(int index) const { return task(index)->GetComponent<ItemGame>(); }

    // A tap on empty ground: starts the countdown.
    void TapGround() {
        input.Tap({0, 6});
        PlayInput();
    }
    void TapTask(int index) {
        input.TapObject(*task(index));
        PlayInput();
    }
};

}  // namespace level901
