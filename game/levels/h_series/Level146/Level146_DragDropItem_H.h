#pragma once
// An egg for the box (the lifted drag under touch input): let go within
// distanceX, distanceY of the box's area trfDrop (world positions) it
// fills the first free cup of dropTargets, in list order: it moves there in
// 0.2 s and hides, the cup shows its own egg, the tracker is told, the egg
// reports and takes no more touches. Outside the area or with every cup
// full it stays where it was let go (its z back to its start), at its
// start angle and order.
#include <vector>

#include "Level146_Target_H.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/levels/h_series/framework/Level146_Outro_H.h"
#include "game/levels/h_series/framework/LiftedPiece_H.h"

class Level146_DragDropItem_H : public LiftedPiece_H {
public:
    std::vector<eng::Ref<Level146_Target_H>> dropTargets;
    eng::Ref<eng::Transform> trfDrop;  // the area
    eng::Ref<Level146_Outro_H> level146_Outro_H;

    void Start() override { StartPiece(*this, &Level146_DragDropItem_H::OnUp); }

private:
    void OnUp();
};
