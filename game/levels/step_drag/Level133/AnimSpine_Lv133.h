#pragma once
// A figure's animations in sequence: OnAnim (wired) waits `timeDelay`, then
// plays the names of `action` one after another, each started when the one
// before completes (its hides and sound then), and rests on the looping
// `anim` with its completion lists. A completion of any other animation
// changes nothing. A second OnAnim after the end replays the last name and
// its completion.
//
// With isLvSp2 it listens for completions only once a sequence starts; it
// listens once, however often OnAnim is called, so the completion lists
// run once per completed sequence.
//
// Bone_Lv133 keeps one object on each bone of a skeleton.
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AnimSpine_Lv133 : public eng::Component {
public:
    struct StepAnimItem {
        std::vector<eng::Ref<eng::GameObject>> ObjHides;
        eng::AudioClipPtr clip;
    };
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    float timeDelay = 0;
    std::vector<std::string> action;
    std::vector<StepAnimItem> stepAnimItems;  // one per name of `action` but the last
    std::string anim;                         // looped at the end
    std::vector<eng::EventList> EventDones;
    std::vector<eng::Ref<eng::GameObject>> ObjActives, ObjHides;
    int indexAction = 0;
    bool isLvSp2 = false;

    void Start() override;
    void OnDestroy() override;
    void OnAnim();
    void OnAnimationComplete(eng::TrackEntry& entry);
    static void RegisterMethods(eng::MethodTable& m) { m.Add("OnAnim", &AnimSpine_Lv133::OnAnim); }

private:
    void Listen();
    eng::Routine Begin();
    eng::EventToken token_ = 0;
};

class Bone_Lv133 : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    std::vector<eng::Ref<eng::GameObject>> ObjBones;  // one per bone, in the skeleton's order

    void Start() override;
    void LateUpdate() override;

private:
    bool bones_ = false;
};
