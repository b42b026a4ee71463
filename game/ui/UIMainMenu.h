#pragma once
// The home screen, an object of the boot scene.
#include "game/core/SceneInstance.h"

class UIMainMenu : public SceneInstance<UIMainMenu> {
public:

    // Shows the home screen.
    void CallStart();
    // A level was won or unlocked; the list refreshes itself when shown.
    void OnUnlockLevel() {}
    // Hides the home screen.
    void OnHide();
    // Refreshes the visible cells of the home list (they pick up newly
    // loaded thumbnails); counted until the list is drawn.
    int scrollUpdates = 0;
    void UpdateScroll() { ++scrollUpdates; }
    // Stores the star total the home screen shows.
    int starTotal = -1;  // none given yet
    void UpdateStar(int Star) { starTotal = Star; }
    // The daily spin has been offered in this run (the boot sets it on the
    // first launch).
    bool IsShowSpin = false;
    // Shows the home screen's decor view.
    void ShowDecorLife();

    bool decorView = false;  // the decor tab is open
};
