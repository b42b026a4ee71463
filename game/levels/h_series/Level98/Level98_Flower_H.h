#pragma once
// The flower bed. A flower is carried one unit above the finger (touch
// input, the lifted drag) and let go over a place: the free places are
// tried in list order and the first whose box holds the flower (world
// positions, bounds inclusive) takes it. The flower then moves onto the
// place, reports and hides; the place's own picture shows the flower from
// then on. Over no free place it turns back and slides back to its start.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

// A place: its picture of the placed flower is hidden until a flower lands.
class Level98_Target_H : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> render;
    bool HasItem = false;  // never cleared

    void Start() override;
    void SetHasItem();
};

class Level98_Flower_H : public ItemGame {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    int LayerDrag = 10;
    std::vector<eng::Ref<Level98_Target_H>> dropTargets;  // in test order
    float distanceX = 0.5f, distanceY = 0.5f;
    // Stored at start.
    eng::Vector2 posBegin{0, 0};
    float rotateBegin = 0;  // z of the local rotation, degrees in [0, 360)
    int resetLayerDrop = 0;

    void Start() override;
    // Fills touch and render from the flower's own object.
    void UpdateReference();
    void OnUpTrue(eng::Vector3 localPositionDrop);
    void OnUpFalse();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
