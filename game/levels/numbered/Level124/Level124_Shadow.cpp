/*
 * Re-places the object from its parent's world position every physics step, so the parent's
 * rotation never swings the offset.
 */
#include "game/levels/numbered/Level124/Level124_Shadow.h"

#include "engine/core/Transform.h"

void Level124_Shadow::FixedUpdate() {
    eng::Transform* parent = transform()->parent();
    if (!parent) return;
    transform()->SetPosition(parent->position() + eng::Vector3{-0.026f, -0.059f, 0.01f});
}
