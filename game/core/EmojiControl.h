#pragma once
// The single reaction face of a level scene: praise (trigger "Love") and
// anger (trigger "Angry"). Each reaction ignores repeats for 2 seconds of
// real time; the two are independent and may play together.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/SceneInstance.h"

class EmojiControl : public SceneInstance<EmojiControl> {
public:
    eng::Ref<eng::Animator> anim;  // set by the scene
    bool IsAngry = false;
    eng::TweenHandle tweAngry;
    bool IsLove = false;
    eng::TweenHandle tweLove;

    static constexpr float kGuardSeconds = 2.0f;

    EmojiControl() = default;
    // A copy is a face of its own: no guard and no pending call carried over.
    EmojiControl(const EmojiControl& other) : SceneInstance(other), anim(other.anim) {}

    void InitAwake() override;
    void ReleaseDestroy() override;

    void OnLove();
    void OnAngry();

private:
    void React(bool& flag, eng::TweenHandle& guard, const char* trigger);
};
