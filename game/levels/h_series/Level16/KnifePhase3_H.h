#pragma once
// The knife of screen two. Let go on the cutting spot while a peach lies
// there, it slides onto the spot and plays its slice clip, whose calls
// (DisableCol, OnSlice, ResetKnife, ActiveCol) do the cut: the first cut of
// a peach peels it (the peels fly off), the second halves it (the seed
// flies off, two halves appear). Let go elsewhere it slides back, or, with
// nothing on the board, stays where it was let go.
//
// canCut says a peach lies on the board; it is shared by the class and
// cleared when a knife starts, so a new play of the level begins with a
// free board.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

// A piece that flies off the board: from oldPos to newPos (world), then
// fades and waits hidden at oldPos for the next time.
class FlyingPiece_H : public eng::Component {
public:
    static constexpr float kFadeIn = 0.1f, kFlight = 0.6f, kRest = 0.4f, kFadeOut = 1.0f;

    eng::Vector3 oldPos{0, 0, 0}, newPos{0, 0, 0};
    eng::Ref<eng::SpriteRenderer> render;

    void Start() override;
    void Action();
};
class PeelPeachPhase3_H : public FlyingPiece_H {};
class SeedPhase3_H : public FlyingPiece_H {};

class KnifePhase3_H : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr int kCutSound = 4;
    static constexpr float kSpotTaken = 0.1f;
    static inline bool canCut = false;

    eng::Ref<eng::Animator> _animator;  // trigger "OnSlice"
    std::vector<eng::Ref<eng::GameObject>> peachSlices;  // two per peach, in peach order
    eng::Ref<eng::Transform> trfPeach;  // the cutting spot; its sprite shows the peeled peach
    std::vector<eng::Ref<eng::GameObject>> trfPeachWithSkins;
    std::vector<eng::Ref<PeelPeachPhase3_H>> peels;
    eng::Ref<SeedPhase3_H> seed;
    eng::Ref<eng::BoxCollider2D> col;
    float distanceX = 1, distanceY = 1;  // local units
    eng::Vector2 resetPos{0, 0};

    static void RegisterMethods(eng::MethodTable& m);

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // Called by the slice clip.
    void OnSlice();
    void ActiveCol();
    void DisableCol();
    void ResetKnife();

private:
    eng::SpriteRenderer* SpotSprite() const;
    static inline const int teardown_ = eng::AtTeardown([] { canCut = false; });
};
