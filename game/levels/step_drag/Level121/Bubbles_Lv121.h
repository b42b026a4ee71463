#pragma once
// The bubble scene. Now and then the creature blows a burst of bubbles from
// its mouth; they drift right, and the player pops them with taps. The
// counter ("3/10") counts the pops; at the total the manager reports its
// step done, directly, and later taps pop nothing. That report does not
// move the steps on, so the bubbles are the scene's last step.
//
// A burst draws N from 8 to 14 and emits half of it, rounded up (4 to 7),
// 0.1 s apart; its sound plays 0.1 s after the last. Bubbles and pop
// effects are pools used in turn; a bubble still in flight is placed
// again when its turn comes. Bubbles vanish at the scene's trigger edges.
//
// While play is held (a popup, the game pending) nothing moves on: the
// creature's clock stands, it idles instead of blowing, a burst waits
// between its bubbles and the bubbles in flight hang where they are.
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/Contacts.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng
class ItemStep;
class Bubble_Lvl;

class Bubble_Manager_Lv121 : public SceneInstance<Bubble_Manager_Lv121> {
public:
    static constexpr float kPockTime = 0.17f;
    static constexpr float kPockZ = -5;
    static constexpr float kEmitGap = 0.1f;
    static constexpr int kBurstMin = 8, kBurstMax = 14;  // the draw, both ends possible

    static inline bool isPlay = true;  // pops count

    eng::Ref<ItemStep> itemStep;
    int total = 100;
    eng::Ref<eng::Text> txt;
    int count = 0;
    std::vector<eng::Ref<Bubble_Lvl>> bubble_Lvls;
    std::vector<eng::Ref<eng::GameObject>> pocks;
    int _indexPox = 0;
    int _index = 0;
    eng::AudioClipPtr startAudio;

    void Start() override;
    void GetCount();
    void GetPock(eng::Vector3 position);
    void ActionBubble(eng::Vector3 position);
    eng::Routine Burst(eng::Vector3 position);
    // The bubbles a burst of draw n emits: the least whole number not below n / 2.
    static int BurstSize(int n);

protected:
    void InitAwake() override { isPlay = true; }

private:
    void ShowCount(int shown);
};

class Bubble_Lvl : public eng::Component, public eng::IPointerHandler, public eng::ITriggerHandler {
public:
    static constexpr float kSlowest = 2, kFastest = 5;

    bool isActive = false;  // can be popped
    eng::Ref<eng::Rigidbody2D> rig;
    eng::AudioClipPtr touch;

    void OnEnable() override { isActive = true; }
    void OnDisable() override {
        isActive = false;
        held_ = false;
    }
    void Update() override;
    void OnMouseDown() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    // Drifts right at a speed from 2 to 5.
    void AddForce();

private:
    bool held_ = false;
    eng::Vector2 drift_{0, 0};  // the velocity it had when play was held
};

class AnimSpine_Lv121 : public eng::Component {
public:
    static constexpr float kRest = 2;            // seconds between bursts
    static constexpr float kFirstAction = 50;    // the action plays once by itself this late

    eng::Ref<eng::SkeletonAnimation> anim;
    std::string animIdle, animAction;
    eng::Ref<eng::GameObject> point;  // where the bubbles come out
    eng::Ref<Bubble_Manager_Lv121> bubble;
    float time = kRest;               // until a burst is allowed

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Completed();
    eng::Routine LateAction();
    eng::EventToken token_ = 0;
};
