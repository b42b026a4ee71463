#pragma once
// Small scene components of the step scenes: short effects, sounds, delayed
// shows and hides, followers. Most start by themselves when their object is
// first updated or enabled; wait_Vek's two operations are wired in scenes.
// None reports a task. Their delays run in the game's scaled time; their
// fades act on the sprite's material colour.
//
// AnimLiqid_Vek: each time it is enabled, plays one sprite set at 0.15 s a
// frame, then one more 0.15 s, switches its objects and hides itself (set
// 5 first shows nothing for 2 s and switches its second objects).
// Audio_Vek: starts its source's clip on its first frame when sound is on;
// otherwise the source stays muted for the life of the scene.
// BoneUpdater: after every frame's updates puts one object on each bone.
// Fur_line_Vek: once its target is up at `pointOn` in its own step, shows
// the line and keeps it under the target's x (its y stays).
// ItemActive_Vek: shows and hides its objects `time` after its first frame.
// animScale: each time it is enabled squashes its target's y scale to 0.85
// and back, 0.15 s each way.
// Opacity_Sprite_On_Off: on its first frame fades its own sprite in, or out
// and then hides itself.
// Sound_Vek: plays its clip on the loop channel from its first frame and
// silences the channel when disabled.
// wait_Vek: after `timeDelay` switches its start objects and plays
// `waterhot`; after `timeDelay` more starts its figure looping and shows
// `Oblight`.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace eng {
class AudioSource;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng

class AnimLiqid_Vek : public eng::Component {
public:
    static constexpr float kFrame = 0.15f;
    static constexpr int kLongSet = 5;     // the set that waits, then switches its second objects
    static constexpr float kLongWait = 2;

    struct TypeLiqid_Vek {
        std::vector<eng::SpritePtr> sprs;
    };
    int index = 0;
    eng::Ref<eng::SpriteRenderer> spr;
    std::vector<eng::Ref<eng::GameObject>> ObjHideDones, ObjShowDones, ObjHideDones1, ObjShowDones1;
    std::vector<TypeLiqid_Vek> typeLiqid_Vek;

    void OnEnable() override;

private:
    eng::Routine Play();
};

class Audio_Vek : public eng::Component {
public:
    eng::Ref<eng::AudioSource> audioSource;
    eng::AudioClipPtr soundClip;
    bool isLoop = false;

    void Start() override;
};

// Puts each object on its bone (in the skeleton's order), positions only;
// bones past the last object have none.
void FollowBones(eng::SkeletonAnimation* skeleton, const std::vector<eng::Ref<eng::GameObject>>& objects);

class BoneUpdater : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    std::vector<eng::Ref<eng::GameObject>> boneObjects;  // one per bone, in the skeleton's order

    void Start() override;
    void LateUpdate() override;

private:
    bool bones_ = false;  // the skeleton's bones were taken
};

class Fur_line_Vek : public eng::Component {
public:
    eng::Ref<eng::GameObject> Fur_line;
    eng::Ref<eng::GameObject> target;
    bool isOn = false;
    float pointOn = 0;  // the target's world y that switches it on
    eng::Vector3 point_line{0, 0, 0};
    int index = 0;      // its step

    void Start() override;
    void Update() override;
};

class ItemActive_Vek : public eng::Component {
public:
    float time = 0;
    std::vector<eng::Ref<eng::GameObject>> ObjOnTouchs, ObjOffTouchs;

    void Start() override;

private:
    eng::Routine Later();
};

class animScale : public eng::Component {
public:
    static constexpr float kSquash = 0.85f;
    static constexpr float kHalf = 0.15f;

    eng::Ref<eng::GameObject> Target;

    void OnEnable() override;
};

class Opacity_Sprite_On_Off : public eng::Component {
public:
    bool isOn = false;
    float timeDelay = 0;
    float timeAnim = 0.35f;

    void Start() override;
};

class Sound_Vek : public eng::Component {
public:
    eng::AudioClipPtr soundClip;
    bool isLoop = false;

    void Start() override;
    void OnDisable() override;

private:
    bool started_ = false;
};

class wait_Vek : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> ObjHideDones, ObjShowDones;
    eng::AudioClipPtr soundFire;
    std::vector<eng::Ref<eng::GameObject>> startObjHideDones, startObjShowDones;
    float timeDelay = 0;
    eng::AudioClipPtr waterhot, soundStone;
    eng::Ref<eng::SkeletonAnimation> anim;
    std::string nameAnim;
    eng::Ref<eng::GameObject> Oblight, fire;

    void Start() override;
    void OnSoundStone();
    void OnShow();
    static void RegisterMethods(eng::MethodTable& m);

private:
    eng::Routine Run();
};
