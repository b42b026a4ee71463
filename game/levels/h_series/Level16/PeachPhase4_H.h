#pragma once
// Screen three: a peach piece dropped at the jar's opening lands at once in
// a free place inside the jar and counts for the blender; off target it
// jumps back to its start values used as world coordinates. Either way it
// ends at scale 0.9. Direct input on its collider.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/h_series/framework/ItemPhase.h"
#include "game/toolkit/TransformTargetDrop.h"

class BlenderPhase4_H;

class PeachPhase4_H : public ItemPhase, public eng::IPointerHandler {
public:
    static constexpr float kReleasedScale = 0.9f;

    std::vector<eng::Ref<TransformTargetDrop>> correctForms;  // places inside the jar
    eng::Ref<BlenderPhase4_H> _blender;
    float distance = 1.6f;  // local units around the opening
    bool finish = false;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrag = 10, LayerDrop = 2, resetLayerDrop = 0;
    eng::Vector2 resetPos{0, 0};
    eng::Ref<eng::Collider2D> col;
    eng::Ref<eng::Transform> trueTrf;  // the jar's opening

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};
