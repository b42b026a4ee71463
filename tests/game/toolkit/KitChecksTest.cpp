// The kit's controller answers, its input gates, and the automatic and
// check components on small scenes of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/kit/SceneKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/ItemGame.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/components/AutoCheckDistance.h"
#include "game/toolkit/components/AutoMoveRotateScale.h"
#include "game/toolkit/components/ChangeSortingLayer.h"
#include "game/toolkit/components/CheckObjectActive.h"
#include "game/toolkit/components/CheckTriggerObject.h"
#include "game/toolkit/components/ClickComponent.h"
#include "game/toolkit/components/DelayCallAction.h"
#include "game/toolkit/components/LevelControllerBase.h"
#include "game/toolkit/components/OnEnableCallback.h"
#include "game/toolkit/components/OnRubsheetProgress.h"
#include "game/toolkit/components/PlaySound.h"
#include "game/toolkit/components/TouchComponent.h"
#include "game/toolkit/components/ZoomCameraComponent.h"
#include "game/toolkit/components/ZoomObjectComponent.h"
#include "support/LevelFixture.h"

namespace toolkit_test {
namespace {

using eng::Vector2;
using eng::Vector3;
using namespace eng::kit;

// Registers the kit's scenes when a test object is constructed, so StartLevel can find them from a
// test's first line. GoogleTest builds a new fixture object per test, so count starts at zero in
// each one.
class KitChecks : public eng::test::LevelFixture {
protected:
    KitChecks() { RegisterKitScenes(); }
    Level910_Tally& Tally() const { return *rt.Find("Tally")->GetComponent<Level910_Tally>(); }
    // A name that isn't in the scene reads as hidden, and an object that is on but sits under a
    // switched-off parent is hidden too.
    bool Visible(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        return go && go->activeInHierarchy();
    }
    // Joins the indices of the visible pictures Pic0 to Pic3. "1" therefore means the second
    // picture and no other; had the first stayed on as well, the result would be "01" and the
    // comparison would fail.
    std::string Shown() const {
        std::string s;
        for (int i = 0; i < 4; ++i)
            if (Visible("Pic" + std::to_string(i))) s += std::to_string(i);
        return s;
    }
    int count = 0;
    // Each call makes a listener that adds to the same counter of this fixture. It captures this,
    // so it must not be invoked after the fixture has gone.
    std::function<void()> Count() {
        return [this] { ++count; };
    }
};

// ---- the controller ----

TEST_F(KitChecks, CompletedLevelWinsOnlyALevelWithoutOpenTasks) {
    StartLevel(kKitYoyo);
    auto* task = eng::GameObject::Create("Task")->AddComponent<ItemGame>();
    // An entry left in itemGames is what makes the level unfinished here. The task is never
    // completed, so the request that follows must not win.
    level()->itemGames.emplace_back(task);
    LevelControllerBase::Instance->CompletedLevel();
    rt.StepFrame();
    EXPECT_FALSE(level()->IsWon());
    level()->itemGames.clear();
    // Nothing but the emptied list differs from the first request, so the win can be put down to
    // the open task having gone.
    LevelControllerBase::Instance->CompletedLevel();
    EXPECT_TRUE(PlayUntilWon(1));
}

TEST_F(KitChecks, AHeldLevelOrAnOpenPopupMakesThePlayerWaitAndClicksAreIgnored) {
    StartLevel(kKitYoyo);
    LevelControllerBase* kit = LevelControllerBase::Instance.get();
    EXPECT_FALSE(kit->PendingAction());
    LevelManager::Instance->PendingGame = true;
    EXPECT_TRUE(kit->PendingAction());
    // The tap travels through the input path instead of a direct method call, so the gate in front
    // of the click is part of what is tested.
    Tap("Next");
    EXPECT_EQ(Shown(), "0") << "a held level takes no click";
    LevelManager::Instance->PendingGame = false;
    // The same tap now moves on by one. Had the held tap been stored and replayed, two steps would
    // have been taken and the picture would be "2" instead of "1".
    Tap("Next");
    EXPECT_EQ(Shown(), "1");
}

TEST_F(KitChecks, WithoutTheBootObjectsNothingIsPendingAndASecondControllerTakesOver) {
    LevelControllerBase* first = nullptr;
    LevelControllerBase* second = nullptr;
    // Builds a bare scene without StartLevel, so there is no level to ask. Both controllers claim
    // the static Instance, and the one created last keeps it.
    rt.BuildScene([&](eng::Scene&) {
        first = eng::GameObject::Create("First")->AddComponent<LevelControllerBase>();
        second = eng::GameObject::Create("Second")->AddComponent<LevelControllerBase>();
    });
    EXPECT_EQ(LevelControllerBase::Instance.get(), second);
    // The replaced controller must still answer for itself, and the static Waiting must cope with
    // having no level to look at.
    EXPECT_FALSE(first->PendingAction());
    EXPECT_FALSE(LevelControllerBase::Waiting());
    second->CompletedLevel();  // no level to report to
    rt.StepFrame();
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

// A scene of pointer components on colliders, with or without a controller.
struct GateScene {
    ClickComponent* click = nullptr;
    TouchComponent* touch = nullptr;
};
// Builds a button at x = -2 and a pad at x = 2, each with a collider, and wires them to the
// caller's counters. The listeners hold references to those counters, so the caller must keep them
// alive while input plays.
GateScene BuildGates(eng::test::TestRuntime& rt, bool withController, int& downs, int& ups, int& clicks) {
    GateScene g;
    rt.BuildScene([&](eng::Scene&) {
        eng::Camera* cam = MainCamera();
        // Pointer events reach 2D colliders through the raycaster on the camera; without it
        // neither tap would arrive, and zero counts would prove nothing about the gate.
        cam->gameObject()->AddComponent<eng::Physics2DRaycaster>();
        // The controller is the one difference between the two variants of the scene, so any
        // change in the counts comes from it.
        if (withController) Make("Kit").Add<LevelControllerBase>()->cam = cam;
        g.click = Make("Button").At(-2, 0).Look({}).Box().Add<ClickComponent>();
        g.click->clickEvent.AddListener([&clicks] { ++clicks; });
        g.touch = Make("Pad").At(2, 0).Look({}).Box().Add<TouchComponent>();
        g.touch->onPointerDownEvent.AddListener([&downs] { ++downs; });
        g.touch->onPointerUpEvent.AddListener([&ups] { ++ups; });
    });
    return g;
}

TEST_F(KitChecks, WithoutAControllerPressesAndClicksAreIgnoredButReleasesStillReport) {
    int downs = 0, ups = 0, clicks = 0;
    BuildGates(rt, false, downs, ups, clicks);
    // The first tap lands on the button and the second on the pad. Only the pad has a release
    // counter, so a single release is expected from two taps.
    input.Tap({-2, 0}).Tap({2, 0});
    PlayInput();
    rt.StepFrame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 1) << "the release is not gated";
    // The log line proves that the pointer did reach the pad. The zero presses above are therefore
    // the gate's doing and not a tap that missed.
    EXPECT_TRUE(rt.LogContains("TouchComponent OnPointerUp: Pad"));
}

TEST_F(KitChecks, WithAControllerPressesAndClicksReport) {
    int downs = 0, ups = 0, clicks = 0;
    BuildGates(rt, true, downs, ups, clicks);
    // Plays exactly the taps of the test without a controller, where clicks and presses stayed at
    // zero.
    input.Tap({-2, 0}).Tap({2, 0});
    PlayInput();
    rt.StepFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(rt.LogContains("ClickComponent OnPointerClick: Button"));
}

// ---- zoom ----

TEST_F(KitChecks, PinchZoomKeepsTheCameraInsideItsRangeAndLeavesAPerspectiveCameraAlone) {
    eng::Camera* cam = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        // Starts at size 7, between the limits 5 and 10, so the camera has room to move in both
        // directions.
        cam = MainCamera(7);
        Make("Kit").Add<LevelControllerBase>()->cam = cam;
        Make("Zoom").Add<ZoomCameraComponent>();
    });
    input.Pinch({0, 0}, 6, 0.5f, 20);  // fingers together: the view widens
    PlayInput();
    // The pinch is long enough to run into the limit: the size goes from 7 up to 10 and stops
    // there. The next pinch starts from 10 and has to stop at 5.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 10);
    input.Pinch({0, 0}, 0.5f, 9, 20);  // apart: zoom in
    PlayInput();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
    cam->orthographic = false;
    // Puts the size back to 7, away from both limits, so that a write by the component would show.
    // The pinch below is the one that took an orthographic camera from 7 to 10.
    cam->orthographicSize = 7;
    input.Pinch({0, 0}, 6, 0.5f, 20);
    PlayInput();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
}

