/*
 * Moves dragged objects after the pointer, through the level camera and the limits of ReachArea,
 * and supplies the overlap and angle arithmetic.
 */
#include "game/toolkit/DragFollow.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/ReachArea.h"

namespace DragFollow {

eng::Vector2 PointerWorld() {
    eng::Camera* cam = LevelControl::Instance ? LevelControl::Instance->cam.get() : nullptr;
    if (!cam) return {0, 0};
    return eng::Vector2(cam->ScreenToWorldPoint(eng::Input::PointerScreenPos()));
}

void TowardPointer(eng::Transform& t) {
    if (!LevelControl::Instance || !LevelControl::Instance->cam) return;
    const eng::Vector2 target = ReachArea::Clamp(PointerWorld());
    eng::Vector3 p = t.position();
    // From x = 0 with a still target at 10, successive calls give 9, then 9.9.
    t.SetPosition({p.x + (target.x - p.x) * 0.9f, p.y + (target.y - p.y) * 0.9f, p.z});
}

bool RectOverlaps(eng::Vector2 o1, eng::Vector2 s1, eng::Vector2 o2, eng::Vector2 s2) {
    return o2.x <= o1.x + s1.x && o1.x <= o2.x + s2.x && o2.y <= o1.y + s1.y && o1.y <= o2.y + s2.y;
}

float Angle360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative such as -0.000001 rounds to 360 once 360 is added, so it is returned as 0 to
    // keep the range half-open.
    return a >= 360.0f ? 0.0f : a;
}

}  // namespace DragFollow
