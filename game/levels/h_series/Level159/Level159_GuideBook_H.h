#pragma once
// The guide book of the vehicle level and its close button. A tap on the
// closed book opens it (the animator's "open" on, "close" off), switches
// the book's own touch area off and the button's on; a tap on the button
// while the book is open closes it again and switches the button off. A
// tap on the open book or on the button of a closed book only plays the
// tap sound. DisableAnim freezes the book in the pose it has: its animator
// stops and its touch area goes off for good (only the button switches it
// back on, without any visible change).
//
// The book stays over every screen, drawn above the parts: a part let go
// on it would lie hidden under it, and a press there would open the book
// instead of taking the part. KeptClear moves such a part to just below the
// book.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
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

    static inline eng::Ref<Level159_GuideBook_H> Instance;  // the level's book while it lives

    static constexpr float kClearGap = 0.1f;  // between the book and a part moved clear of it

    void Start() override;
    // `at` (a part's world position, `half` its half size) when the part
    // lies clear of the book; otherwise the point straight below the book
    // where it does.
    eng::Vector3 KeptClear(eng::Vector3 at, eng::Vector2 half) const;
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
