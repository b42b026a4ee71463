#pragma once
// The scene transition: the single way a level scene is entered. Its object
// is active while a transition is under way.
#include "game/core/SceneInstance.h"

class Popup_LoadScene : public SceneInstance<Popup_LoadScene> {
public:
    // Switches the transition object off.
    void InitAwake() override;

    // Starts entering the numbered level of 0-based index `Level`: the
    // transition object switches on and keeps the index. (The wipe and the
    // scene load join with the transition screen.)
    void CallStart(int Level);
    // The index of the last CallStart; -1 before the first.
    int requestedLevel = -1;
};
