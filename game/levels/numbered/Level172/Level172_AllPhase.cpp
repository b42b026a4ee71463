/*
 * Keeps the board as a grid of piece references plus the position of the gap, and moves both by
 * the same exchange in the scramble and in play. The grid changes at once while the tween only
 * catches up on screen, so the solved test never waits for a slide. Since the scramble is made of
 * ordinary slides from the solved layout, it can always be undone. IsInit opens input when Shuffle
 * ends and closes it again in Solved.
 */
#include "Level172_AllPhase.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Module.h"
#include "game/levels/numbered/common/LevelMechanics.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr float kRowY[3] = {4.05f, 0.05f, -3.95f};
constexpr float kColumnX[3] = {-3.14f, 0, 3.14f};
bool OnBoard(int i) { return i >= 0 && i <= 2; }
}  // namespace

// The cell positions are set here and not in Start because the scene builder places the pieces by
// them.
Level172_AllPhase::Level172_AllPhase() {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) posMatrix[r][c] = {kColumnX[c], kRowY[r]};
}

void Level172_AllPhase::Start() {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const size_t i = static_cast<size_t>(r * 3 + c);
            pieceMatrix[r][c] = i < trfPieces.size() ? trfPieces[i] : eng::Ref<eng::Transform>{};
        }
    wait = timeMovePiece * 0.5f;
    eng::Tween::DelayedCall(kShuffleDelay, [this] { StartCoroutine(Shuffle(Module::EasyRandom(50, 100))); })
        .SetLink(*gameObject());
}

// A corner yields two cells, an edge three and the centre four, so Shuffle always has one to pick.
std::vector<Level172_AllPhase::Cell> Level172_AllPhase::GetNeighbors(Cell pos) {
    static constexpr Cell kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    std::vector<Cell> cells;
    for (const Cell& s : kSteps) {
        const Cell n{pos.first + s.first, pos.second + s.second};
        if (OnBoard(n.first) && OnBoard(n.second)) cells.push_back(n);
    }
    return cells;
}

eng::Routine Level172_AllPhase::Shuffle(int moves) {
    for (int i = 0; i < moves; ++i) {
        // Held play holds the scramble, its slide under way included.
        while (LevelScript::Paused()) co_await eng::NextFrame{};
        const std::vector<Cell> cells = GetNeighbors(emptyPos);
        const Cell pick = cells[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(cells.size())))];
        eng::Ref<eng::Transform> piece = pieceMatrix[pick.first][pick.second];
        // The old emptyPos is needed for both the grid and the slide's target, so it moves to the
        // picked cell only after them.
        pieceMatrix[emptyPos.first][emptyPos.second] = piece;
        pieceMatrix[pick.first][pick.second] = {};
        if (piece) {
            const eng::Vector2 to = posMatrix[emptyPos.first][emptyPos.second];
            hold_.Add(eng::Tween::LocalMoveTo(*piece, {to.x, to.y, 0}, timeMovePiece));
        }
        emptyPos = pick;
        co_await eng::WaitForSeconds(wait);
    }
    IsInit = true;
}

void Level172_AllPhase::HandleSwipe(eng::Vector2 delta) {
    if (delta.magnitude() < kMinSwipe) return;
    Cell step;
    // The step points from the gap to the piece, against the swipe. With the gap at (2, 0), a
    // downward swipe gives {-1, 0} and brings the piece at (1, 0) down; a swipe right looks for
    // column -1 and TryMove ignores it.
    if (std::fabs(delta.x) > std::fabs(delta.y))
        step = delta.x > 0 ? Cell{0, -1} : Cell{0, 1};
    else
        step = delta.y > 0 ? Cell{1, 0} : Cell{-1, 0};
    TryMove(step);
}

void Level172_AllPhase::TryMove(Cell dir) {
    const Cell target{emptyPos.first + dir.first, emptyPos.second + dir.second};
    if (!OnBoard(target.first) || !OnBoard(target.second)) return;
    eng::Ref<eng::Transform> piece = pieceMatrix[target.first][target.second];
    pieceMatrix[emptyPos.first][emptyPos.second] = piece;
    pieceMatrix[target.first][target.second] = {};
    if (piece) {
        const eng::Vector2 to = posMatrix[emptyPos.first][emptyPos.second];
        eng::Tween::LocalMoveTo(*piece, {to.x, to.y, 0}, timeMovePiece * 0.5f);
    }
    emptyPos = target;
    LevelScript::PutSound();
}

bool Level172_AllPhase::CheckDonePieces() const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const size_t i = static_cast<size_t>(r * 3 + c);
            // Entry 6 is empty, so the match also requires the gap to be back at the bottom left.
            const eng::Transform* solved = i < trfPieces.size() ? trfPieces[i].get() : nullptr;
            if (pieceMatrix[r][c].get() != solved) return false;
        }
    return true;
}

void Level172_AllPhase::Update() {
    hold_.Follow();
    if (!IsInit || !LevelMechanics::RawInputOpen()) return;
    if (eng::Input::PrimaryDown()) startTouchPos = eng::Vector2(eng::Input::PointerScreenPos());
    if (!eng::Input::PrimaryUp()) return;
    endTouchPos = eng::Vector2(eng::Input::PointerScreenPos());
    HandleSwipe(endTouchPos - startTouchPos);
    if (CheckDonePieces()) Solved();
}

void Level172_AllPhase::Solved() {
    // Closing input first keeps a further release from starting a second finish.
    IsInit = false;
    if (!trfLastPiece) {
        Done();
        return;
    }
    const eng::Vector2 gap = posMatrix[2][0];
    eng::Tween::LocalMoveTo(*trfLastPiece, {gap.x, gap.y, 0}, kLastFlight).OnComplete([this] { Done(); });
    // Growing and shrinking take 0.25 s each, so the pulse ends together with the 0.5 s flight.
    eng::Tween::ScaleTo(*trfLastPiece, kPulseScale, kPulse).OnComplete([piece = trfLastPiece] {
        if (piece) eng::Tween::ScaleTo(*piece, 1.0f, kPulse);
    });
}
