// The task contract and the touch bridge inside the booted "Level901": the
// collider minimum, the three events and their order against the phase
// notices, the input gate, switching off, and the face's guards.
#include "LevelFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/DialogManager.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/PhaseHandler.h"
#include "game/ui/Popup_Win.h"

namespace level901 {
namespace {

class TouchContract : public LevelFixture {
protected:
    void SetUp() override { StartLevel(); }
    TouchSpriteRenderer* touch(int index) const { return task(index)->GetComponent<TouchSpriteRenderer>(); }

    // Records the bridge's events and the phase notices in order.
    void Record(int index) {
        TouchSpriteRenderer* t = touch(index);
        t->eventOnMouseDown += [this] { log.push_back("down"); };
        t->eventOnMouseDrag += [this] { drags++; };
        t->eventOnMouseUp += [this] { log.push_back("up"); };
        PhaseHandler::SetCurrentTouch += [this, t](TouchSpriteRenderer* current) {
            log.push_back(current == t ? "current" : current ? "other" : "current none");
        };
    }
    std::vector<std::string> log;
    int drags = 0;
};

struct SizeCase {
    eng::Vector2 given;
    eng::Vector2 expected;
};

class ColliderMinimum : public LevelFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ColliderMinimum, EachSideIsAtLeastOne) {
    Boot();
    rt.BuildScene(kLevelScene, [&](eng::Scene&) {
        auto* go = eng::GameObject::Create("Sprite");
        go->AddComponent<eng::BoxCollider2D>(GetParam().given);
        go->AddComponent<TouchSpriteRenderer>();
    });
    rt.StepFrame();
    auto* t = rt.Get<TouchSpriteRenderer>("Sprite");
    EXPECT_EQ(t->GetBox()->size(), GetParam().expected);
    EXPECT_EQ(t->size, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ColliderMinimum,
                         ::testing::Values(SizeCase{{0.2f, 0.2f}, {1, 1}}, SizeCase{{2, 0.7f}, {2, 1}},
                                           SizeCase{{0.5f, 3}, {1, 3}}, SizeCase{{1.5f, 1}, {1.5f, 1}}));

TEST_F(TouchContract, PressDragAndReleaseRaiseTheirEventsBeforeThePhaseNotice) {
    Record(0);
    input.DragObject(*task(0), {1, 2}, 4);
    PlayInput();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "current", "up", "current none"}));
    EXPECT_GE(drags, 4);
}

TEST_F(TouchContract, AnOpenPopupClosesTheGateOnEveryEvent) {
    Record(0);
    DialogManager::Instance->OpenDialog<Popup_Win>();
    TapTask(0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(level()->GetCountItem(), 3);
}

// A press the hold cuts off lets go at once, as a release, instead of
// leaving the item held through the popup; the rest of that press is not
// delivered, not even once the hold is over.
TEST_F(TouchContract, APressCutOffByAHoldEndsAsOneReleaseAndDeliversNothingMore) {
    Record(0);
    input.PressObject(*task(0)).Wait(2);
    PlayInput();
    ASSERT_GE(drags, 2);
    drags = 0;
    LevelManager::Instance->PendingGame = true;
    input.Wait(3);
    PlayInput();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "current", "up", "current none"}));
    LevelManager::Instance->PendingGame = false;
    input.MoveTo({1, 2}).Wait(3).Release();
    PlayInput();
    EXPECT_EQ(log.size(), 4u) << "no second release";
    EXPECT_EQ(drags, 0);

    // A press that meets no hold is untouched by the one before.
    input.DragObject(*task(0), {1, 2}, 4);
    PlayInput();
    EXPECT_EQ(log.size(), 8u);
    EXPECT_GE(drags, 4);
}

TEST_F(TouchContract, ActiveFalseSwitchesOffAndAnnouncesIt) {
    std::vector<TouchSpriteRenderer*> disabled;
    PhaseHandler::CheckTouchDisable += [&](TouchSpriteRenderer* t) { disabled.push_back(t); };
    touch(1)->ActiveFalse();
    EXPECT_FALSE(touch(1)->enabled());
    EXPECT_FALSE(touch(1)->GetBox()->enabled());
    EXPECT_EQ(disabled, std::vector<TouchSpriteRenderer*>{touch(1)});
    TapTask(1);
    EXPECT_EQ(level()->GetCountItem(), 3) << "a switched-off sprite takes no touch";
    touch(1)->ActiveTrue();
    EXPECT_TRUE(touch(1)->GetBox()->enabled());
    TapTask(1);
    EXPECT_EQ(level()->GetCountItem(), 2);
}

