/*
 * Shrinks an object to nothing at start and later pops it out to the spot recorded then, so Start
 * must run before MoveObjectToPosition.
 */
#include "InitObject_H.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void InitObject_H::Start() {
    const eng::Vector3 p = transform()->localPosition();
    currentPosition = {p.x, p.y};
    transform()->SetLocalScale({0, 0, 0});
}

void InitObject_H::MoveObjectToPosition() {
    eng::Transform& t = *transform();
    t.SetLocalPosition({0, 0, 0});
    eng::Tween::ScaleTo(t, 1.0f, kPopTime);
    eng::Tween::LocalMoveTo(t, {currentPosition.x, currentPosition.y, 0}, kPopTime);
}
