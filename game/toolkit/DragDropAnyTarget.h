#pragma once
// A drag item that may land in any free slot of a list, taking the slot's
// place, sorting order and angle. Slots are tried in list order; a filled
// slot is skipped.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng
class TouchSpriteRenderer;
class TransformTargetDrop;

class DragDropAnyTarget : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;  // none: the sound service's own
    std::vector<eng::Ref<TransformTargetDrop>> listTransTargetDrops;
    std::vector<eng::Vector2> listLocalPosDrops;  // one per slot
    eng::Vector2 sizeDrop{1, 1};
    int LayerDrag = 0;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::GameObject> sprOn;
    eng::EventList onDoneEvent, onFailEvent;
    int sortingOrderBegin = 0;
    float rotateBegin = 0;

    static bool RectOverlaps(eng::Vector2 origin1, eng::Vector2 size1, eng::Vector2 origin2, eng::Vector2 size2);
    void UpdateReferences();

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
