// The level scripts' shared blocks on their own: the inclusive drop tests,
// the prerequisite gate, the counter text and the sound follower.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace toolkit_test {
namespace {

class LevelScriptBlocks : public ToolkitFixture {
protected:
    void SetUp() override { StartLevel(kEdgeScene); }
    // A bridge on a box of that size, started.
    TouchSpriteRenderer* Bridge(const char* name, eng::Vector2 box) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->AddComponent<eng::BoxCollider2D>()->SetSize(box);
        auto* touch = go->AddComponent<TouchSpriteRenderer>();
        rt.StepFrame();
        return touch;
    }
};

TEST_F(LevelScriptBlocks, DropTestsCountAnItemExactlyAtTheToleranceAsOnTarget) {
    struct Case {
        const char* what;
        eng::Vector2 item;
        bool hit;
    };
    // Target (1, 2), tolerance 0.5 by 0.25 (exact in binary).
    const Case cases[] = {
        {"on it", {1, 2}, true},
        {"exactly at x", {1.5f, 2}, true},
        {"exactly at -x and +y", {0.5f, 2.25f}, true},
        {"just past x", {1.5001f, 2}, false},
        {"just past -y", {1, 1.7499f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelScript::ToleranceHit(c.item, {1, 2}, {0.5f, 0.25f}), c.hit) << c.what;

    // The half-box test reads the bridge's own collider; none counts as 1 x 1.
    TouchSpriteRenderer* wide = Bridge("Wide", {3, 2});
    EXPECT_TRUE(LevelScript::HalfBoxHit({1.5f, 1}, {0, 0}, wide));
    EXPECT_FALSE(LevelScript::HalfBoxHit({1.5f, 1.01f}, {0, 0}, wide));
    EXPECT_TRUE(LevelScript::HalfBoxHit({0.5f, -0.5f}, {0, 0}, nullptr));
    EXPECT_FALSE(LevelScript::HalfBoxHit({0.51f, 0}, {0, 0}, nullptr));
}

TEST_F(LevelScriptBlocks, TheGateNamesTheFirstBridgeStillOnAndAnEmptyListAlwaysAllows) {
    EXPECT_TRUE(LevelScript::MayAct({}));
    TouchSpriteRenderer* a = Bridge("A", {1, 1});
    TouchSpriteRenderer* b = Bridge("B", {1, 1});
    TouchSpriteRenderer* c = Bridge("C", {1, 1});
    const TouchList::Touches list{a, b, c};
    EXPECT_EQ(LevelScript::FirstUnmet(list), a);
    a->ActiveFalse();
    EXPECT_EQ(LevelScript::FirstUnmet(list), b);
    c->ActiveFalse();
    EXPECT_EQ(LevelScript::FirstUnmet(list), b) << "order, not the last one switched off";
    b->ActiveFalse();
    EXPECT_TRUE(LevelScript::MayAct(list));
}

TEST_F(LevelScriptBlocks, TheCounterShowsTheCountAgainstItsTotal) {
    const LevelScript::Counter counter = LevelScript::MakeCounter(nullptr, {0, 0}, "0/40", eng::Color::white());
    ASSERT_NE(counter.txt, nullptr);
    EXPECT_EQ(counter.txt->text(), "0/40");
    LevelScript::ShowCount(counter.txt, 41, "/40");
    EXPECT_EQ(counter.txt->text(), "41/40");
}

TEST_F(LevelScriptBlocks, TheSoundFollowerTracksTheSettingWhileEnabled) {
    GameConfig::Data.VolumeSound = false;
    eng::GameObject* go = eng::GameObject::Create("Loop");
    auto* source = go->AddComponent<eng::AudioSource>();
    source->volume = 0.5f;
    SoundVolumeFollower* follower = SoundVolumeFollower::Follow(*source, source);
    EXPECT_EQ(source->volume, 0) << "applied at once";
    EXPECT_EQ(SoundVolumeFollower::Follow(*source, source), follower) << "one follower per object";
    rt.StepFrame();

    GameConfig::Data.VolumeSound = true;
    Module::Action_EventSoundAction();
    EXPECT_EQ(source->volume, 1);

    follower->SetEnabled(false);
    GameConfig::Data.VolumeSound = false;
    Module::Action_EventSoundAction();
    EXPECT_EQ(source->volume, 1) << "a disabled follower does not listen";
    follower->SetEnabled(true);
    Module::Action_EventSoundAction();
    EXPECT_EQ(source->volume, 0);
    GameConfig::Data.VolumeSound = true;
}

}  // namespace
}  // namespace toolkit_test