TEST_F(KitChecks, ObjectPinchReportsWhichWayTheScaleWentAndNothingWhenUnchanged) {
    ZoomObjectComponent* zoom = nullptr;
    int small = 0, big = 0;
    rt.BuildScene([&](eng::Scene&) {
        eng::Camera* cam = MainCamera();
        Make("Kit").Add<LevelControllerBase>()->cam = cam;
        zoom = Make("Photo").Look({.size = {6, 6}}).Box().Add<ZoomObjectComponent>();
        // Sets the limits to either side of the starting scale of 1, leaving room to shrink and to
        // grow.
        zoom->PrentMinScale = 0.5f;
        zoom->PrentMaxScale = 2;
        zoom->endZoomSmallEvent.AddListener([&small] { ++small; });
        zoom->endZoomBigEvent.AddListener([&big] { ++big; });
    });
    // One finger presses and lifts without a second one, so the scale at the release equals the
    // scale at the press and neither event may be raised.
    input.Hold({0.5f, 0.5f}, 5);
    PlayInput();
    EXPECT_EQ(small + big, 0) << "released at the scale of the press";
    input.Pinch({0, 0}, 4, 1, 20);  // finger 0 presses the photo; moving together shrinks it
    PlayInput();
    EXPECT_LT(zoom->transform()->localScale().x, 1);
    // Leaves 0.1 of slack under the minimum of 0.5, so a scale down to 0.4 is still accepted. The
    // exact end value isn't pinned.
    EXPECT_GE(zoom->transform()->localScale().x, 0.5f - 0.1f);
    // The direction is judged over the whole gesture: 20 steps of shrinking give one report, not
    // one for each step.
    EXPECT_EQ(small, 1);
    EXPECT_EQ(big, 0);
}

