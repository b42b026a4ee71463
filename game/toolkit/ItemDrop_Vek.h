#pragma once
// A drop slot of a step: a trigger collider that a dragged item meets. A
// slot is open until it takes an item; then its collider goes off and the
// step runs its finishing test.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider2D;
}

class ItemDrag_Vek;
class ItemStep;

class ItemDrop_Vek : public eng::Component {
public:
    eng::Ref<ItemStep> itemStep;  // set by the step's Init
    bool isDone = false;
    eng::Ref<eng::Collider2D> col;
    float scaleItem = 1;
    eng::Ref<eng::GameObject> parent;  // when set the item becomes the slot's child

    void Awake() override;
    void Start() override { isDone = false; }

    // Closes the slot and runs the step's finishing test.
    virtual void GetItem(ItemDrag_Vek* item);
    // Puts the item on the slot: 0.05 nearer the camera, scaled to scaleItem.
    virtual void SetItem(ItemDrag_Vek* item);
    void OnActive();
    void OffActive();
    void GetItemStep(ItemStep* step, int i);

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void SetColliderEnabled(bool on);
};
