#pragma once
// A window of the windy room: when its own bridge is switched off (it has
// been closed) it lowers the wind's count of open windows.
#include "engine/core/Ref.h"
#include "game/core/Level_ItemHandler.h"

class Level22_Wind;

class Level22_Window : public Level_ItemHandler {
public:
    eng::Ref<Level22_Wind> wind;

    void OnCheckTouchDisable(TouchSpriteRenderer* t) override;
};