TEST_F(TouchContract, ActiveFalseBeforeTheFirstFrameStillFindsTheCollider) {
    std::vector<TouchSpriteRenderer*> disabled;
    PhaseHandler::CheckTouchDisable += [&](TouchSpriteRenderer* t) { disabled.push_back(t); };
    auto* go = eng::GameObject::Create("Late");
    go->AddComponent<eng::BoxCollider2D>();
    auto* t = go->AddComponent<TouchSpriteRenderer>();
    t->ActiveFalse();
    EXPECT_FALSE(go->GetComponent<eng::BoxCollider2D>()->enabled());
    EXPECT_EQ(disabled, std::vector<TouchSpriteRenderer*>{t});
}

TEST_F(TouchContract, NoListenerNoFailure) {
    touch(0)->ActiveFalse();
    eng::Destroy(task(1));
    rt.StepFrame();
    EXPECT_EQ(rt.Find("Task2"), nullptr);
}

TEST_F(TouchContract, ReduceLiveGivesFeedbackOnlyOnLevelsThatAskForIt) {
    auto* anim = rt.Get<eng::Animator>("Emoji");
    taskItem(0)->OnReduceLive();
    EXPECT_FALSE(anim->GetTrigger("Angry"));
    level()->IsReduceLive = true;
    taskItem(0)->OnReduceLive();
    EXPECT_TRUE(anim->GetTrigger("Angry"));
}

TEST_F(TouchContract, FaceIgnoresRepeatsForTwoRealSeconds) {
    auto* anim = rt.Get<eng::Animator>("Emoji");
    auto loved = [&] {
        const bool set = anim->GetTrigger("Love");
        anim->ResetTrigger("Love");
        return set;
    };
    rt.SetTimeScale(0);  // the guard runs in real time
    taskItem(0)->OnLove();
    EXPECT_TRUE(loved());
    rt.StepSeconds(1);
    taskItem(0)->OnLove();
    EXPECT_FALSE(loved());
    EmojiControl::Instance->OnAngry();  // independent of love
    EXPECT_TRUE(anim->GetTrigger("Angry"));
    rt.StepSeconds(1.5f);
    taskItem(0)->OnLove();
    EXPECT_TRUE(loved());
}

TEST_F(TouchContract, ANewSceneFaceStartsClearAndNothingIsLeftPending) {
    EmojiControl::Instance->OnAngry();
    ASSERT_TRUE(EmojiControl::Instance->IsAngry);
    LoadLevel();
    ASSERT_TRUE(EmojiControl::Instance);
    EXPECT_FALSE(EmojiControl::Instance->IsAngry);
    EXPECT_FALSE(EmojiControl::Instance->IsLove);
    rt.StepSeconds(3);
    EXPECT_EQ(eng::Tween::TotalActive(), 0);
}

// A held item's acting point off the finger shows from the press on it
// until the finger lifts, at the point that acts (here 1.5 above the
// item, turning with it); a press elsewhere shows nothing.
TEST_F(TouchContract, AHeldItemShowsWhereItActsUntilTheFingerLifts) {
    const eng::Vector2 at{0, -3};
    eng::GameObject* item = eng::GameObject::Create("Brush");
    item->AddComponent<eng::BoxCollider2D>(eng::Vector2{1, 1});
    item->transform()->SetPosition({at.x, at.y, 0});
    item->transform()->SetLocalEulerAngles({0, 0, 90});
    ActingPointMark* mark = ActingPointMark::Add(*item, {0, 1.5f});
    rt.StepFrame();
    ASSERT_TRUE(mark->mark);
    EXPECT_FALSE(mark->mark->activeSelf());

    input.Press(at).Wait(2);
    PlayInput();
    EXPECT_TRUE(mark->Shown());
    EXPECT_TRUE(mark->mark->activeSelf());
    const eng::Vector3 shown = mark->mark->transform()->position();
    EXPECT_NEAR(shown.x, at.x - 1.5f, 1e-3f) << "turned a quarter left, the point 1.5 above is to the left";
    EXPECT_NEAR(shown.y, at.y, 1e-3f);
    input.Release().Wait(1);
    PlayInput();
    EXPECT_FALSE(mark->mark->activeSelf());

    input.Press(eng::test::TestTaskPosition(2)).Wait(2);
    PlayInput();
    EXPECT_FALSE(mark->mark->activeSelf()) << "another item pressed";
    input.Release().Wait(1);
    PlayInput();

    // The same offset from the finger, as a scratch tool's tip.
    ActingPointMark::Add(*item, {0.5f, 1.0f}, ActingPointMark::Offset::FromFinger);
    input.Press(at).MoveTo(at + eng::Vector2{0.4f, 0.2f}).Wait(2);
    PlayInput();
    const eng::Vector3 tip = mark->mark->transform()->position();
    EXPECT_NEAR(tip.x, at.x + 0.9f, 1e-2f);
    EXPECT_NEAR(tip.y, at.y + 1.2f, 1e-2f);
    input.Release().Wait(1);
    PlayInput();
}

}  // namespace
}  // namespace level901
