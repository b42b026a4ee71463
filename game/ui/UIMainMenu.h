#pragma once
// The home screen, an object of the boot scene.
#include <functional>

#include "game/core/LevelModel.h"
#include "game/core/SceneInstance.h"

class UIMainMenu : public SceneInstance<UIMainMenu> {
public:
    // The rows of the home list: the content "LevelModel" covering the
    // registered levels (see CoverLevels), read when the home screen wakes.
    LevelModel model;

    // The rows of `source` for the levels that have a scene: special rows
    // whose level has one stay where they are; the numbered levels that
    // have one are paired again in their order, so a gap leaves no empty
    // cell; registered numbered levels the rows do not name follow at the
    // end, in number order, up to `highestNumbered`.
    static LevelModel CoverLevels(const LevelModel& source, const std::function<bool(int number)>& hasLevel,
                                  const std::function<bool(int number)>& hasSpecial, int highestNumbered);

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
    // The star total the home screen shows.
    int currentStar = 0;
    void UpdateStar(int Star) { currentStar = Star; }
    // The daily spin has been offered in this run (the boot sets it on the
    // first launch).
    bool IsShowSpin = false;
    // Shows the home screen's decor view.
    void ShowDecorLife();

    bool decorView = false;  // the decor tab is open

protected:
    void InitAwake() override;
};
