/*
 * Moves the fish in a straight line toward posTarget each frame, choosing a new target on arrival
 * and then turning and stepping in the same frame.
 */
#include "Level150_Fish.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/Module.h"
#include "game/toolkit/LevelScript.h"

void Level150_Fish::Start() {
    posTarget = {kStartX, transform()->localPosition().y, 0};
    speed = 5;
}

void Level150_Fish::Update() {
    if (LevelScript::Paused()) return;  // it hangs in the water while play is held
    eng::Transform& t = *transform();
    const eng::Vector3 p = t.localPosition();
    const float gapX = posTarget.x - p.x, gapY = posTarget.y - p.y;
    if (std::sqrt(gapX * gapX + gapY * gapY) <= kReach) {
        if (!FisrtChange) {
            FisrtChange = true;
            const float size = Module::EasyRandom(0.5f, 0.75f);
            t.SetLocalScale({size, size, size});
        }
        posTarget = {Module::EasyRandom(-kTankHalfWidth, kTankHalfWidth), static_cast<float>(Module::EasyRandom(-2, 7)),
                     0};
        const eng::Transform* parent = t.parent();
        const float targetWorldX = parent ? parent->TransformPoint(posTarget).x : posTarget.x;
        // The side is compared in world space, so a turned or mirrored parent still gives the
        // right flip. Once per target is enough, as the path to it is straight.
        if (render) render->SetFlipY(t.position().x < targetWorldX);
        speed = static_cast<float>(Module::EasyRandom(1, 3));
    }
    // Local +x points away from the target; the fish swims along -x.
    const eng::Vector3 q = t.localPosition();
    // With the target to the left the angle is 0 and x falls; with it to the right the angle is
    // 180, the cosine is -1 and x grows.
    const float angle = std::atan2(q.y - posTarget.y, q.x - posTarget.x) * 180.0f / std::numbers::pi_v<float>;
    t.SetLocalEulerAngles({0, 0, angle});
    const float rad = angle * std::numbers::pi_v<float> / 180.0f;
    // The step is not cut to the distance left; kReach absorbs it, since 5 units a second is about
    // 0.08 a frame at 60 frames a second.
    const float step = speed * eng::Time::deltaTime();
    t.SetLocalPosition({q.x - std::cos(rad) * step, q.y - std::sin(rad) * step, q.z});
}
