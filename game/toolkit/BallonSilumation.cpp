/*
 * Moves the balloon by its own velocity and position, stepping both each frame and then writing
 * the transform, so a move made to the transform elsewhere is overwritten. Without an anchor
 * nothing moves.
 */
#include "game/toolkit/BallonSilumation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

void BallonSilumation::Start() {
    const eng::Vector3 p = transform()->position();
    position = {p.x, p.y};
    if (lineRenderer) lineRenderer->SetPositionCount(2);
}

void BallonSilumation::Update() {
    if (!anchorPoint) return;
    const float dt = eng::Time::deltaTime();
    const float t = eng::Time::time();
    // The default -9.8 gives an upward push: a frame of 0.02 s adds 0.196 to velocity.y.
    velocity = velocity + eng::Vector2{0, -gravityForce * dt};

    const eng::Vector3 a3 = anchorPoint->position();
    const eng::Vector2 anchor{a3.x, a3.y};
    const eng::Vector2 d = anchor - position;
    const float length = d.magnitude();
    if (length > ropeLength) {
        // The guard avoids dividing by a length near zero, which gets here only when ropeLength is
        // about as small.
        const eng::Vector2 dir = length <= 1e-5f ? eng::Vector2{0, 0} : d / length;
        // With a rope of 2, a balloon 2.5 away is put back at 2 along the same line and loses half
        // its speed.
        position = anchor - dir * ropeLength;
        velocity = velocity * 0.5f;
    } else {
        velocity = velocity + d * (springForce * dt);
    }
    velocity = eng::Vector2{velocity.x + windStrength * std::sin(t * windFrequency), velocity.y} * airResistance;

    position = position + velocity * dt;
    transform()->SetPosition({position.x, position.y, 0});
    if (lineRenderer) {
        lineRenderer->SetPosition(0, a3);
        lineRenderer->SetPosition(1, {position.x, position.y, 0});
    }
}

void BallonSilumation::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(anchorPoint);
    remap.Remap(lineRenderer);
}
