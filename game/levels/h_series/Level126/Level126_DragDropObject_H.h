#pragma once
// A book for the shelf (the lifted drag under touch input): let go within
// distanceX, distanceY of trfDrop (world positions) it settles on trueTrf
// in 0.2 s, reports and takes no more touches; off its place it goes back
// to where it lay, at its start angle and order, in 0.2 s.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/levels/h_series/framework/LiftedPiece_H.h"

class Level126_DragDropObject_H : public LiftedPiece_H {
public:
    eng::Ref<eng::Transform> trfDrop;  // the place the drop is tested against
    eng::Ref<eng::Transform> trueTrf;  // where the book settles

    void Start() override { StartPiece(*this, &Level126_DragDropObject_H::OnUp); }

private:
    void OnUp();
};
