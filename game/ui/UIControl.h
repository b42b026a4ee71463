#pragma once
// The in-level HUD, an object of the boot scene that is shown while a level
// is played. Effects tied to play (clip effects, pick and put sounds) sound
// only while its object is active.
#include <string>

#include "game/core/SceneInstance.h"

class UIControl : public SceneInstance<UIControl> {
public:

    // The HUD exists and its object is active.
    static bool IsShowing();

    // ---- driven by the level controller (the HUD's display joins with the
    // menus) ----
    float shownTime = 0;  // the time on the timer, in seconds
    void SetTime(float time) { shownTime = time; }
    void SetFullLive() {}
    void ActiveLives(bool IsActive) {}
    void TriggerHint() {}
    // One extra pulse of the add-time button; counted so the level's call
    // can be seen until the HUD animates it.
    int addTimePulses = 0;
    void TriggerAddTime() { ++addTimePulses; }
    void ShowAdsHint() {}
    // Shows the HUD.
    void CallStart();
    // A debug text of the HUD; nothing else reads it.
    std::string debugText;
    void SetTextaa(const std::string& text) { debugText = text; }
    // Hides the HUD.
    void OnHide();
};
