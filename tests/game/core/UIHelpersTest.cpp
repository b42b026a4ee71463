// The small scene helpers: handles and scroll reports, the following
// camera, the frame-rate settings and overlay, animation-event relays, the
// keeper across scene loads, the world-text layer, the capture of the
// camera into a sprite, and the test body's stop after a fast phase.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/AnimationEventTrigger.h"
#include "game/core/CameraFit.h"
#include "game/core/CameraView.h"
#include "game/core/FPSDisplay.h"
#include "game/core/MixAndMatchSkin.h"
#include "game/core/Tester.h"
#include "game/core/UIButton.h"
#include "game/core/UIScrollRect.h"
#include "game/core/UITextLayer.h"
#include "support/TestRuntime.h"

namespace {

using UIHelpers = eng::test::RuntimeTest;

// Builds a small scene for each helper, steps the runtime so that the helper can start, then calls
// its handlers directly or steps further and reads the effect. Single covers the cases where one
// component on one object is enough; the other tests build their own scene because the helper
// needs neighbours such as a camera, a canvas group or a rigid body. Values are set inside the
// build callback when they must be in place before the first frame.
template <class T>
T* Single(eng::test::TestRuntime& rt, const char* name = "Object") {
    T* c = nullptr;
    rt.BuildScene([&](eng::Scene&) { c = eng::GameObject::Create(name)->AddComponent<T>(); });
    rt.StepFrame();
    return c;
}

TEST_F(UIHelpers, HandleCallsItsCallbacksAndScalesWhileHeld) {
    auto* h = Single<UIHandle>(rt);
    std::vector<std::string> calls;
    h->SetUpEventDown([&] { calls.push_back("down"); });
    h->SetUpEventUp([&] { calls.push_back("up"); });
    h->SetUpEventClick([&] { calls.push_back("click"); });
    eng::PointerEventData e;
    // The handlers are called by hand with a bare event, so no canvas or real pointer is needed.
    h->OnPointerDown(e);
    EXPECT_EQ(h->transform()->localScale(), (eng::Vector3{1.1f, 1.1f, 1.1f}));
    h->OnPointerUp(e);
    h->OnPointerClick(e);
    EXPECT_EQ(h->transform()->localScale(), (eng::Vector3{1, 1, 1}));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UIHelpers, ScrollHandleReportsMovesInCanvasUnitsAndLetsThePointerThroughWhileDragging) {
    UIScrollHandle* s = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        auto* go = eng::GameObject::Create("Handle");
        // Added before the handle, which is given no reference and has to pick the group up from
        // its own object.
        go->AddComponent<eng::CanvasGroup>();
        s = go->AddComponent<UIScrollHandle>();
    });
    rt.StepFrame();
    ASSERT_TRUE(s->canvasGroup);
    std::vector<eng::Vector2> moves, releases;
    int begins = 0;
    s->OnEventBeginDrag = [&] { ++begins; };
    s->OnMoveDirection = [&](float x, float y) { moves.push_back({x, y}); };
    s->OnMoveVelocityDirection = [&](float x, float y) { releases.push_back({x, y}); };
    eng::PointerEventData e;
    s->OnBeginDrag(e);
    // While the drag lasts the group stops catching raycasts; ending it must switch this back, or
    // the handle could not be grabbed again.
    EXPECT_FALSE(s->canvasGroup->blocksRaycasts);
    e.delta = {4, -2};
    s->OnDrag(e);
    // The movement at the moment of release goes to the velocity callback alone, so the list of
    // moves keeps its single entry.
    e.delta = {6, 0};
    s->OnEndDrag(e);
    EXPECT_TRUE(s->canvasGroup->blocksRaycasts);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(moves, (std::vector<eng::Vector2>{{4, -2}}));  // no canvas: scale 1
    EXPECT_EQ(releases, (std::vector<eng::Vector2>{{6, 0}}));
}

TEST_F(UIHelpers, ScrollRectTellsItsListenersAfterItsOwnHandling) {
    auto* s = Single<UIScrollRect>(rt);
    std::vector<std::string> calls;
    s->eventBeginDrag = [&] { calls.push_back(s->dragging() ? "begin while dragging" : "begin"); };
    s->eventDrag = [&] { calls.push_back("drag"); };
    // The listener asks for the drag state at the moment it is called, so the recorded word tells
    // which side acted first.
    s->eventEndDrag = [&] { calls.push_back(s->dragging() ? "end while dragging" : "end"); };
    eng::PointerEventData e;
    s->OnBeginDrag(e);
    s->OnDrag(e);
    s->OnEndDrag(e);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1], "drag");
    EXPECT_EQ(calls[2], "end");  // the view has finished its drag first
}

