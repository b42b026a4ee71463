#pragma once
// A piece of the picture (the lifted drag under touch input): let go within
// distanceX, distanceY of trfDrop (world positions) it moves there in
// 0.2 s, tells the picture's tracker, reports and takes no more touches;
// off its place it stays where it was let go, upright, at its start order.
#include "Level136_Outro_H.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/levels/h_series/framework/LiftedPiece_H.h"

class Level136_DragDropItem_H : public LiftedPiece_H {
public:
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<Level136_Outro_H> level136_Outro_H;

    void Start() override { StartPiece(*this, &Level136_DragDropItem_H::OnUp); }

private:
    void OnUp();
};
