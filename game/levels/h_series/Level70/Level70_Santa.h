#pragma once
// The Santa run. Pressed through his touch bridge, Santa runs (the bool
// "run", the laugh and the run sounds); while he is held and the pointer's
// button is down he is moved through his rigid body, in the physics steps,
// 0.9 of the way to the finger. A release stops him. Entering the trigger
// tagged "Hive" while his bridge is on, he laughs, his animator's "end" is
// set, he reports, takes no more input and gives way to his end picture.
//
// He reads the held button, and moves, only while a level is played with
// nothing holding it: not pending and no popup open, the same gate as his
// touch bridge's, so a finger on an open popup never steers him. A release
// that a popup swallowed leaves him held: he follows again once play
// resumes and the button is down, until the next release.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level70_Santa : public ItemGame, public eng::ITriggerHandler {
public:
    static constexpr const char* kHiveTag = "Hive";
    static constexpr float kFollowShare = 0.9f;

    eng::Ref<eng::GameObject> santaEnd;
    eng::Ref<eng::AudioSource> sourceRun, sourceLaugh;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Rigidbody2D> rid;
    eng::Ref<eng::Animator> animator;  // bools "run" and "end"
    bool IsMouse = false;
    bool IsTouch = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // Whether a level is played now with nothing holding it.
    static bool Steerable();

private:
    void OnDown();
    void OnUp();
};
