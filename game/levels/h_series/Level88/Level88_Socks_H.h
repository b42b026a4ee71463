#pragma once
// A sock, dragged by the engine's own input on its collider, taken at any
// time (also while a popup is up or play is held: its report then waits
// with the level's other held reports). It is lifted a unit at its press
// and carried a unit above the finger. Let go over a free slot of trfDrops
// (world box rule, slots in list order) it lies there: in its correct slot
// it is fixed and reports; in a wrong one it blocks that slot until it is
// picked up again, which frees it. Over no free slot it stays where it was
// let go, at its held order.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"

class Level88_TargetDrop_H;

class Level88_Socks_H : public ItemGame, public eng::IPointerHandler {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<Level88_TargetDrop_H> correctTrfDrop;
    std::vector<eng::Ref<Level88_TargetDrop_H>> trfDrops;  // in test order
    int LayerDrag = 10;
    int LayerDrop = 0;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::BoxCollider2D> boxCollider;
    float distanceX = 0.5f, distanceY = 0.5f;
    eng::Ref<Level88_TargetDrop_H> targetDroped;  // the slot it lies in
    // Recorded in the scene: the spot it flies to from the bag and its order.
    int resetLayerDrop = 0;
    eng::Vector3 posBegin{0, 0, 0};
    bool isCorrectPos = false;

    // Records the sock's spot, renderer, collider and order as the scene's values.
    void UpdateReferences();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void OnUpTrue(eng::Vector3 localPositionDrop, bool _correctPos);
    void ActiveFalse();
};
