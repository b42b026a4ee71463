#pragma once
// A hook before each of a player's moves on an object (Player::Tap,
// DragOnto, DragAlong, Hold): the misplay road sets one that plays a few
// wrong moves first, so that a level's winning input is played from where
// a careless player's moves left things. Without a hook the moves play as
// written.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace eng::test {

class Player;

namespace Misplay {

enum class Kind { Tap, Drag, Hold };

// The move about to be played: its kind, the object it takes and, for a
// drag, the world points the finger goes through after pressing it.
struct Move {
    Kind kind;
    std::string object;
    std::vector<Vector2> path;
};

using Hook = std::function<void(Player&, const Move&)>;

// Sets the hook (null: none) for the moves played from now on.
void SetHook(Hook hook);
// Called by the player's moves; runs the hook, never from inside itself.
void Before(Player& player, const Move& move);

}  // namespace Misplay
}  // namespace eng::test
