/*
 * Raycasts at the pointer while a dialog is open and reports whether the object hit, or a parent
 * of it, handles pointer down or click; without a dialog no raycast is made.
 */
#include "game/core/PressOnPopup.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DialogManager.h"

bool PressOnPopup() {
    if (!DialogManager::Instance || !DialogManager::Instance->IsOpenDialog()) return false;
    const eng::RaycastResult hit = eng::EventSystem::Raycast(eng::Input::PointerScreenPos());
    if (!hit.isValid()) return false;
    eng::GameObject* on = hit.gameObject.get();
    return eng::ExecuteEvents::GetEventHandler<eng::IPointerDownHandler>(on) ||
           eng::ExecuteEvents::GetEventHandler<eng::IPointerClickHandler>(on);
}
