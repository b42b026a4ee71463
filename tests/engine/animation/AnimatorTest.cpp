// Animator and SkeletonAnimation as components on the simulated clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

// Receives the animation events by name, as level scripts do.
class Face : public Component {
public:
    std::vector<std::string> heard;
    // Maps the event names to member functions. The strings must match those given to AddEvent, or
    // the event finds no receiver here.
    static void RegisterMethods(MethodTable& m) {
        m.Add("PlayFxSad", &Face::PlayFxSad);
        m.Add("DoAnimationCallback", &Face::DoAnimationCallback);
    }
    // Stamps the frame number so a test can check the exact frame of delivery, not just that it
    // happened.
    void PlayFxSad() { heard.push_back("sad@" + std::to_string(Time::frameCount())); }
    // Takes text, so an event's int parameter 7 arrives as "7".
    void DoAnimationCallback(std::string arg) { heard.push_back("callback " + arg); }
};

class AnimatorTest : public test::RuntimeTest {
protected:
    // An emoji face: idle loops; "Angry" plays a 0.5 s clip with events,
    // then returns to idle.
    void BuildFace() {
        rt.BuildScene([this](Scene&) {
            GameObject* go = GameObject::Create("Emoji");
            face = go->AddComponent<Face>();
            anim = go->AddComponent<Animator>();
            anim->AddState("idle", 1, true);
            // The second event, at 0.4 s, falls between two frames, 0.375 and 0.4375 s, so it is
            // delivered in the clip's seventh frame.
            anim->AddState("angry", 0.5f).AddEvent(0.25f, "PlayFxSad").AddEvent(0.4f, "DoAnimationCallback", 7).Then("idle");
            anim->AddAnyStateTransition("angry").Trigger("Angry");
        });
        // Runs one frame so that idle is already playing when a test begins.
        Frames(1);
    }
    // Frames of 1/16 s: sums of them are exact, so clip times land on events.
    void Frames(int n) { rt.StepFrames(n, kDt); }
    // A sixteenth of a second: four frames make 0.25 s and eight make the whole 0.5 s clip.
    static constexpr float kDt = 0.0625f;
    Face* face = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysTheClipAndItsEventsReachTheObjectsMethods) {
    BuildFace();
    anim->SetTrigger("Angry");
    Frames(1);  // seen in the frame it was set: the clip is at 1/16 s
    EXPECT_EQ(anim->CurrentClipName(), "angry");
    // Taken with the clip at 1/16 s, so the event at 4/16 s is due three frames later.
    const int start = Time::frameCount();
    Frames(2);
    EXPECT_TRUE(face->heard.empty());
    Frames(1);  // the clip reaches 0.25 s
    ASSERT_EQ(face->heard.size(), 1u);
    EXPECT_EQ(face->heard[0], "sad@" + std::to_string(start + 3));
    // Seven frames in, at 0.4375 s: past the event at 0.4 s but not yet at the end.
    Frames(3);
    EXPECT_EQ(face->heard.back(), "callback 7");  // the int parameter as the method's text
    EXPECT_EQ(anim->CurrentClipName(), "angry");
    Frames(1);  // 0.5 s: the clip ends and goes on to idle
    EXPECT_EQ(anim->CurrentClipName(), "idle");
}

TEST_F(AnimatorTest, DisablingStopsAndEnablingStartsOverFromTheDefaultState) {
    BuildFace();
    anim->SetTrigger("Angry");
    // Stops the clip at 0.125 s, ahead of its first event, so anything heard later would mean it
    // ran on.
    Frames(2);
    anim->SetEnabled(false);
    Frames(16);
    EXPECT_TRUE(face->heard.empty());
    // While disabled, the animator still reports the clip it stopped in.
    EXPECT_EQ(anim->CurrentClipName(), "angry");
    anim->SetEnabled(true);
    // Checked with no frame in between: enabling itself does the reset.
    EXPECT_EQ(anim->CurrentClipName(), "idle");
    // A full second, twice the length of the interrupted clip, shows that it is not resumed.
    Frames(16);
    EXPECT_TRUE(face->heard.empty());
}

TEST_F(AnimatorTest, AnInactiveObjectsAnimatorDoesNotAdvance) {
    BuildFace();
    // The trigger is set while the object is active, so if the animator advanced, its first event
    // would come within four frames.
    anim->SetTrigger("Angry");
    anim->gameObject()->SetActive(false);
    Frames(16);
    EXPECT_TRUE(face->heard.empty());
}

TEST_F(AnimatorTest, ACopyPlaysOnItsOwnAndSendsEventsToItsOwnObject) {
    BuildFace();
    GameObject* copy = Instantiate(*anim->gameObject());
    Animator* copyAnim = copy->GetComponent<Animator>();
    Face* copyFace = copy->GetComponent<Face>();
    copyAnim->SetTrigger("Angry");
    // Five frames are 0.3125 s, between the events at 0.25 and 0.4 s, so the copy hears exactly
    // one.
    Frames(5);
    EXPECT_EQ(copyFace->heard.size(), 1u);
    EXPECT_TRUE(face->heard.empty());
    // The copy's trigger did not carry over to the original.
    EXPECT_EQ(anim->CurrentClipName(), "idle");
}

