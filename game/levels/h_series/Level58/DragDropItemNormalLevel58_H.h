#pragma once
// The reveal level's item, dragged by the engine's own input on its
// collider (dropped while play is held or a popup is up). Picked up it
// comes to the front (the level's depth counter); let go within `distance`
// of the drop point (world x and y) it goes into the first free target of
// the list, wherever that lies, is switched off for good, reports, and the
// target shows what it hid. Otherwise it slides back and turns back.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/TransformTargetDrop.h"

class DragDropItemNormalLevel58_H : public ItemGame, public eng::IPointerHandler {
public:
    static constexpr float kPressTime = 0.2f;

    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::Transform> trfDrop;
    std::vector<eng::Ref<TransformTargetDrop>> correctForms;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::SpriteRenderer> render;
    float distance = 1;
    float rotateBegin = 0;
    eng::Vector2 posBegin{0, 0};
    int resetLayerDrop = 0;
    eng::Ref<eng::Collider2D> col;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void ActiveFalse();
};
