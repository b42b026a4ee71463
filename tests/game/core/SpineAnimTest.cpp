// The skeletal-animation wrapper: what counts as playing, durations and
// callbacks, the "Hit" event, a wait cut short by switching the object off,
// and skins composed from parts.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "game/core/MixAndMatchSkin.h"
#include "game/core/SpineAnim.h"
#include "support/TestRuntime.h"

namespace {

// Drives a SpineAnim over small in-memory skeleton data and reads back the track, the current name
// and callback counters. The data built here is shared by the fixture, which puts the skeleton on
// a child, and by the UI test, which puts two skeletons on one object. Game time moves only by the
// runtime's steps, and their lengths are chosen around the durations and event times set here, so
// changing one of these shifts the expected numbers. "hair" and "hat" both fill the "head" slot,
// which lets the skin test see which of them was worn.
std::shared_ptr<eng::SkeletonData> Character() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->AddAnimation("Idle", 1);
    data->AddAnimation("Jump", 2);
    data->AddAnimation("Hammer", 1).AddEvent("Smile", 0.2f).AddEvent("Hit", 0.5f);
    data->AddSkin("hair").SetAttachment("head", "hair_long");
    data->AddSkin("shirt").SetAttachment("body", "shirt_red");
    data->AddSkin("hat").SetAttachment("head", "cap");
    return data;
}

class SpineAnimTest : public eng::test::RuntimeTest {
protected:
    // The wrapper sits on the root and the skeleton on a child, and no reference between them is
    // set, so the wrapper has to find its skeleton itself. The frame stepped afterwards means each
    // test begins in a scene that has already run once.
    void SetUp() override {
        rt.BuildScene([this](eng::Scene&) {
            auto* root = eng::GameObject::Create("Hero");
            spine_ = root->AddComponent<SpineAnim>();
            child_ = eng::GameObject::Create("Skeleton", root->transform());
            child_->AddComponent<eng::SkeletonAnimation>(Character());
        });
        rt.StepFrame();
    }
    // Gives "" when track 0 is empty, so a comparison with a name fails normally instead of
    // dereferencing null.
    std::string Playing() const {
        auto e = spine_->GetBone()->state().GetCurrent(0);
        return e ? e->animationName() : "";
    }

    SpineAnim* spine_ = nullptr;
    eng::GameObject* child_ = nullptr;
};

TEST_F(SpineAnimTest, FindsTheWorldSkeletonAmongItsChildren) {
    ASSERT_NE(spine_->GetBone(), nullptr);
    EXPECT_EQ(spine_->GetBone()->gameObject(), child_);
}

TEST_F(SpineAnimTest, DurationIsDividedBySpeedAndTheCallbackComesThen) {
    int calls = 0;
    // Jump lasts 2 s, so at speed 2 Play answers 2 / 2 = 1 s, which is also the wait before the
    // callback.
    EXPECT_FLOAT_EQ(spine_->Play("Jump", false, 2, [&] { ++calls; }), 1.0f);
    EXPECT_EQ(Playing(), "Jump");
    EXPECT_FLOAT_EQ(spine_->GetBone()->state().GetCurrent(0)->timeScale, 2.0f);
    EXPECT_EQ(spine_->currentAnimation, "Jump");
    // 0.9 s falls short of the 1 s wait; the further 0.2 s makes 1.1 s and passes it.
    rt.StepSeconds(0.9f);
    EXPECT_EQ(calls, 0);
    rt.StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(spine_->currentAnimation, "");  // a non-looping one can be replayed
    EXPECT_FLOAT_EQ(spine_->Play("Jump", false, 1, nullptr), 2.0f);
}

