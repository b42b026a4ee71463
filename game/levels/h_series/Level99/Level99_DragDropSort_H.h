#pragma once
// The swap-sort row. Each item rests at its home slot; dragged (touch
// input, following the finger) over another item, it pushes that item into
// its own home slot in 0.2 s and takes the other's place as its new home,
// one swap at a time. Let go anywhere, it slides back to its home. When
// every item's home is its right slot (within 0.3 on x and y) the sort
// task reports, also in the middle of a drag.
//
// Home slots are compared with world positions and moved to as local
// ones: the row's parent has no offset, rotation or scale.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level99_TrackTruePos_H;

class Level99_DragDropSort_H : public eng::Component {
public:
    static constexpr float kReach = 0.3f;  // the swap's touch radius and the right slot's tolerance

    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrag = 10;
    eng::Ref<eng::Transform> _trueTrf;
    eng::Ref<Level99_TrackTruePos_H> trackTruePos;
    eng::Vector3 beginPos{0, 0, 0};  // the home slot
    bool isChanged = false;
    bool isTruePos = false;

    void Start() override;
    void TrackTruePosition();
    void SetPosition(eng::Vector3 position) { beginPos = position; }
    // Fills touch and render from the item's own object and takes its
    // local position as its home.
    void UpdateReference();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level99_TrackTruePos_H : public ItemGame {
public:
    std::vector<eng::Ref<Level99_DragDropSort_H>> items;

    void TrackPos();
    bool AllItemsDone() const;
    void TrackDoneLevel();
};
