/*
 * Small helpers that test and switch whole lists for the touch tasks, passing over unset entries
 * so that callers need not filter them.
 */
#include "game/toolkit/TouchList.h"

namespace TouchList {

bool IsOff(const eng::Ref<TouchSpriteRenderer>& touch) { return !touch || !touch->enabled(); }

bool AllOff(const Touches& touches) {
    for (const auto& t : touches)
        if (!IsOff(t)) return false;
    // Also reached with an empty list, so a task without requirements is ready at once.
    return true;
}

void SwitchOn(const Touches& touches) {
    for (const auto& t : touches)
        if (t) t->ActiveTrue();
}

void SetActive(const Objects& objects, bool active) {
    for (const auto& o : objects) SetActive(o, active);
}

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace TouchList
