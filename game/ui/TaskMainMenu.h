#pragma once
// One pooled row of the home list: one special cell, or two numbered cells.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}
class TaskLevel;
class TaskLevelSPC;

class TaskMainMenu : public eng::Component {
public:
    eng::Ref<TaskLevelSPC> rectSPC;
    eng::Ref<TaskLevel> rectLV1, rectLV2;
    eng::Ref<eng::RectTransform> rect;

    // A special row shows special index IndexSPC; a numbered row shows Index1
    // and, when that level exists, Index2 (0-based indexes).
    void CallStart(bool IsSPC, int Index1, int Index2, int IndexSPC);
    eng::RectTransform* GetRect() const { return rect.get(); }
};
