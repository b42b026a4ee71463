#pragma once
// The guide book of the vehicle level and its close button. A tap on the
// closed book opens it (the animator's "open" on, "close" off), switches
// the book's own touch area off and the button's on; a tap on the button
// while the book is open closes it again and switches the button off. A
// tap on the open book or on the button of a closed book only plays the
// tap sound. DisableAnim freezes the book in the pose it has: its animator
// stops and its touch area goes off for good (only the button switches it
// back on, without any visible change).
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/TouchSpriteRenderer.h"

class Level159_CloseBook_H;

class Level159_GuideBook_H : public eng::Component {
public:
    eng::Ref<eng::Animator> _animator;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::AudioClipPtr clipPick;  // may be none
    eng::Ref<eng::BoxCollider2D> _col;
    eng::Ref<Level159_CloseBook_H> _closeBook;
    bool _isOpen = false;

    void Start() override;
    void OnCloseBook();
    void DisableAnim();

private:
    void OnDown();
    void PlayAnimationOpen();
    void PlayAnimationClose();
};

class Level159_CloseBook_H : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::AudioClipPtr clipPick;  // may be none
    eng::Ref<Level159_GuideBook_H> _guide;  // may be none
    eng::Ref<eng::BoxCollider2D> _box;

    void Start() override;
    void OnActive();

private:
    void OnDown();
};
