#pragma once
// The tray item of the kitten's corner: a level-144 tray item whose
// emptied tray finishes this level's screen.
#include "game/levels/numbered/Level144/Level144_DragDrop.h"

class Level145_DragDrop : public Level144_DragDrop {
protected:
    void NextPhase() override;
};
