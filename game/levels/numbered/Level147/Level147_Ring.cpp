/*
 * Turns the ring step by step: a press stores the pointer's screen point, and each drag measures
 * from the stored point and then replaces it.
 */
#include "game/levels/numbered/Level147/Level147_Ring.h"

#include <numbers>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

float Level147_Ring::TurnFor(eng::Vector3 last, eng::Vector3 now, eng::Vector3 c, float speed) {
    // Kept as the formula gives it: for the same sweep the outer ring turns more than the inner.
    const float a = eng::Vector3::SignedAngle(last - c, now - c, {0, 0, 1});
    const float d = eng::Vector3::Distance(c, now);
    // With the pointer at the centre the division below would be by zero.
    if (d <= 0) return 0;
    // At d = 10 and speed 1 the factor is about 5.73, so an angle of 2 degrees turns the ring
    // about 11.5.
    return a * 360.0f / (2.0f * std::numbers::pi_v<float> * d) * speed;
}

void Level147_Ring::OnMouseDown() { lastMousePosition = eng::Input::PointerScreenPos(); }

void Level147_Ring::OnMouseDrag() {
    const eng::Vector3 screen = eng::Input::PointerScreenPos();
    if (cam) {
        const eng::Vector3 now = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        const eng::Vector3 last = cam->ScreenToWorldPoint({lastMousePosition.x, lastMousePosition.y, 0});
        transform()->Rotate(TurnFor(last, now, transform()->position(), rotationSpeed));
    }
    lastMousePosition = screen;
}
