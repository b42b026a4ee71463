#pragma once
// A chess piece (touch input): let go within distanceX, distanceY of a
// square of trfTargets (world positions; the squares tried in list order,
// a square that holds a piece passed over) it moves onto the first that
// counts in 0.2 s, takes it for good and reports. A piece that lies under
// the others once placed (isBottom) ends at sorting order -2. Off every
// square it stays where it was let go, upright, at its held order.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/TransformTargetDrop.h"

class Level100_Chess_H : public ItemGame {
public:
    static constexpr int kBottomOrder = -2;

    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    std::vector<eng::Ref<TransformTargetDrop>> trfTargets;
    int LayerDrop = 0;
    int LayerDrag = 10;
    float distanceX = 0.5f, distanceY = 0.5f;
    bool isBottom = false;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
