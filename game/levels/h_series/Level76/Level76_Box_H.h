#pragma once
// The box level. A second after the start the box's animator comes on: its
// opening clip pops the objects out (InitObject). Each object is carried
// one unit above the finger (touch input) onto its place, compared on
// local positions; placed, it moves there, takes no more input, reports and
// tells the box. With every item placed the box closes; its closing clip
// calls ActiveVFX (the sparkle, the sound, the face's love), and the box,
// itself a task, reports two seconds later.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/framework/InitObject_H.h"

class Level76_Box_H : public ItemGame {
public:
    static constexpr float kStartAfter = 1, kDoneAfter = 2;

    std::vector<eng::Ref<InitObject_H>> objects;
    std::vector<eng::Ref<ItemGame>> itemGames;
    eng::Ref<eng::GameObject> vfxClean;
    eng::AudioClipPtr clipClean;
    eng::Ref<EmojiControl> emojiControl;
    eng::Ref<eng::Animator> animator;  // its own, bool "close"

    static void RegisterMethods(eng::MethodTable& m);
    void Start() override;
    void TrackFullBox(ItemGame* item);
    // Called by the opening and closing clips.
    void InitObject();
    void ActiveVFX();

private:
    void CallStart();
    void DoneLevel() { Done(); }
};

class Level76_DragDropOneToOne_H : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::Transform> dropTarget;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<Level76_Box_H> trackFill;
    float distanceX = 0.6f, distanceY = 0.6f;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    float rotateBegin = 0;
    eng::Vector2 posBegin{0, 0};
    int resetLayerDrop = 0;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