TEST_F(UIHelpers, CameraFollowsItsTargetByTheSmoothFraction) {
    CameraView* view = nullptr;
    eng::Transform* target = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        view = eng::GameObject::Create("Camera")->AddComponent<CameraView>();
        // No reference is set to this camera; the size check at the end reads it through the
        // view's own cam.
        view->gameObject()->AddComponent<eng::Camera>();
        target = eng::GameObject::Create("Target")->transform();
        target->SetPosition({8, 0, 0});
        view->Target = target;
        view->Offset = {0, 0, -10};
        view->smoothSpeed = 0.25f;
    });
    rt.StepFrame();
    EXPECT_EQ(view->transform()->position(), (eng::Vector3{0, 0, 0}));  // not following yet
    view->IsFollow = true;
    rt.StepFrame();
    // The goal is target plus offset, (8, 0, -10). A quarter of the way from the origin gives (2,
    // 0, -2.5).
    EXPECT_EQ(view->transform()->position(), (eng::Vector3{2, 0, -2.5f}));
    // Unlimited, a fraction of 5 would overshoot: x would go from 2 to 2 + 5 * 6 = 32. Taken as 1,
    // it lands exactly on the goal.
    view->smoothSpeed = 5;  // taken as 1
    rt.StepFrame();
    EXPECT_EQ(view->transform()->position(), (eng::Vector3{8, 0, -10}));
    view->SetSizeCamera(3);
    // The new size need not be there at once, but has to be reached within 0.6 s.
    rt.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(view->cam->orthographicSize, 3);
}

TEST_F(UIHelpers, FrameRateSettingsAndTheDeveloperOverlay) {
    // 1 / 0.016 is 62.5, and the label shows 62.
    EXPECT_EQ(FPSDisplay::Label(0.016f), "16.0 ms (62 fps)");
    EXPECT_EQ(FPSDisplay::Label(0.05f), "50.0 ms (20 fps)");
    // Starts from another setting, so the NeverSleep found later must have come from the
    // component.
    eng::Screen::SetSleepTimeout(eng::SleepTimeout::SystemSetting);
    FPSDisplay* fps = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        fps = eng::GameObject::Create("FPS")->AddComponent<FPSDisplay>();
        fps->IsDeveloper = true;
    });
    // 120 frames of 0.02 s give deltaTime room to settle near 0.02, which reads as 1 / 0.02 = 50
    // fps.
    rt.StepFrames(120, 0.02f);
    EXPECT_EQ(eng::Application::TargetFrameRate(), 60);
    EXPECT_EQ(eng::Screen::SleepTimeout(), eng::SleepTimeout::NeverSleep);
    EXPECT_NEAR(fps->deltaTime, 0.02f, 1e-4f);
    ASSERT_NE(fps->label(), nullptr);
    EXPECT_EQ(fps->label()->text(), "20.0 ms (50 fps)");
    // Two percent of the screen height in whole numbers; a height of 960 would give 1920 / 100 =
    // 19.
    EXPECT_EQ(fps->label()->fontSize, eng::Screen::Height() * 2 / 100);
    // The screen settings are static and were changed above, so they are put back for the tests
    // that follow.
    eng::Screen::Reset();
}

TEST_F(UIHelpers, AnimationEventRelays) {
    AnimationEventTrigger* trigger = nullptr;
    PlayFX* fx = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        trigger = eng::GameObject::Create("Relay")->AddComponent<AnimationEventTrigger>();
        auto* go = eng::GameObject::Create("Fx");
        fx = go->AddComponent<PlayFX>();
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        // Keeps the effect still until the test plays it, so its time counts from that call.
        ps->playOnAwake = false;
        fx->vfx = ps;
    });
    rt.StepFrame();
    int fired = 0;
    trigger->Events.AddListener([&] { ++fired; });
    // The method is reached by its name, so the true result also guards against a rename that
    // would break the relay.
    EXPECT_TRUE(trigger->CallMethod("ActionEvent"));
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(trigger->CallMethod("ActiveFalse"));
    EXPECT_FALSE(trigger->gameObject()->activeSelf());

    fx->vfx->Play();
    rt.StepSeconds(0.5f);
    EXPECT_GT(fx->vfx->time(), 0.4f);
    // The effect is already half a second in; ShowFX must rewind it and not let it simply carry
    // on.
    fx->ShowFX();
    EXPECT_TRUE(fx->vfx->isPlaying());
    EXPECT_FLOAT_EQ(fx->vfx->time(), 0);  // from the start again
}

TEST_F(UIHelpers, KeeperSurvivesSceneLoadsOnlyWithChildren) {
    rt.BuildScene([&](eng::Scene&) {
        eng::GameObject::Create("Lonely")->AddComponent<DontDestroyObject>();
        auto* kept = eng::GameObject::Create("Kept");
        // The child is made before the keeper is added, so it is there whenever the keeper looks
        // for children.
        eng::GameObject::Create("Child", kept->transform());
        kept->AddComponent<DontDestroyObject>();
    });
    rt.StepFrame();
    // Loading an empty scene should remove what belongs to the old one, leaving only objects that
    // were kept.
    rt.BuildScene("Next", [](eng::Scene&) {});
    rt.StepFrame();
    EXPECT_EQ(rt.Find("Lonely"), nullptr);
    EXPECT_NE(rt.Find("Kept"), nullptr);
}

