// The boot object's state: publishing, thumbnails by index and the delayed
// action of the ads facade.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "game/core/GameManager.h"
#include "support/TestRuntime.h"

namespace fs = std::filesystem;

namespace {

// Builds a boot scene with one GameManager over a content folder that holds just three pictures,
// so that a null result from LoadThumbByIndex is as predictable as a found one.
class GameManagerTest : public eng::test::RuntimeTest {
protected:
    void SetUp() override {
        // A content folder with one picture at each of the three thumbnail paths.
        root_ = fs::temp_directory_path() / ("veltra-thumbs-" + std::to_string(::getpid()));
        // Needed because copy_file throws on an existing target, and the tests of one process
        // share this folder name.
        fs::remove_all(root_);
        const fs::path picture = fs::path(VELTRA_TEST_DATA) / "content/Thumbs/thumb_lv1.png";
        // File names count from 1 and indices from 0. These files are therefore normal index 1,
        // special index 2 and decor index 0, and other combinations have no picture.
        for (const char* path : {"Thumbs/thumb_lv2.png", "SPC/Thumbs/thumb_lv3.png", "Decor/Thumbs/thumb_lv1.png"}) {
            fs::create_directories((root_ / path).parent_path());
            fs::copy_file(picture, root_ / path);
        }
        eng::Resources::Reset();
        eng::Resources::SetRoot(root_.string());
        // LoadScene finds a scene by its registered name. The registration outlives the fixture,
        // so TearDown removes it.
        eng::SceneManager::Register("GameManagerLevel", [](eng::Scene&) { eng::GameObject::Create("Level"); });
        rt.BuildScene("Boot", [this](eng::Scene&) { gm_ = eng::GameObject::Create("Game")->AddComponent<GameManager>(); });
    }
    void TearDown() override {
        eng::SceneManager::Unregister("GameManagerLevel");
        eng::Resources::Reset();
        fs::remove_all(root_);
    }

    fs::path root_;
    GameManager* gm_ = nullptr;
};

// gm_ is a raw pointer, so reading its fields after the load is valid only because the object is
// kept across scenes.
TEST_F(GameManagerTest, PublishesItselfAndOutlivesSceneLoads) {
    EXPECT_EQ(GameManager::Instance.get(), gm_);
    ASSERT_TRUE(rt.LoadScene("GameManagerLevel"));
    EXPECT_EQ(GameManager::Instance.get(), gm_);
    EXPECT_FALSE(gm_->level_start_inter);
    EXPECT_EQ(gm_->level_unlock_winstreak, 0);
    EXPECT_TRUE(gm_->sprThumbs.empty());
}

TEST_F(GameManagerTest, NormalThumbnailIsStoredAtItsIndex) {
    // The list must be sized first, because a thumbnail is written into an existing slot and the
    // list does not grow.
    gm_->sprThumbs.resize(3);
    eng::SpritePtr thumb = gm_->LoadThumbByIndex(1, false, false);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(gm_->sprThumbs[1], thumb);
    EXPECT_EQ(gm_->LoadThumbByIndex(0, false, false), nullptr);  // no picture: an empty entry
    EXPECT_EQ(gm_->sprThumbs[0], nullptr);
}

// Special level 1 has no picture, as the fourth call shows, so the third call, with both flags
// set, can only have found the decor picture.
TEST_F(GameManagerTest, SpecialAndDecorThumbnailsAreReturnedWithoutTouchingTheList) {
    EXPECT_NE(gm_->LoadThumbByIndex(2, true, false), nullptr);
    EXPECT_NE(gm_->LoadThumbByIndex(0, false, true), nullptr);
    EXPECT_NE(gm_->LoadThumbByIndex(0, true, true), nullptr);  // decor wins
    EXPECT_EQ(gm_->LoadThumbByIndex(0, true, false), nullptr);
    EXPECT_TRUE(gm_->sprThumbs.empty());
}

// Index 2 with two entries is the first one past the end, and -1 lies before the start. Neither
// may enlarge the list or write outside it.
TEST_F(GameManagerTest, IndexOutsideTheThumbnailListIsALoggedNoOp) {
    gm_->sprThumbs.resize(2);
    EXPECT_EQ(gm_->LoadThumbByIndex(2, false, false), nullptr);
    EXPECT_EQ(gm_->LoadThumbByIndex(-1, false, false), nullptr);
    EXPECT_TRUE(rt.LogContains("index 2 is outside the thumbnail list (2 entries)"));
    EXPECT_EQ(gm_->sprThumbs.size(), 2u);
}

// After 0.9 s nothing has run, after 1.1 s the action has run once, and two more seconds do not
// repeat it. A time scale of zero would hold back a delay counted in game time forever.
TEST_F(GameManagerTest, DelayActionRunsAfterOneSecondOfRealTime) {
    int runs = 0;
    rt.SetTimeScale(0);  // paused game: the delay still passes
    gm_->DelayAction([&] { ++runs; });
    // An empty action is accepted too: its delay passes along with the other one, and calling it
    // unchecked would throw.
    gm_->DelayAction(nullptr);
    rt.StepSeconds(0.9f);
    EXPECT_EQ(runs, 0);
    rt.StepSeconds(0.2f);
    EXPECT_EQ(runs, 1);
    rt.StepSeconds(2.0f);
    EXPECT_EQ(runs, 1);
}

}  // namespace
