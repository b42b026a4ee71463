#pragma once
// The needle level's controller: three stages, each a screen of pieces
// that drop away where the needle's tip touches them. It holds the stages'
// pieces by screen quadrant (so the needle searches only the quadrant its
// tip is in), the stage screens, and the stage counter; the needle drives
// the stages and reports through it after the last one.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"

namespace eng {
class Canvas;
class Text;
}  // namespace eng

struct Level128PiecesData {
    eng::Vector3 pos;  // world position of the piece's hit point (x and y used)
    eng::Ref<eng::Transform> trf;
};

// One stage's pieces, by the quadrant of the screen their hit point lies in
// (against the origin; x = 0 or y = 0 counts as left or bottom).
struct Level128Pieces {
    std::vector<Level128PiecesData> TopRight;
    std::vector<Level128PiecesData> TopLeft;
    std::vector<Level128PiecesData> BotLeft;
    std::vector<Level128PiecesData> BotRight;

    std::vector<Level128PiecesData>& Quadrant(eng::Vector2 p) {
        if (p.x > 0) return p.y > 0 ? TopRight : BotRight;
        return p.y > 0 ? TopLeft : BotLeft;
    }
    bool Empty() const { return TopRight.empty() && TopLeft.empty() && BotLeft.empty() && BotRight.empty(); }
    // Files a piece under the quadrant of its hit point.
    void Add(const Level128PiecesData& piece) { Quadrant({piece.pos.x, piece.pos.y}).push_back(piece); }
};

class Level128_AllPhase : public LevelInstance<Level128_AllPhase> {
public:
    eng::Ref<eng::Canvas> canvas;
    std::vector<Level128Pieces> level128Pieces;  // one per stage
    std::vector<eng::Ref<eng::Transform>> trfPieces;  // the stage screens
    eng::Ref<eng::Text> txt;  // the stage counter

    void Start() override;
};
