/*
 * Stores a slot position as the item's posBegin, skipping items without Level150_DragDrop.
 */
#include "Level150_Scroll.h"

#include "Level150_DragDrop.h"

void Level150_Scroll::SetPosBegin(eng::Transform& item, eng::Vector3 pos) const {
    if (auto* drag = item.GetComponent<Level150_DragDrop>()) drag->posBegin = pos;
}
