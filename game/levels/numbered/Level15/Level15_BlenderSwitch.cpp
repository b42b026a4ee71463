/*
 * Turns presses into the start and the delayed end of blending, with the on picture's visibility
 * serving as the switched-on state. OnDown checks plug, orange and lid, then either starts the
 * blender or launches WaitAndStop. That wait and ResetSwitch are the two ways blending ends, and
 * both report it through OnActionOrange(false).
 */
#include "Level15_BlenderSwitch.h"

#include "Level15_Blender.h"
#include "Level15_Lid.h"
#include "Level15_Plug.h"
#include "engine/core/GameObject.h"
#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"

void Level15_BlenderSwitch::Start() {
    isBlendingFruit = false;
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level15_BlenderSwitch::OnDown);
}

bool Level15_BlenderSwitch::Get() const {
    return !trfSwtichOnOff.empty() && trfSwtichOnOff[0] && trfSwtichOnOff[0]->gameObject()->activeSelf();
}

void Level15_BlenderSwitch::ShowOn(bool on) const {
    if (trfSwtichOnOff.size() > 0 && trfSwtichOnOff[0]) trfSwtichOnOff[0]->gameObject()->SetActive(on);
    if (trfSwtichOnOff.size() > 1 && trfSwtichOnOff[1]) trfSwtichOnOff[1]->gameObject()->SetActive(!on);
}

void Level15_BlenderSwitch::OnDown() {
    // The orange turns its own touch off when it lands, so a disabled bridge means it is in the
    // jar.
    const bool orangeIn = touchOrange && !touchOrange->enabled();
    if (!plug || !plug->Get() || !orangeIn || !lid || !lid->IsClose) return;
    if (!Get()) {
        ShowOn(true);
        if (blender) blender->OnActionOrange(true);
        isBlendingFruit = true;
    } else if (isBlendingFruit) {
        // Cleared before the wait starts, so another press matches neither branch and cannot
        // launch a second wait.
        isBlendingFruit = false;
        wait_ = StartCoroutine(WaitAndStop());
    }
}

eng::Routine Level15_BlenderSwitch::WaitAndStop() {
    co_await eng::WaitForSeconds(blendingDuration);
    ShowOn(false);
    if (blender) blender->OnActionOrange(false);
    // The juice is made: the hint moves on to unplugging and pouring.
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}

void Level15_BlenderSwitch::ResetSwitch() {
    // Without this return, lifting the plug before any blending would show juice and free the jar.
    if (!Get()) return;
    // Blending ends here; the wait must not end it again later.
    if (wait_) StopCoroutine(wait_);
    wait_ = {};
    ShowOn(false);
    if (blender) blender->OnActionOrange(false);
}

void Level15_BlenderSwitch::ActiveFalse() {
    if (touch) touch->ActiveFalse();
}
