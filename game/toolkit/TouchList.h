#pragma once
// Lists of touch bridges and of scene objects as the toolkit's items use
// them. A requirement list is met when every bridge in it is switched off
// (the common sign that the part it belongs to is finished); a bridge that
// is gone counts as switched off. Shown and hidden lists skip gone entries.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/TouchSpriteRenderer.h"

namespace TouchList {

using Touches = std::vector<eng::Ref<TouchSpriteRenderer>>;
using Objects = std::vector<eng::Ref<eng::GameObject>>;

// Whether the bridge is switched off (or gone).
bool IsOff(const eng::Ref<TouchSpriteRenderer>& touch);
// Whether every bridge of the list is switched off; an empty list is met.
bool AllOff(const Touches& touches);
// Switches every bridge of the list on.
void SwitchOn(const Touches& touches);
// Shows or hides every object of the list.
void SetActive(const Objects& objects, bool active);
// Shows or hides one object when it is set.
void SetActive(const eng::Ref<eng::GameObject>& object, bool active);

}  // namespace TouchList
