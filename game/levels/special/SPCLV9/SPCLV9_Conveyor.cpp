/*
 * Adds each frame's travel to the stored offset, so after a pause the belt goes on from where it
 * stood.
 */
#include "game/levels/special/SPCLV9/SPCLV9_Conveyor.h"

#include "engine/core/Time.h"
#include "game/toolkit/LevelScript.h"

void SPCLV9_Conveyor::Update() {
    if (LevelScript::Paused()) return;
    vex.x += eng::Time::deltaTime() * Speed;
    if (mat) mat->SetMainTextureOffset(vex);
}