// ---- automatic and check components ----

TEST_F(KitChecks, TriggerTargetCountsThroughItsOwnColliderOrItsBodyOnly) {
    CheckTriggerObject* check = nullptr;
    eng::GameObject *child = nullptr, *target = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        check = Make("Gate").Look({.size = {2, 2}}).Box().Trigger().Body(eng::RigidbodyType2D::Kinematic)
                    .Add<CheckTriggerObject>();
        // Starts 10 units away, clear of the 2 by 2 gate, so that moving it in later produces a
        // real enter event. The target itself has no collider; only its child has one.
        target = Make("Target").At(10, 0);
        child = Make("Handle", target).Look({}).Box();
        check->targetObject = target->transform();
        check->onTriggerEnterEvent.AddListener(Count());
    });
    // Moving the parent carries the child's collider into the gate. The extra frames give physics
    // time to notice the overlap.
    target->transform()->SetPosition({0, 0, 0});
    rt.StepFrames(3);
    // The gate did see the child, so the count of zero below means that it was turned down and not
    // that the trigger failed to fire.
    EXPECT_TRUE(rt.LogContains("CheckTriggerObject: 'Gate' trigger enter: Handle"));
    EXPECT_EQ(count, 0) << "a child collider without the target's body is not the target";
    EXPECT_FALSE(check->isTriggered());

    // Moves the target out again first, because the enter event is raised when an overlap begins
    // and not while it lasts.
    target->transform()->SetPosition({10, 0, 0});
    rt.StepFrames(3);
    // A collider belongs to the nearest rigidbody at or above it. With a body on the target, the
    // child's collider now leads to the target itself and is accepted.
    target->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    target->transform()->SetPosition({0, 0, 0});
    rt.StepFrames(3);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(check->isTriggered());
    int success = 0, failed = 0;
    check->checkTriggerStatusSuccess.AddListener([&success] { ++success; });
    check->checkTriggerStatusFailed.AddListener([&failed] { ++failed; });
    check->CheckTriggerStatus();
    EXPECT_TRUE(rt.LogContains("CheckTriggerObject: 'Gate' status: True"));
    check->SetEnabled(false);
    check->CheckTriggerStatus();  // a disabled check fails
    // Two status checks were made, one enabled and one disabled. Totals of 1 and 1 show that each
    // call raised one event and never both.
    EXPECT_EQ(success, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(KitChecks, EachDelayStartSchedulesOneMoreFiringInGameTime) {
    DelayCallAction* delay = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        // No delay is set, so the component's default applies. The expected counts below put it
        // above 2.1 and at most about 3.1 seconds.
        delay = Make("Delay").Add<DelayCallAction>();
        delay->onDelayComplete.AddListener(Count());
    });
    delay->StartDelay();
    rt.StepSeconds(1);
    delay->StartDelay();
    rt.StepSeconds(2.1f);
    // At 3.1 s the first start, made at 0 s, has fired, but the second, made at 1 s, has not. It
    // fires by 4.1 s, so a new start neither cancels nor restarts an earlier one.
    EXPECT_EQ(count, 1);
    rt.StepSeconds(1);
    EXPECT_EQ(count, 2);
    eng::Time::SetTimeScale(0);
    delay->StartDelay();
    rt.StepSeconds(5);
    EXPECT_EQ(count, 2) << "paused game time";
    eng::Time::SetTimeScale(1);
    // The 5 s spent paused didn't bring the firing about; it comes once game time has run through
    // the delay.
    rt.StepSeconds(3.1f);
    EXPECT_EQ(count, 3);
}

