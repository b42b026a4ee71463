#pragma once
// The dog walk. Three kinds of task, all through touch input:
//   the basket, dragged within `distance` of its place (world x and y),
//   gives way to the placed basket, which from then on takes items; off its
//   place it slides back and turns back;
//   each item, let go over the placed basket (box rule, world positions)
//   once the basket takes items, shrinks and drops into it in 0.5 s, fires
//   its ClickEvent and reports; before that, or off the basket, it slides
//   back and turns back;
//   the dog, tapped at any time, plays "Action", reports at once, walks to
//   its destination in `moveSpeed` seconds and is hidden there.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level67_Basket_H : public eng::Component {
public:
    bool canDrop = false;
};

class Level67_DragDropBasket_H : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<Level67_Basket_H> level67_Basket_H;
    eng::Ref<eng::GameObject> basket_object;
    eng::Ref<EmojiControl> emojiControl;
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<TouchSpriteRenderer> touch;
    float distance = 1;
    float rotateBegin = 0;
    eng::Vector2 posBegin{0, 0};

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level67_DragDropItem_H : public ItemGame {
public:
    static constexpr float kShrink = 0.6f, kDropTime = 0.5f;

    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::Transform> trfDrop;       // carries the Level67_Basket_H
    eng::Ref<eng::Transform> correctForms;  // the point in the basket
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    float distanceX = 0.8f, distanceY = 0.8f;
    eng::EventList ClickEvent;
    float rotateBegin = 0;
    eng::Vector2 posBegin{0, 0};
    int resetLayerDrop = 0;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level67_DogMove_H : public ItemGame {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kAction = "Action";

    eng::AudioClipPtr clipPick;
    eng::Ref<eng::SkeletonAnimation> _skeleton;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> destinationPos;
    float moveSpeed = 1;  // seconds of the walk
    eng::EventList Event;

    void Start() override;

private:
    void OnDown();
};
