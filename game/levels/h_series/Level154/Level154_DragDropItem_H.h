#pragma once
// A piece of the snowman (the lifted drag under touch input): let go within
// distanceX, distanceY of its own place trfDrop (world positions) it moves
// there in 0.2 s and hides, the place shows it, the tracker is told, it
// reports and takes no more touches. Off its place it stays where it was
// let go (its z back to its start), at its start angle and order.
#include "Level154_Outro_H.h"
#include "Level154_Target_H.h"
#include "engine/core/Ref.h"
#include "game/levels/h_series/framework/LiftedPiece_H.h"

class Level154_DragDropItem_H : public LiftedPiece_H {
public:
    eng::Ref<Level154_Target_H> trfDrop;
    eng::Ref<Level154_Outro_H> _outro;

    void Start() override { StartPiece(*this, &Level154_DragDropItem_H::OnUp); }

private:
    void OnUp();
};