TEST_F(KitChecks, ScratchCompletionInRestoreModeAndWithRepeats) {
    RubsheetAsset::Rubsheet* card = nullptr;
    RubsheetAsset::EraseProgress* meter = nullptr;
    OnRubsheetProgress* watch = nullptr;
    int starts = 0;
    rt.BuildScene([&](eng::Scene&) {
        auto root = Make("Surface");
        card = root.Add<RubsheetAsset::Rubsheet>();
        // Keeps pointer input off the card, so progress changes only when the test invokes the
        // meter's event by hand.
        card->InputEnabled = false;
        meter = root.Add<RubsheetAsset::EraseProgress>();
        watch = Make("Watch").Add<OnRubsheetProgress>();
        watch->rubsheet = card;
        watch->eraseProgress = meter;
        watch->onScratchStart.AddListener([&starts] { ++starts; });
        watch->onScratchComplete.AddListener(Count());
    });
    // Full progress is reported before any frame has run. The watcher hasn't subscribed yet, so
    // this value is lost and isn't made up for later.
    meter->OnProgress.Invoke(1.0f);
    EXPECT_EQ(count, 0) << "listens only from the second frame";
    rt.StepFrames(3);
    EXPECT_EQ(starts, 1);
    // The integer 1 selects Restore, where completion means that progress has fallen close to 0
    // instead of risen close to 1.
    watch->ChangeMode(1);
    EXPECT_EQ(card->Mode(), RubsheetAsset::Rubsheet::ScratchMode::Restore);
    meter->OnProgress.Invoke(0.02f);
    EXPECT_EQ(count, 0);
    // The limit in this mode lies between the two values tried: 0.02 isn't low enough, 0.01 is.
    meter->OnProgress.Invoke(0.01f);
    EXPECT_EQ(count, 1);
    meter->OnProgress.Invoke(0.0f);
    EXPECT_EQ(count, 1) << "once per life without repeats";

    watch->invokeCompleteMultipleTimes = true;
    // Waits longer than the repeat interval, so the first of the two reports below is allowed. The
    // second comes in the same frame and is dropped, taking the count from 1 to 2.
    rt.StepSeconds(0.6f);
    meter->OnProgress.Invoke(0.0f);
    meter->OnProgress.Invoke(0.0f);
    EXPECT_EQ(count, 2) << "at most once per interval";
    rt.StepSeconds(0.6f);
    meter->OnProgress.Invoke(0.0f);
    EXPECT_EQ(count, 3);
}

