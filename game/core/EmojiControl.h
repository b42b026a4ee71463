#pragma once
// The single reaction face of a level scene: praise (trigger "Love") and
// anger (trigger "Angry"). Each reaction ignores repeats for 2 seconds of
// real time; the two are independent and may play together.
//
// Where the face is shown (`look` set), it is drawn as a face: a yellow
// disc whose eyes and mouth show its mood. Praise shows the loving face and
// anger the angry one while the reaction's guard runs, then the face goes
// back to neutral (or to the other reaction, still running); a won level
// shows the happy face and a level out of time the sad one.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/SceneInstance.h"

class EmojiControl : public SceneInstance<EmojiControl> {
public:
    enum class Mood { Neutral, Love, Happy, Sad, Angry };

    eng::Ref<eng::Animator> anim;  // set by the scene
    eng::Ref<eng::SpriteRenderer> look;  // the drawn face, when shown
    bool IsAngry = false;
    eng::TweenHandle tweAngry;
    bool IsLove = false;
    eng::TweenHandle tweLove;

    static constexpr float kGuardSeconds = 2.0f;

    EmojiControl() = default;
    // A copy is a face of its own: no guard and no pending call carried over.
    EmojiControl(const EmojiControl& other) : SceneInstance(other), anim(other.anim), look(other.look) {}

    void InitAwake() override;
    void ReleaseDestroy() override;

    void OnLove();
    void OnAngry();
    // Shows a mood until a reaction or the next call changes it.
    void Show(Mood mood);
    Mood mood() const { return mood_; }

    // The face's picture for a mood, `size` world units across; its sprite
    // is named "face " and the mood's name ("face angry").
    static eng::SpritePtr Picture(Mood mood, float size);
    static const char* NameOf(Mood mood);

private:
    void React(bool& flag, eng::TweenHandle& guard, const char* trigger, Mood mood);
    // The mood the face falls back to when a reaction's guard ends.
    void Settle();

    Mood mood_ = Mood::Neutral;
};
