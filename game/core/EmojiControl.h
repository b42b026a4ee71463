#pragma once
// The single reaction face of a level scene: praise (trigger "Love") and
// anger (trigger "Angry"). Each reaction ignores repeats for 2 seconds of
// real time; the two are independent and may play together.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

class EmojiControl : public eng::Component {
public:
    // The face of the current level scene, or none.
    static inline eng::Ref<EmojiControl> Instance;

    eng::Ref<eng::Animator> anim;  // set by the scene
    bool IsAngry = false;
    eng::TweenHandle tweAngry;
    bool IsLove = false;
    eng::TweenHandle tweLove;

    static constexpr float kGuardSeconds = 2.0f;

    EmojiControl() = default;
    // A copy is a face of its own: no guard and no pending call carried over.
    EmojiControl(const EmojiControl& other) : eng::Component(other), anim(other.anim) {}

    void Awake() override;
    void OnDestroy() override;

    void OnLove();
    void OnAngry();

private:
    void React(bool& flag, eng::TweenHandle& guard, const char* trigger);
};
