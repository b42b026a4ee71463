/*
 * Keeps the plugged-in state in one picture's visibility, which Get reads for the switch and the
 * jar. Landing on the socket shows it; a pickup hides it and resets the switch, ending any
 * blending.
 */
#include "Level15_Plug.h"

#include "Level15_BlenderSwitch.h"
#include "engine/core/GameObject.h"

void Level15_Plug::Start() {
    StartConcrete();
    if (trfPlug) trfPlug->gameObject()->SetActive(false);
}

bool Level15_Plug::Get() const { return trfPlug && trfPlug->gameObject()->activeSelf(); }

void Level15_Plug::OnDown() {
    IDragDropItem::OnDown();
    if (trfPlug) trfPlug->gameObject()->SetActive(false);
    if (render) render->SetEnabled(true);
    if (blenderSwitch) blenderSwitch->ResetSwitch();
}

void Level15_Plug::OnUpTrue() {
    if (trfPlug) trfPlug->gameObject()->SetActive(true);
    // Only the renderer goes off; the object stays active so it can be picked up again.
    if (render) render->SetEnabled(false);
    if (trfPlug) Moved()->SetPosition(trfPlug->position());
}

void Level15_Plug::OnUpFalse() { RotateBack(0.2f); }
