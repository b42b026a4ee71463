/*
 * Checks the rings on each update and reports the task once, with a flag that stops further
 * reports.
 */
#include "game/levels/numbered/Level147/Level147_RingsAligned.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/toolkit/DragFollow.h"

float Level147_RingsAligned::OffBy(float degrees) {
    const float a = DragFollow::Angle360(degrees);
    // Takes the shorter way round: 355 gives min(355, 5) = 5, as near as an angle of 5.
    return std::min(a, 360.0f - a);
}

bool Level147_RingsAligned::AllAligned() const {
    return std::all_of(rings.begin(), rings.end(), [this](const eng::Ref<eng::Transform>& ring) {
        return ring && OffBy(ring->localEulerAngles().z) <= tolerance;
    });
}

void Level147_RingsAligned::Update() {
    // The empty list is tested apart, since all_of is true for no rings.
    if (reported_ || rings.empty() || eng::Input::PrimaryHeld() || !AllAligned()) return;
    reported_ = true;
    Done();
}
