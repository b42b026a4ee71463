#pragma once
// A piece with its own place (the lifted drag under touch input): let go
// within distanceX, distanceY of trfDrop (world positions) it moves there
// in 0.2 s, reports itself and then to the level's outro tracker, and takes
// no more touches; off its place it stays where it was let go, upright, at
// its held order.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/levels/h_series/framework/Level146_Outro_H.h"
#include "game/levels/h_series/framework/LiftedPiece_H.h"

class Level106_DragDropItem_H : public LiftedPiece_H {
public:
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<Level106_Outro_H> _outro;

    void Start() override { StartPiece(*this, &Level106_DragDropItem_H::OnUp); }

private:
    void OnUp();
};