TEST_F(AnimatorTest, AnEventNoComponentReceivesIsAConsoleLine) {
    rt.BuildScene([this](Scene&) {
        // The object gets no component with an "OnSlice" method, so the event has nowhere to go.
        anim = GameObject::Create("Pliers")->AddComponent<Animator>();
        anim->AddState("cut", 0.2f).AddEvent(0.1f, "OnSlice");
    });
    // Runs to 0.25 s, beyond the event at 0.1 s.
    Frames(4);
    EXPECT_TRUE(rt.LogContains("'cut' AnimationEvent 'OnSlice' has no receiver"));
}

// ---------------------------------------------------------------------------

std::shared_ptr<SkeletonData> Chef() {
    // Builds a new data object on every call, so tests share nothing through it.
    auto data = std::make_shared<SkeletonData>();
    data->name = "chef";
    data->AddAnimation("Idle", 1);
    // Neither 0.3 nor 0.6 s is a multiple of the 1/16 s frame, so the event and the end show up in
    // the first frame that crosses them.
    data->AddAnimation("Action", 0.6f).AddEvent("Cut", 0.3f);
    data->AddSkin("M1");
    // The root goes in first because a bone's parent has to exist already.
    data->AddBone("root", "", 0, 0);
    data->AddBone("knife", "root", 1, 2);
    return data;
}

class SkeletonComponentTest : public test::RuntimeTest {
protected:
    // The returned pointer is borrowed from the scene's object. It is assigned inside the scene
    // callback, so the callback has to have run before this returns.
    SkeletonAnimation* Build() {
        SkeletonAnimation* anim = nullptr;
        rt.BuildScene([&](Scene&) {
            GameObject* go = GameObject::Create("Chef");
            // Moved off the origin so that world positions differ from positions within the
            // skeleton.
            go->transform()->SetPosition({10, 0, 0});
            anim = go->AddComponent<SkeletonAnimation>(Chef());
            anim->initialSkinName = "M1";  // set after adding: taken when it wakes
            anim->animationName = "Idle";
            anim->loop = true;
        });
        return anim;
    }
};

TEST_F(SkeletonComponentTest, BuildsFromItsEditorValuesAndPlaysOnTheFrameClock) {
    SkeletonAnimation* anim = Build();
    EXPECT_EQ(anim->skeleton().skin().name(), "M1");
    ASSERT_TRUE(anim->state().GetCurrent(0));
    EXPECT_EQ(anim->state().GetCurrent(0)->animationName(), "Idle");
    std::vector<std::string> heard;
    // Replaces the looping Idle on track 0. The listeners below hang on this entry alone, so
    // Idle's notifications cannot mix in.
    auto entry = anim->state().SetAnimation(0, "Action", false);
    entry->OnEvent += [&](TrackEntry&, const SkeletonEvent& e) { heard.push_back(e.name); };
    entry->OnComplete += [&](TrackEntry& e) { heard.push_back("done " + e.animationName()); };
    rt.StepFrames(4, 0.0625f);  // 0.25 s
    EXPECT_TRUE(heard.empty());
    rt.StepFrames(1, 0.0625f);  // past the event at 0.3 s
    EXPECT_EQ(heard, std::vector<std::string>{"Cut"});
    // Nine frames in all, 0.5625 s: still short of the end at 0.6 s.
    rt.StepFrames(4, 0.0625f);
    EXPECT_EQ(heard.size(), 1u);
    rt.StepFrames(1, 0.0625f);  // past the end at 0.6 s
    EXPECT_EQ(heard, (std::vector<std::string>{"Cut", "done Action"}));
}

TEST_F(SkeletonComponentTest, ItsTimeScaleAndTheGamesBothApplyAndAHiddenSkeletonWaits) {
    SkeletonAnimation* anim = Build();
    // The two scales multiply to 1, so the clip runs at normal pace. With only the 2 it would
    // finish in the fifth frame, with only the 0.5 in the twentieth; finishing in the tenth proves
    // both apply.
    anim->timeScale = 2;
    rt.SetTimeScale(0.5f);
    int completes = 0;
    auto entry = anim->state().SetAnimation(0, "Action", false);
    entry->OnComplete += [&](TrackEntry&) { ++completes; };
    anim->gameObject()->SetActive(false);  // plays only while shown
    // More than three times the clip's length, so the lack of a completion is due to the object
    // being hidden.
    rt.StepSeconds(2, 0.0625f);
    EXPECT_EQ(completes, 0);
    anim->gameObject()->SetActive(true);
    rt.StepFrames(9, 0.0625f);  // 2 x 0.5 x 0.5625 s of clip
    EXPECT_EQ(completes, 0);
    // The tenth shown frame reaches 0.625 s, past the 0.6 s end. The hidden time added nothing.
    rt.StepFrames(1, 0.0625f);
    EXPECT_EQ(completes, 1);
}

TEST_F(SkeletonComponentTest, BoneWorldPositionGoesThroughTheObjectsTransform) {
    SkeletonAnimation* anim = Build();
    // The object's position (10, 0) plus the bone's (1, 2) within the skeleton.
    EXPECT_EQ(anim->BoneWorldPosition("knife"), Vector3(11, 2, 0));
    anim->transform()->SetLocalScale({2, 2, 1});
    // Scale applies to the bone's offset only, not to the object's position: 10 + 2 x 1 and 0 + 2
    // x 2.
    EXPECT_EQ(anim->BoneWorldPosition("knife"), Vector3(12, 4, 0));
    // An unknown bone falls back to the object's own position.
    EXPECT_EQ(anim->BoneWorldPosition("none"), Vector3(10, 0, 0));
}

}  // namespace
