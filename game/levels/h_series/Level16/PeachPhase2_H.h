#pragma once
// Screen one of the peach jam: each peach is dropped into the water (its own
// place there for good), washes in 0.5 s, then goes onto a free place of
// the white plate, where it reports the level and its screen and is shown
// by the place. Direct input on its own collider.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TransformTargetDrop.h"

class ItemPhase;

// The water: its bool "on" runs the water animation.
class Water_Pot_H : public eng::Component {
public:
    eng::Ref<eng::Animator> _animator;
    void PlayAnimWater(bool play) {
        if (_animator) _animator->SetBool("on", play);
    }
};

class PeachPhase2_H : public ItemGame, public eng::IPointerHandler {
public:
    static constexpr float kWaterReach = 2.4f;  // local units around the water
    static constexpr float kWashSeconds = 0.5f;
    static constexpr int kPourSound = 5;

    std::vector<eng::Ref<TransformTargetDrop>> correctForms;    // plate places
    std::vector<eng::Ref<TransformTargetDrop>> correctWaterTrf;  // water places
    eng::Ref<eng::Transform> whitePlate;
    eng::Ref<ItemPhase> _itemPhase;
    float distance = 1.5f;  // world units around the plate
    bool finish = false;
    bool isNearWater = false;
    eng::Ref<Water_Pot_H> water;
    eng::Ref<eng::GameObject> _dirtyPeach, _topPeach;
    float timeWater = 0;
    bool doneWater = false;
    eng::Ref<eng::SpriteRenderer> render1, render2, render3;
    int LayerDrag1 = 10, LayerDrag2 = 11, LayerDrag3 = 12;
    int resetLayer1 = 0, resetLayer2 = 0, resetLayer3 = 0;
    int layerDropWater1 = 0, layerDropWater2 = 0, layerDropWater3 = 0;
    bool playSoundRour = false;
    eng::Vector2 resetPos{0, 0};

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void Orders(int a, int b, int c);
    bool IntoWater();
};
