#pragma once
// The windy room's reactions, each called by the scene's event lists:
// DisableWind stops the wind once both windows are closed (called as each
// closes, so the second call does it), ActiveWardobe shows the tidy
// wardrobe once both blown-off clothes are back (called as each comes
// back). Neither is a task.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/toolkit/TouchList.h"

namespace eng {
class GameObject;
}

class Level22_AllPhase : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> trfWindown;  // the open windows (0 and 1)
    eng::Ref<eng::GameObject> trfWind;                  // the wind effect
    TouchList::Touches trfBangcanhan;                   // the two clothes (0 and 1)
    TouchList::Objects trfActveWardobe, trfHideWardobe;

    void DisableWind();
    void ActiveWardobe();
};
