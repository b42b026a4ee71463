#pragma once
// A level task dragged by the engine's own input on its collider (dropped
// while play is held or a popup is up): onto the first free target of
// correctForms within `distance` (local positions) it slides there in
// 0.2 s; off target it slides back and turns back to its start in 0.2 s.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TransformTargetDrop.h"

class DragDropNormalTarget_H : public ItemGame, public eng::IPointerHandler {
public:
    std::vector<eng::Ref<TransformTargetDrop>> correctForms;
    eng::Ref<eng::SpriteRenderer> render;
    float distance = 1;
    bool finish = false;
    eng::Ref<eng::Collider2D> col;
    eng::Vector2 resetPos{0, 0};
    float resetRotate = 0;
    int LayerDrop = 0;
    int LayerDrag = 10;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};