TEST_F(UIHelpers, WorldTextGoesOnItsLayerAndTheHelperSwitchesOff) {
    UITextLayer* layer = nullptr;
    eng::TextMesh* text = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        auto* go = eng::GameObject::Create("Caption");
        text = go->AddComponent<eng::TextMesh>();
        layer = go->AddComponent<UITextLayer>();
    });
    rt.StepFrame();
    EXPECT_EQ(text->sortingLayerName(), "New Layer 4");
    // One frame is enough for its work, after which the component has no reason to stay enabled.
    EXPECT_FALSE(layer->enabled());
}

TEST_F(UIHelpers, CaptureKeepsTheLowerLeftBlockAndRestoresTheCamerasOutput) {
    CameraFit* fit = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        auto* go = eng::GameObject::Create("Camera");
        // Nothing else is in the scene, so a captured pixel should show this red.
        go->AddComponent<eng::Camera>()->backgroundColor = eng::Color{1, 0, 0, 1};
        fit = go->AddComponent<CameraFit>();
    });
    rt.StepFrame();
    // A target of the camera's own, far smaller than the capture, so that the check below can tell
    // whether it was put back.
    auto own = eng::RenderTexture::Create(8, 8);
    fit->cam->SetTargetTexture(own);
    fit->CaptureScreenshotToSprite();
    ASSERT_NE(fit->screenshotSprite, nullptr);
    EXPECT_EQ(fit->screenshotSprite->rect(), (eng::Rect{0, 0, 540, 564}));
    EXPECT_EQ(fit->screenshotSprite->pivot(), (eng::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(fit->cam->targetTexture(), own);
    // Pixels can be read only from a Texture2D, so the cast also checks what kind of texture the
    // sprite holds.
    auto* picture = dynamic_cast<eng::Texture2D*>(fit->screenshotSprite->texture().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPixel(10, 10), (eng::Color{1, 0, 0, 1}));
}

TEST_F(UIHelpers, TestBodyStopsDeadOnceAfterAFastPhase) {
    Tester* tester = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        auto* go = eng::GameObject::Create("Body");
        auto* body = go->AddComponent<eng::Rigidbody2D>();
        // Without gravity the body keeps exactly the velocity the test gives it.
        body->SetGravityScale(0);
        tester = go->AddComponent<Tester>();
        tester->rid = body;
        tester->limitVelocity = 5;
    });
    rt.StepFrame();
    tester->rid->SetVelocity({10, 0});
    // Called directly, so the physics cannot alter the velocity between setting and checking it.
    // 10 is above the limit of 5, which only marks the fast phase.
    tester->FixedUpdate();
    EXPECT_FALSE(tester->IsActive);
    tester->rid->SetVelocity({3, 0});
    // The first call below the limit after a fast phase: 3 is under 5, so the body is stopped and
    // the mark is reset. The third call finds no mark and leaves the same speed alone.
    tester->FixedUpdate();
    EXPECT_TRUE(tester->IsActive);
    EXPECT_EQ(tester->rid->velocity(), (eng::Vector2{0, 0}));
    tester->rid->SetVelocity({3, 0});
    tester->FixedUpdate();  // slow all along: left alone
    EXPECT_EQ(tester->rid->velocity(), (eng::Vector2{3, 0}));
}

TEST_F(UIHelpers, SceneSetSkinComposesItsListOnItsOwnSkeleton) {
    auto data = std::make_shared<eng::SkeletonData>();
    data->AddSkin("eyes").SetAttachment("face", "eyes_big");
    data->AddSkin("mouth").SetAttachment("mouth", "smile");
    SetSkinSpine* set = nullptr;
    eng::SkeletonAnimation* skeleton = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        auto* go = eng::GameObject::Create("Hero");
        skeleton = go->AddComponent<eng::SkeletonAnimation>(data);
        set = go->AddComponent<SetSkinSpine>();
        set->skins = {"eyes", "mouth"};
    });
    rt.StepFrame();
    // The skeleton was not assigned; the component has to find the one on its own object.
    EXPECT_EQ(set->skeletonAnimation.get(), skeleton);
    // Both methods are called by name, and in this order: the list is composed first, then worn as
    // "hero-combined".
    EXPECT_TRUE(set->CallMethod("UpdateCharacterSkin"));
    EXPECT_TRUE(set->CallMethod("UpdateCombinedSkin"));
    EXPECT_EQ(skeleton->skeleton().skin().name(), "hero-combined");
    // The two parts fill different slots, so finding both shows that the second did not replace
    // the first.
    ASSERT_NE(skeleton->skeleton().skin().FindAttachment("mouth"), nullptr);
    EXPECT_EQ(skeleton->skeleton().skin().FindAttachment("face")->name, "eyes_big");
}

}  // namespace
