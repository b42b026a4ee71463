/*
 * Tests a point against a rectangle centred on the object's world position plus the offset, and
 * applies the results of being done.
 */
#include "game/levels/step_drag/common/ItemTargetBox.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/TouchList.h"

bool ItemTargetBox::IsPointInBox(eng::Vector2 p) const {
    const eng::Vector3 at = transform()->position();
    const float cx = at.x + offset.x, cy = at.y + offset.y;
    // Size is the full extent: width 1 centred at x 2 accepts 1.5 to 2.5.
    return p.x >= cx - size.x / 2 && p.x <= cx + size.x / 2 && p.y >= cy - size.y / 2 && p.y <= cy + size.y / 2;
}

bool ItemTargetBox::IsObjectInBox(const eng::GameObject* obj) const {
    if (!obj) return false;
    const eng::Vector3 p = obj->transform()->position();
    return IsPointInBox({p.x, p.y});
}

void ItemTargetBox::IsDone() {
    // Set before the lists run, so a handler reading the flag sees true.
    isDone = true;
    if (soundDone)
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(soundDone);
    for (auto& list : EventDones) list.Invoke();
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
}
