#pragma once
// The face level. Each piece goes onto its own place (the lifted drag, box
// rule against its place, world positions); placed, it settles there in
// 0.3 s, reports, and tells the tracker, which, with its last piece in,
// reports too, swaps the sad mouth for the happy one and shows love.
//
// A placed piece takes no more presses from the moment it reports: the
// collider only goes off when the settle ends, and a press in between
// would otherwise lift the piece off a place it has already reported.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level62_TrackDoneItem_H : public ItemGame {
public:
    static inline eng::Ref<Level62_TrackDoneItem_H> Intance;

    std::vector<eng::Ref<ItemGame>> itemGames;
    eng::Ref<eng::GameObject> sadMouth, happyMouth;
    eng::Ref<EmojiControl> emoji;

    void Start() override { Intance = this; }
    void RemoveItem(ItemGame* item);

private:
    void DoneLevel();
    static inline const int teardown_ = eng::AtTeardown([] { Intance.Reset(); });
};

class DragDropOneToOneReset_H : public ItemGame {
public:
    static constexpr float kSettleTime = 0.3f;

    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::Transform> trfDrop;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Collider2D> col;
    float distanceX = 0.5f, distanceY = 0.5f;
    bool isNewCheck = false;
    float rotateBegin = 0;
    eng::Vector2 posBegin{0, 0};
    int resetLayerDrop = 0;

    void Start() override;
    bool Placed() const { return placed_; }

private:
    bool placed_ = false;

    void OnDown();
    void OnDrag();
    void OnUp();
    void OnUpTrue(eng::Vector3 localPositionDrop);
};
