#pragma once
// A piece with its own place, dragged by the engine's own input on its
// collider, taken at any time (also while a popup is up or play is held:
// its report then waits with the level's other held reports). Let go within
// distanceX, distanceY of trfDrop (world positions) it moves there in
// 0.2 s, switches its collider off and reports; off its place it stays
// where it was let go, upright, back at its start order.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerHandler.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"

class Level101_DragDropItem_H : public ItemGame, public eng::IPointerHandler {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::Transform> trfDrop;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::SpriteRenderer> render;
    float distanceX = 0.5f, distanceY = 0.5f;
    eng::Ref<eng::Collider2D> col;
    int resetLayerDrop = 0;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};
