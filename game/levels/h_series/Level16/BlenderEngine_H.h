#pragma once
// The blender of screen three: its counter of pieces (BlenderPhase4_H), its
// base and switch (BlenderEngine_H), its lid (LidPhase4_H).
//
// The lid counts as closed while it lies within 0.1 of its place on the
// blender, world (1.52, 5.973): only then does the base blend, and the jar
// cannot be taken.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/input/IPointerHandler.h"
#include "game/core/TouchSpriteRenderer.h"

namespace BlenderLid {
inline constexpr eng::Vector2 kClosedAt{1.52f, 5.973f};
constexpr float kClosedReach = 0.1f;
bool IsClosed(const eng::GameObject* lid);
}  // namespace BlenderLid

class BlenderPhase4_H : public eng::Component {
public:
    static constexpr int kEnoughPeach = 6;

    eng::Ref<eng::GameObject> _cupBlender, _engineBlender, lid;
    int peachCount = 0;

    void Start() override;
    void TrackEnoughPeach();
};

class LidPhase4_H : public eng::Component {
public:
    static constexpr float kLiftAway = 0.5f;   // from its place, to be set aside
    static constexpr float kAsideTime = 0.4f;

    eng::Ref<eng::Transform> trfLidBefore, trfLidAfter;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Collider2D> col;
    float distance = 1;  // local units
    int layerDrag = 10, layerDrop = 6, resetLayer = 0;
    eng::Vector2 resetPos{0, 0};
    bool donePhaseBefore = false;  // on the blender
    bool donePhaseAfter = false;   // the blend has run
    bool canMove = false;

    void Start() override;
    void ActiveCol() {
        if (col) col->SetEnabled(true);
    }

    eng::Ref<TouchSpriteRenderer> touch;

private:
    bool Frozen() const;
    void OnDown();
    void OnDrag();
    void OnUp();
    void SlideBack();
};

class BlenderEngine_H : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr float kBlendSeconds = 2.2f;
    static constexpr float kSwitchOn = -66;
    static constexpr int kBlendSound = 7;

    eng::Ref<eng::GameObject> _peachLiquid, _lid, _switchBlender, _cupBlender;
    std::vector<eng::Ref<eng::GameObject>> peachList;
    bool enoughPeach = false, electricPlugin = false;

    void OnMouseUpAsButton() override;

private:
    void EndBlend();
};