TEST_F(KitChecks, AnInterruptedMoveNeverReportsAndAnEntryWithoutPartsNeverDoes) {
    AutoMoveRotateScale* mover = nullptr;
    int first = 0, second = 0, empty = 0, reset = 0, moveOnly = 0;
    rt.BuildScene([&](eng::Scene&) {
        eng::Transform* a = Make("A").At(4, 0).Rotate(90).Scale(2);
        eng::Transform* b = Make("B").At(0, 4);
        mover = Make("Mover").At(1, 1).Add<AutoMoveRotateScale>();
        // The list gets its full size before references to its entries are taken, because a later
        // resize could move the entries and leave those references dangling.
        mover->autoMoveRotateScaleDatas.resize(4);
        auto& d0 = mover->autoMoveRotateScaleDatas[0];
        // Entries 0 and 1 change position, rotation and scale. Entry 2 has a target but no part
        // switched on, and entry 3 only moves. No duration is set, so the defaults apply, and the
        // waits of 0.5 s below must cover them.
        d0.TargetTransform = a;
        d0.ActiveAutoMove = d0.ActiveAutoRotate = d0.ActiveAutoScale = true;
        d0.OnComplete.AddListener([&first] { ++first; });
        auto& d1 = mover->autoMoveRotateScaleDatas[1];
        d1.TargetTransform = b;
        d1.ActiveAutoMove = d1.ActiveAutoRotate = d1.ActiveAutoScale = true;
        d1.OnComplete.AddListener([&second] { ++second; });
        auto& d2 = mover->autoMoveRotateScaleDatas[2];
        d2.TargetTransform = a;
        d2.OnComplete.AddListener([&empty] { ++empty; });
        auto& d3 = mover->autoMoveRotateScaleDatas[3];
        d3.TargetTransform = b;
        d3.ActiveAutoMove = true;
        d3.OnComplete.AddListener([&moveOnly] { ++moveOnly; });
        mover->onResetComplete.AddListener([&reset] { ++reset; });
    });
    mover->StartAutoMoveRotateScale(0);
    rt.StepSeconds(0.1f);
    // Starts while entry 0 is still under way after 0.1 s. Entry 0 loses its report for good, even
    // though the time that follows would have been enough for it to finish.
    mover->StartAutoMoveRotateScale(1);
    rt.StepSeconds(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR((mover->transform()->position() - Vector3(0, 4, 0)).magnitude(), 0, 1e-3f);
    // Interrupted by a move alone: its turn and scale run on to their end,
    // and still only the move reports.
    mover->StartAutoMoveRotateScale(0);
    rt.StepSeconds(0.1f);
    mover->StartAutoMoveRotateScale(3);
    rt.StepSeconds(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(moveOnly, 1);
    // Entry 2 has nothing to animate, so there is no end to report. Index 5 lies past the four
    // entries and must be ignored without harm.
    mover->StartAutoMoveRotateScale(2);
    mover->StartAutoMoveRotateScale(5);  // outside the list
    rt.StepSeconds(0.5f);
    EXPECT_EQ(empty, 0);

    // Goes back to the state the mover was built with: position (1, 1) and scale 1. Entry 0 was
    // heading for scale 2, so the scale check confirms that more than the position is restored.
    mover->ResetToOriginalState();
    rt.StepSeconds(0.5f);
    EXPECT_EQ(reset, 1);
    EXPECT_NEAR((mover->transform()->localPosition() - Vector3(1, 1, 0)).magnitude(), 0, 1e-3f);
    EXPECT_NEAR(mover->transform()->localScale().x, 1, 1e-3f);
}

TEST_F(KitChecks, ActivityChecksFireOnceAndAnUnsetEntryHoldsThemForever) {
    CheckObjectActive *all = nullptr, *holed = nullptr;
    CheckObjectDeactive* none = nullptr;
    eng::GameObject *a = nullptr, *b = nullptr;
    int allOn = 0, holedOn = 0, allOff = 0;
    rt.BuildScene([&](eng::Scene&) {
        // One object off and one on: neither "all active" nor "all inactive" holds at the start,
        // so no check can fire before the test changes something.
        a = Make("A").Hidden();
        b = Make("B");
        all = Make("All").Add<CheckObjectActive>();
        all->gameObjectsToCheck = {a, b};
        all->onAllActive.AddListener([&allOn] { ++allOn; });
        holed = Make("Holed").Add<CheckObjectActive>();
        // The unset entry can never count as active. Since b is on from the start, that entry
        // alone holds this check back.
        holed->gameObjectsToCheck = {b, eng::Ref<eng::GameObject>()};
        holed->onAllActive.AddListener([&holedOn] { ++holedOn; });
        none = Make("None").Add<CheckObjectDeactive>();
        none->gameObjectsToCheck = {a, b};
        none->onAllDeactive.AddListener([&allOff] { ++allOff; });
    });
    rt.StepFrames(2);
    EXPECT_EQ(allOn, 0);
    a->SetActive(true);
    rt.StepFrames(3);
    EXPECT_EQ(allOn, 1);
    EXPECT_FALSE(all->enabled()) << "stops checking once it fired";
    a->SetActive(false);
    b->SetActive(false);
    rt.StepFrames(3);
    EXPECT_EQ(allOff, 1);
    EXPECT_EQ(holedOn, 0);
    // Gives the check with the unset entry a fresh change to react to; it must still wait.
    b->SetActive(true);
    rt.StepFrames(3);
    EXPECT_EQ(holedOn, 0);
}

TEST_F(KitChecks, DistanceCheckFiresOnceAndDisablesWithoutRepeats) {
    AutoCheckDistance* near = nullptr;
    eng::Transform* target = nullptr;
    int hits = 0, misses = 0;
    rt.BuildScene([&](eng::Scene&) {
        target = Make("Target").At(10, 0);
        near = Make("Near").Add<AutoCheckDistance>();
        near->target = target;
        near->thresholdDistance = 2;
        near->onUpdateCheckSuccess.AddListener([&hits] { ++hits; });
        near->onManualCheckFail.AddListener([&misses] { ++misses; });
    });
    // At a distance of 10 against a threshold of 2 the manual check fails. It reports through its
    // own event, apart from the one raised by the per-frame check.
    near->ManualCheck();
    EXPECT_EQ(misses, 1);
    target->SetPosition({1.5f, 0, 0});
    // The target is now at 1.5, under the threshold of 2. Three frames would give up to three hits
    // if the check kept running; one hit shows that it switched itself off.
    rt.StepFrames(3);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(near->enabled());
}

TEST_F(KitChecks, EnableCallbacksCountUpToTheirLimitAndSortingOrdersGoAndReturn) {
    OnEnableCallback* onEnable = nullptr;
    ChangeSortingLayer* sorting = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        auto piece = Make("Piece").Look({.order = 3});
        sorting = piece.Add<ChangeSortingLayer>();
        sorting->spriteRenderer = piece.sprite();
        onEnable = Make("Once").Add<OnEnableCallback>();
        onEnable->callbackLimit = 2;
        onEnable->onEnableEvent.AddListener(Count());
    });
    for (int i = 0; i < 3; ++i) {
        // Switched off first, so that the next line is a real change from disabled to enabled.
        // Three such changes against a limit of 2 leave the count at 2.
        onEnable->SetEnabled(false);
        onEnable->SetEnabled(true);
    }
    EXPECT_EQ(count, 2);
    sorting->UpdateSortingLayer();
    // 1000 is the component's default, as the test sets no order. The reset must bring back the 3
    // that the piece was built with, so the old order has to be remembered.
    EXPECT_EQ(sorting->spriteRenderer->sortingOrder(), 1000);
    sorting->ResetSortingLayer();
    EXPECT_EQ(sorting->spriteRenderer->sortingOrder(), 3);
}

TEST_F(KitChecks, SoundPlaysOnlyWhileTheSoundSettingIsOnAndWarnsWithoutAClip) {
    PlaySound* sound = nullptr;
    PlaySound* silent = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        Make("Kit").Add<LevelControllerBase>();
        sound = Make("Bell").Add<PlaySound>();
        sound->soundClip = std::make_shared<eng::AudioClip>("bell", 0.3f);
        silent = Make("Mute").Add<PlaySound>();
    });
    auto* audio = eng::NullAudioBackend::Installed();
    // Stops the test here if no null backend is installed, because the pointer is dereferenced
    // from here on.
    ASSERT_NE(audio, nullptr);
    sound->Play();
    EXPECT_EQ(audio->CountPlays("bell"), 1);
    GameConfig::Data.VolumeSound = false;
    sound->Play();
    EXPECT_EQ(audio->CountPlays("bell"), 1);
    // Sound goes back on before the clipless component plays, so its warning is about the missing
    // clip and not hidden by the setting. The setting is shared static data, so it also shouldn't
    // stay off.
    GameConfig::Data.VolumeSound = true;
    silent->Play();
    EXPECT_TRUE(rt.LogContains("PlaySound: Mute"));
}

}  // namespace
}  // namespace toolkit_test
