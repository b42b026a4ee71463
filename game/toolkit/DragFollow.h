#pragma once
// What the standalone drag items share: following the finger and the
// inclusive drop rectangle.
#include "engine/math/Vector.h"

namespace eng {
class Transform;
}

namespace DragFollow {

// Moves the object's world x and y 0.9 of the way to the pointer's world
// point (through the level's camera); z stays. No level camera: no move.
void TowardPointer(eng::Transform& t);
// The pointer's world point through the level's camera (zero without one).
eng::Vector2 PointerWorld();
// A hit when origin2.x <= origin1.x + size1.x, origin1.x <= origin2.x +
// size2.x and the same on y, all inclusive.
bool RectOverlaps(eng::Vector2 origin1, eng::Vector2 size1, eng::Vector2 origin2, eng::Vector2 size2);
// An angle in degrees brought into [0, 360).
float Angle360(float degrees);

}  // namespace DragFollow
