#pragma once
// A drag item that may go to any of several places (TransformTargetDrop).
// On release the places are tried in list order, and the first free one
// whose centre lies within `distance` of the item (x and y, inclusive)
// takes it: the item jumps onto it, occupies it, switches its bridge off,
// reports done and fires EventDone. Otherwise it jumps back to where it
// started, at depth 0. Several items may share one list of places, each
// place taking one of them.
//
// While held it follows the finger 0.9 of the way on every drag, its depth
// pulled the same share toward 0.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

class TouchSpriteRenderer;
class TransformTargetDrop;

class DragDropItemMultiTarget : public ItemGame {
public:
    std::vector<eng::Ref<TransformTargetDrop>> correctForms;  // tried in this order
    eng::Ref<TouchSpriteRenderer> touch;                      // required
    float distance = 1;
    bool finish = false;
    eng::Vector2 resetPos{0, 0};
    eng::AudioClipPtr clipPut, clipPick;  // none: the sound service's own
    eng::EventList EventDone;

    static constexpr float kPressScaleTime = 0.1f;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    // The first free place within reach, or null.
    TransformTargetDrop* PlaceInReach() const;
};
