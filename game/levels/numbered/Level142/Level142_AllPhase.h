#pragma once
// The nut sort: tap a tube to lift its top nut, tap another to drop it
// there (onto an empty tube or a nut of its colour; a run of that colour
// follows as far as there is room). Five tubes of four equal nuts win. When
// no move is left the effect plays and, 0.75 s later, every tube returns
// to its starting stack.
//
// Only tubes that are not done take part in the stuck test: a done tube
// takes no taps and refuses arriving nuts, so a colour match with one is
// no move at all.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/LevelInstance.h"

namespace eng {
class ParticleSystem;
}
class Level142_Coc;

class Level142_AllPhase : public LevelInstance<Level142_AllPhase> {
public:
    std::vector<eng::Ref<Level142_Coc>> cocs;  // every tube, in scene order
    eng::Ref<eng::ParticleSystem> effect;      // played when the board is stuck
    bool IsAdding = false;                     // a move is being animated
    bool Reseting = false;                     // a reset is pending

    static constexpr int kTubesToWin = 5;
    static constexpr float kResetDelay = 0.75f;

    void OnCoc(Level142_Coc* coc);
    void CheckOutOfMove();
    void CheckDone();
};
