#pragma once
// Screen two of the peach jam, the peaches and their halves. A whole peach
// goes onto the cutting spot when the board is free (and lets the knife
// cut); a half goes into a free place of the box. Either jumps back off
// target, to its press-time (peach) or start (half) values used as world
// coordinates, and keeps the scale of its press. The press is not held back
// by a popup; drag and release are (direct input).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/h_series/framework/ItemPhase.h"
#include "game/toolkit/TransformTargetDrop.h"

class PeachPhase3_H : public ItemPhase, public eng::IPointerHandler {
public:
    static constexpr float kSpotTaken = 0.1f;  // a skinned peach this near the spot holds the board

    eng::AudioClipPtr clipPut, clipPick;
    float distance = 1.5f;  // world units around the board
    bool finish = false;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrag = 10, LayerDrop = 3, resetLayerDrop = 0;
    eng::Vector2 resetPos{0, 0};
    eng::Ref<eng::Transform> trueTrfThot;  // the board
    eng::Ref<eng::Transform> trfCorrect;   // the spot; its sprite shows the peeled peach
    std::vector<eng::Ref<eng::GameObject>> trfPeachWithSkins;
    eng::Ref<eng::Collider2D> col;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // An active skinned peach other than `released` lies on the spot: the
    // peach being let go is never an occupant of the spot it is let go on.
    static bool SpotTaken(const std::vector<eng::Ref<eng::GameObject>>& skins, const eng::Transform& spot,
                          const eng::GameObject* released);

private:
    void JumpBack();
};

class PeachSlicedPhase3_H : public ItemPhase, public eng::IPointerHandler {
public:
    eng::AudioClipPtr clipPut, clipPick;
    std::vector<eng::Ref<TransformTargetDrop>> correctForms;  // box places, each with a TransformTargetPhase_H
    float distance = 1.8f;  // local units around the box
    bool finish = false;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrag = 10, resetLayerDrop = 0;
    eng::Vector2 resetPos{0, 0};
    eng::Ref<eng::Transform> trueTrfBox;
    eng::Ref<eng::Collider2D> col;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};
