#pragma once
// The home screen, an object of the boot scene.
#include "game/core/SceneInstance.h"

class UIMainMenu : public SceneInstance<UIMainMenu> {
public:

    // Shows the home screen.
    void CallStart();
    // A level was won or unlocked; the list refreshes itself when shown.
    void OnUnlockLevel() {}
    // Shows the home screen's decor view.
    void ShowDecorLife();

    bool decorView = false;  // the decor tab is open
};
