#pragma once
// The sliding picture: a 3 x 3 board of eight pieces and a gap, the level's
// one task. 1.5 s after the start the board scrambles itself with 50 to 99
// random slides (one every half slide, so they overlap); then a swipe
// anywhere (50 screen pixels or more, the longer axis deciding, a tie
// counting as vertical) slides the piece beside the gap into it. The
// solved test runs on every release, so a scramble that happens to end
// solved is solved by the first release after it, even a plain tap. Solved,
// the ninth piece flies into the gap in 0.5 s, pulses, and the level is won.
// The scramble stands while play is held.
//
// A step is (row, column); row 0 is the top row, column 0 the left one.
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/PlayHold.h"

class Level172_AllPhase : public LevelInstance<Level172_AllPhase> {
public:
    using Cell = std::pair<int, int>;  // (row, column)
    template <class T>
    using Grid = std::array<std::array<T, 3>, 3>;

    float timeMovePiece = 0.1f;  // a player's slide takes half, a scramble slide all of it
    Grid<eng::Vector2> posMatrix;
    std::vector<eng::Ref<eng::Transform>> trfPieces;  // solved layout, row-major; entry 6 empty
    Grid<eng::Ref<eng::Transform>> pieceMatrix;
    bool IsInit = false;
    eng::Ref<eng::Transform> trfLastPiece;
    eng::Vector2 startTouchPos{0, 0}, endTouchPos{0, 0};
    Cell emptyPos{2, 0};
    float wait = 0.05f;  // the pause between two scramble slides

    static constexpr float kShuffleDelay = 1.5f;
    static constexpr float kMinSwipe = 50;  // screen pixels
    static constexpr float kLastFlight = 0.5f;
    static constexpr float kPulse = 0.25f;
    static constexpr float kPulseScale = 1.2f;

    Level172_AllPhase();

    void Start() override;
    void Update() override;

    void HandleSwipe(eng::Vector2 delta);
    void TryMove(Cell dir);
    bool CheckDonePieces() const;
    eng::Routine Shuffle(int moves);
    static std::vector<Cell> GetNeighbors(Cell pos);

private:
    void Solved();
    PlayHold hold_;  // the scramble's slides
};