TEST_F(SpineAnimTest, RepeatsOfTheCurrentAnimationAreIgnored) {
    EXPECT_FLOAT_EQ(spine_->Play("Idle", true, 1, nullptr), 1.0f);
    rt.StepSeconds(0.5f);
    const float played = spine_->GetBone()->state().GetCurrent(0)->trackTime();
    // 0 is the answer to an ignored request. No frame is stepped between the two readings of the
    // track time, so they can be compared directly.
    EXPECT_FLOAT_EQ(spine_->Play("Idle", true, 1, nullptr), 0.0f);
    EXPECT_FLOAT_EQ(spine_->GetBone()->state().GetCurrent(0)->trackTime(), played);  // not restarted
    EXPECT_EQ(spine_->NameAnimation, "Idle");
    // A non-looping play without a callback is not current afterwards.
    EXPECT_FLOAT_EQ(spine_->Play("Jump", false, 1, nullptr), 2.0f);
    // Already cleared when Play returns, with no step in between, whereas a pending callback keeps
    // the name until the end. That is why the next identical call gets the full 2 s again.
    EXPECT_EQ(spine_->currentAnimation, "");
    EXPECT_FLOAT_EQ(spine_->Play("Jump", false, 1, nullptr), 2.0f);
}

TEST_F(SpineAnimTest, OnlyTheLastOfTwoCallbacksRuns) {
    std::vector<int> calls;
    spine_->Play("Jump", false, 1, [&] { calls.push_back(1); });
    spine_->Play("Idle", false, 1, [&] { calls.push_back(2); });
    // Passes both ends, Idle's at 1 s and Jump's at 2 s, so a first wait left running would add a
    // 1 to the list.
    rt.StepSeconds(3);
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(SpineAnimTest, LoopingAnimationCallsBackOnceAndStaysCurrent) {
    int calls = 0;
    spine_->Play("Idle", true, 1, [&] { ++calls; });
    // Three full loops of 1 s go by; the callback belongs to the first end, not to each loop.
    rt.StepSeconds(3.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(spine_->currentAnimation, "Idle");
}

TEST_F(SpineAnimTest, InactiveSkeletonStartsNothingAndNeverCallsBack) {
    // Only the skeleton's object is switched off; the wrapper on the root stays active, so Play
    // itself has to notice.
    child_->SetActive(false);
    int calls = 0;
    EXPECT_FLOAT_EQ(spine_->Play("Jump", false, 1, [&] { ++calls; }), 0.0f);
    rt.StepSeconds(3);
    EXPECT_EQ(calls, 0);
    // The refused name must not be kept as current, or a later Play of it would count as a repeat.
    EXPECT_EQ(spine_->currentAnimation, "");
}

TEST_F(SpineAnimTest, WaitCutShortBySwitchingOffDoesNotBlockAReplay) {
    int calls = 0;
    spine_->Play("Jump", false, 1, [&] { ++calls; });
    rt.StepSeconds(0.5f);
    spine_->gameObject()->SetActive(false);  // stops the completion wait
    // 1.5 s of Jump were left, so its end would have come while the object was off.
    rt.StepSeconds(3);
    spine_->gameObject()->SetActive(true);
    rt.StepFrame();
    EXPECT_EQ(calls, 0);
    // The full 2 s show that Jump no longer counts as current, although its completion never ran.
    // Both callbacks raise the same counter, so the final 1 belongs to this second play alone.
    EXPECT_FLOAT_EQ(spine_->Play("Jump", false, 1, [&] { ++calls; }), 2.0f);
    rt.StepSeconds(2.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpineAnimTest, OnlyTheHitEventCallsBack) {
    int hits = 0;
    spine_->SetEventHitCapu([&] { ++hits; });
    spine_->Play("Hammer", true, 1, nullptr);
    // 0.3 s lies between "Smile" at 0.2 and "Hit" at 0.5. The next step reaches 0.6 s, and the
    // last one 1.6 s, past the second loop's "Hit" at 1.5 s.
    rt.StepSeconds(0.3f);
    EXPECT_EQ(hits, 0);  // "Smile" has passed
    rt.StepSeconds(0.3f);
    EXPECT_EQ(hits, 1);
    rt.StepSeconds(1.0f);
    EXPECT_EQ(hits, 2);  // every time it fires
    EXPECT_TRUE(spine_->IsSetEvent);
}

TEST_F(SpineAnimTest, SetAnimAndSkinsOnTheWorldSkeleton) {
    spine_->SetAnim(0, "Idle", true);
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(spine_->currentAnimation, "Idle");
    spine_->SetSkin("hat");
    EXPECT_EQ(spine_->GetBone()->initialSkinName, "hat");
    rt.SetTimeScale(0.5f);
    // SetSpeed takes no argument: the skeleton's speed comes from the runtime's time scale, which
    // has to be set before the call.
    spine_->SetSpeed();
    EXPECT_FLOAT_EQ(spine_->GetBone()->timeScale, 0.5f);
}

TEST_F(SpineAnimTest, MixAndMatchReplacesTheFirstPartAndWearsTheCombination) {
    auto* mix = child_->AddComponent<MixAndMatchSkin>();
    mix->skeletonAnimation = spine_->GetBone();
    mix->ID = {"hat", "shirt", "unknown"};
    // The single-name form overwrites element 0 only: {hat, shirt, unknown} becomes {hair, shirt,
    // unknown}.
    mix->CallStart(std::string("hair"));
    EXPECT_EQ(mix->ID, (std::vector<std::string>{"hair", "shirt", "unknown"}));
    EXPECT_EQ(mix->characterSkin.name(), "hero-base");
    EXPECT_EQ(mix->characterSkin.parts(), (std::vector<std::string>{"hair", "shirt"}));  // unknown skipped
    const eng::Skin& worn = spine_->GetBone()->skeleton().skin();
    EXPECT_EQ(worn.name(), "hero-combined");
    ASSERT_NE(worn.FindAttachment("head"), nullptr);
    // Had "hat" stayed in the list, "cap" could have filled this slot.
    EXPECT_EQ(worn.FindAttachment("head")->name, "hair_long");

    // The list form replaces all the names, so the shirt's "body" attachment has to disappear from
    // the worn skin.
    mix->CallStart(std::vector<std::string>{"hat"});
    EXPECT_EQ(spine_->GetBone()->skeleton().skin().FindAttachment("head")->name, "cap");
    EXPECT_EQ(spine_->GetBone()->skeleton().skin().FindAttachment("body"), nullptr);

    // An empty list gains the name as its first element, and the call has to get through with no
    // skeleton assigned.
    auto* empty = eng::GameObject::Create("Empty")->AddComponent<MixAndMatchSkin>();
    empty->CallStart(std::string("hat"));
    EXPECT_EQ(empty->ID, std::vector<std::string>{"hat"});
}

}  // namespace

namespace {

using SpineAnimUi = eng::test::RuntimeTest;

TEST_F(SpineAnimUi, UiSkeletonIsUsedInsteadOfTheWorldOne) {
    SpineAnim* spine = nullptr;
    eng::SkeletonAnimation* world = nullptr;
    eng::SkeletonGraphic* ui = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        auto* go = eng::GameObject::Create("Hero");
        world = go->AddComponent<eng::SkeletonAnimation>(Character());
        ui = go->AddComponent<eng::SkeletonGraphic>(Character());
        spine = go->AddComponent<SpineAnim>();
        spine->bone = world;
        spine->boneUI = ui;
    });
    rt.StepFrame();
    int calls = 0;
    EXPECT_FLOAT_EQ(spine->Play("Jump", false, 1, [&] { ++calls; }), 2.0f);
    ASSERT_NE(ui->state().GetCurrent(0), nullptr);
    EXPECT_EQ(ui->state().GetCurrent(0)->animationName(), "Jump");
    // With both references set, Play drives only the UI skeleton; the world one must not even get
    // a track.
    EXPECT_EQ(world->state().GetCurrent(0), nullptr);
    spine->SetSkinUI("hat");
    EXPECT_EQ(ui->skeleton().skin().name(), "hat");
    rt.StepSeconds(2.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
