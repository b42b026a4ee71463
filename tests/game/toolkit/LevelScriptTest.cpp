// The level scripts' shared blocks on their own: the inclusive drop tests,
// the prerequisite gate, the target search, the sounds, the loop sound, the
// phase slide, the counter text, the sound follower and the pause gate.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/GameControl.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/LevelScript.h"

namespace toolkit_test {
namespace {

class LevelScriptBlocks : public ToolkitFixture {
protected:
    // The running level supplies the managers that the tests below reach through their Instance
    // pointers.
    void SetUp() override { StartLevel(kEdgeScene); }
    // A bridge on a box of that size, started.
    TouchSpriteRenderer* Bridge(const char* name, eng::Vector2 box) {
        eng::GameObject* go = eng::GameObject::Create(name);
        // The collider goes on before the bridge, so it is there however early the bridge looks
        // for it.
        go->AddComponent<eng::BoxCollider2D>()->SetSize(box);
        auto* touch = go->AddComponent<TouchSpriteRenderer>();
        // One frame lets the new components start before the caller uses the bridge.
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
    // The 3 by 2 box is halved to limits of 1.5 and 1, so (1.5, 1) lies on the corner and counts,
    // while y 1.01 is outside. With no bridge the limits are 0.5 each way.
    EXPECT_TRUE(LevelScript::HalfBoxHit({1.5f, 1}, {0, 0}, wide));
    EXPECT_FALSE(LevelScript::HalfBoxHit({1.5f, 1.01f}, {0, 0}, wide));
    EXPECT_TRUE(LevelScript::HalfBoxHit({0.5f, -0.5f}, {0, 0}, nullptr));
    EXPECT_FALSE(LevelScript::HalfBoxHit({0.51f, 0}, {0, 0}, nullptr));
}

TEST_F(LevelScriptBlocks, TheGateOpensOnlyWhenEveryPartIsFinished) {
    // An empty list has no unfinished part, so it leaves the gate open.
    EXPECT_TRUE(LevelScript::MayAct({}));
    TouchSpriteRenderer* a = Bridge("A", {1, 1});
    TouchSpriteRenderer* b = Bridge("B", {1, 1});
    const TouchList::Touches list{a, b};
    EXPECT_FALSE(LevelScript::MayAct(list));
    // ActiveFalse switches the part off but leaves it in the list, so the gate has to ask each
    // entry for its state and cannot go by the list's size.
    a->ActiveFalse();
    EXPECT_FALSE(LevelScript::MayAct(list)) << "one part still on";
    b->ActiveFalse();
    EXPECT_TRUE(LevelScript::MayAct(list)) << "all finished, though the list is not empty";
}

TEST_F(LevelScriptBlocks, TheTargetSearchTakesTheFirstInListOrderByBoxOrCircle) {
    // Two targets overlap the point; the earlier one in the list wins.
    std::vector<eng::Vector3> targets{{5, 5, 0}, {1, 0, 0}, {0, 0.5f, 0}};
    const LevelScript::Reach box{.half = {1, 0.5f}};
    auto it = LevelScript::FirstWithin(targets, {0, 0}, box);
    ASSERT_NE(it, targets.end());
    EXPECT_EQ(it - targets.begin(), 1) << "list order, not the nearest";

    // The circle of radius 1 leaves out the box's corner (1, 0.5).
    const LevelScript::Reach circle{.shape = LevelScript::Reach::Circle, .half = {1, 1}};
    // The first point is about 1.118 from the origin, so the circle skips it though the box holds
    // it; the second is exactly 1 away and counts.
    std::vector<eng::Vector3> corner{{1, 0.5f, 0}, {0, 1, 0}};
    EXPECT_TRUE(box.Holds({0, 0}, {1, 0.5f}));
    EXPECT_EQ(LevelScript::FirstWithin(corner, {0, 0}, circle) - corner.begin(), 1);
    // A search without a match returns the end iterator, which callers must test for before they
    // dereference the result.
    EXPECT_EQ(LevelScript::FirstWithin(corner, {5, 5}, circle), corner.end());

    // A target kept in a record: the point comes through the accessor.
    struct Slot {
        eng::Vector2 pos;
    };
    std::vector<Slot> slots{{{3, 3}}, {{0.5f, 0.5f}}};
    // The iterator runs over the records themselves, so a caller gets the whole slot back and not
    // just its point. Slot 0 at (3, 3) is out of reach, which leaves slot 1.
    auto s = LevelScript::FirstWithin(slots, {0, 0}, box, [](const Slot& slot) { return slot.pos; });
    EXPECT_EQ(s - slots.begin(), 1);
}

// The level's sound manager with one pick and one put clip.
class LevelScriptSounds : public LevelScriptBlocks {
protected:
    // The level comes first because SoundManager::Instance is needed here. One clip in each list
    // makes the random choice predictable, and clearing the records last drops whatever the setup
    // itself played.
    void SetUp() override {
        LevelScriptBlocks::SetUp();
        GameConfig::Data.VolumeSound = true;
        ASSERT_TRUE(SoundManager::Instance);
        SoundManager::Instance->clipPickObjects = {Clip("pick")};
        SoundManager::Instance->clipPutObjects = {Clip("put")};
        Backend().Clear();
    }
    // The setting is static and outlives the test, so it is put back here even when a test stops
    // halfway.
    void TearDown() override { GameConfig::Data.VolumeSound = true; }
    static eng::AudioClipPtr Clip(const std::string& name) { return std::make_shared<eng::AudioClip>(name, 0.5f); }
    static eng::AudioSource* Source(eng::GameObject* parent, const char* name) {
        auto* s = eng::GameObject::Create(name, parent->transform())->AddComponent<eng::AudioSource>();
        // Without this the source could start by itself, and a test could not tell that from a
        // start made by PlayLoop.
        s->playOnAwake = false;
        return s;
    }
    // Dereferenced without a check, so a null backend has to be installed before this is called.
    static eng::NullAudioBackend& Backend() { return *eng::NullAudioBackend::Installed(); }
    // The clips started, in order, and the stops, as "stop".
    static std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const auto& r : Backend().records()) {
            if (r.kind == eng::AudioRecord::Kind::Stop) heard.push_back("stop");
            if (r.kind == eng::AudioRecord::Kind::Play || r.kind == eng::AudioRecord::Kind::OneShot)
                heard.push_back(r.clip);
        }
        return heard;
    }
};

TEST_F(LevelScriptSounds, TheClipWhenSetElseTheRandomPickOrPutSound) {
    const eng::AudioClipPtr own = Clip("own");
    LevelScript::PickSound();
    LevelScript::PickSound(own);
    LevelScript::PutSound();
    LevelScript::PutSound(own);
    LevelScript::Effect(nullptr);
    LevelScript::Effect(own);
    // Six calls give five entries, because Effect with a null clip starts nothing and has no
    // random sound to fall back on.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"pick", "own", "put", "own", "own"}));
}

TEST_F(LevelScriptSounds, TheLoopSoundFollowsPressAndReleaseOnlyWithSoundOn) {
    eng::GameObject* tool = eng::GameObject::Create("Tool");
    eng::AudioSource* source = Source(tool, "ToolLoop");
    source->clip = Clip("loop");
    source->loop = true;
    rt.StepFrame();

    LevelScript::PlayLoop(source, true);
    EXPECT_TRUE(source->isPlaying());
    LevelScript::PlayLoop(source, false);
    EXPECT_FALSE(source->isPlaying());

    // Turned off while playing: the release leaves it playing.
    LevelScript::PlayLoop(source, true);
    GameConfig::Data.VolumeSound = false;
    LevelScript::PlayLoop(source, false);
    EXPECT_TRUE(source->isPlaying()) << "with the setting off the release does not stop it";
    // Stopped directly, since the release above left it playing; otherwise the next check could
    // not show that the press was ignored.
    source->Stop();
    LevelScript::PlayLoop(source, true);
    EXPECT_FALSE(source->isPlaying()) << "with the setting off the press does not start it";

    LevelScript::PlayLoop(nullptr, true);  // no source: nothing, no crash
}

// Finished takes the part out of the caller's list and returns true just for the removal that
// empties it. With {a, b}, removing a gives false, a again false, b true and b again false, so a
// caller that slides on true does so once for each list.
TEST_F(LevelScriptBlocks, APhaseSlidesOnlyWhenARemovalEmptiesItsList) {
    TouchSpriteRenderer* a = Bridge("A", {1, 1});
    TouchSpriteRenderer* b = Bridge("B", {1, 1});
    TouchList::Touches empty;
    EXPECT_FALSE(LevelScript::Finished(empty, a)) << "empty from the start: no slide";
    TouchList::Touches list{a, b};
    EXPECT_FALSE(LevelScript::Finished(list, a));
    EXPECT_FALSE(LevelScript::Finished(list, a)) << "a part already taken off changes nothing";
    EXPECT_TRUE(LevelScript::Finished(list, b));
    EXPECT_FALSE(LevelScript::Finished(list, b)) << "only the removal that empties it";
}

TEST_F(LevelScriptBlocks, TheSlideMovesBothRootsAsItsDataSays) {
    struct Case {
        const char* what;
        LevelScript::PhaseSlide slide;
        float outX, inX;
        bool outShown, inShown;
    };
    // The expected x values are in the space the slide names, local or world, and the last two
    // columns say whether each root is active at the end.
    const Case cases[] = {
        {"numbered, right", LevelScript::kSlideRight, 14.5f, 0, true, true},
        {"numbered, left", LevelScript::kSlideLeft, -14.5f, 0, true, true},
        {"phase framework", LevelScript::kSlideInFromLeft, 15, 0, false, true},
    };
    for (const Case& c : cases) {
        eng::GameObject* world = eng::GameObject::Create("World");
        // The parent stands at x 100 so that local and world positions differ; a move made in the
        // wrong space would end 100 units off.
        world->transform()->SetPosition({100, 0, 0});
        eng::Transform* out = eng::GameObject::Create("Out", world->transform())->transform();
        eng::Transform* in = eng::GameObject::Create("In", world->transform())->transform();
        in->SetLocalPosition({-14.5f, 2, 0});
        in->gameObject()->SetActive(!c.slide.in.show);  // a root that is shown first waits hidden

        const LevelScript::SlideMoves moves = LevelScript::Slide(out, in, c.slide);
        const bool local = c.slide.out.space == LevelScript::Space::Local;
        // Checked before a frame has run: a slide that has a start value of its own must place the
        // incoming root there within the call, replacing the -14.5 set above.
        if (c.slide.in.from) EXPECT_FLOAT_EQ(in->localPosition().x, *c.slide.in.from) << c.what;
        EXPECT_TRUE(in->gameObject()->activeSelf()) << c.what;
        // Halfway through the tween must still be running. The second wait goes 0.1 s past the
        // end, so rounding of the time into frames cannot leave it unfinished.
        Seconds(c.slide.out.time * 0.5f);
        EXPECT_TRUE(moves.out.IsActive()) << c.what;
        Seconds(c.slide.out.time * 0.5f + 0.1f);
        EXPECT_FLOAT_EQ(local ? out->localPosition().x : out->position().x, c.outX) << c.what;
        EXPECT_FLOAT_EQ(local ? in->localPosition().x : in->position().x, c.inX) << c.what;
        EXPECT_FLOAT_EQ(in->localPosition().y, 2) << c.what << ": only x moves";
        EXPECT_EQ(out->gameObject()->activeSelf(), c.outShown) << c.what;
        EXPECT_EQ(in->gameObject()->activeSelf(), c.inShown) << c.what;
        // Destroying the parent takes both roots with it, so the next case starts with fresh ones
        // under the same names.
        eng::Destroy(world);
    }
    LevelScript::Slide(nullptr, nullptr);  // roots not set: nothing, no crash
}

TEST_F(LevelScriptBlocks, TheCounterShowsTheCountAgainstItsTotal) {
    const kit::Counter counter = kit::MakeCounter(nullptr, {0, 0}, "0/40", eng::Color::white());
    ASSERT_NE(counter.txt, nullptr);
    EXPECT_EQ(counter.txt->text(), "0/40");
    // The count is put in front of the given suffix and is not held to the total, so 41 with "/40"
    // reads "41/40".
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
    // A second call for the same object hands back the existing follower instead of adding
    // another.
    EXPECT_EQ(SoundVolumeFollower::Follow(*source, source), follower) << "one follower per object";
    rt.StepFrame();

    GameConfig::Data.VolumeSound = true;
    // The event carries no value, so the follower has to read the setting again when it is raised.
    Module::Action_EventSoundAction();
    // The volume becomes 1 and not the 0.5 set at the start: the follower writes full or zero and
    // does not restore an earlier level.
    EXPECT_EQ(source->volume, 1);

    follower->SetEnabled(false);
    GameConfig::Data.VolumeSound = false;
    Module::Action_EventSoundAction();
    EXPECT_EQ(source->volume, 1) << "a disabled follower does not listen";
    follower->SetEnabled(true);
    // Raised again after enabling, so what is proved is that the follower listens once more, not
    // that enabling alone updates the volume.
    Module::Action_EventSoundAction();
    EXPECT_EQ(source->volume, 0);
    // This fixture does not reset the static setting after a test, so the test puts it back
    // itself.
    GameConfig::Data.VolumeSound = true;
}

}  // namespace
}  // namespace toolkit_test

namespace toolkit_test {
namespace {

// A frame-driven script stands still while play is off or the game is
// held, the same gate the touch bridge applies to touches.
TEST_F(LevelScriptBlocks, ThePauseGateClosesWhilePlayIsOffOrTheGameIsHeld) {
    ASSERT_TRUE(GameControl::Instance && LevelManager::Instance);
    // Both flags are set by hand, so the open state does not depend on how far the level's own
    // start has got.
    GameControl::Instance->isGamePlay = true;
    LevelManager::Instance->PendingGame = false;
    EXPECT_FALSE(LevelScript::Paused());
    LevelManager::Instance->PendingGame = true;
    EXPECT_TRUE(LevelScript::Paused()) << "held";
    // The hold is lifted before play is turned off, so the last check has a single cause.
    LevelManager::Instance->PendingGame = false;
    GameControl::Instance->isGamePlay = false;
    EXPECT_TRUE(LevelScript::Paused()) << "play is off";
}

}  // namespace
}  // namespace toolkit_test
