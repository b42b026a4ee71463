/*
 * Keeps one current index and applies it to the objects' active state. Stepping and direct choice
 * change the index first and then call UpdateActiveObject, which can also be called alone to
 * reapply it. The index starts at -1, so a first step lands on object 0.
 */
#include "game/toolkit/components/ActiveObjectByIndex.h"

#include <cmath>

#include "engine/math/Mathf.h"

void ActiveObjectByIndex::Start() {
    if (!activeAtStart) return;
    activeIndex_ = 0;
    UpdateActiveObject();
}

void ActiveObjectByIndex::UpdateActiveObject() {
    const int count = static_cast<int>(objects.size());
    if (!hideLastObject) {
        if (activeIndex_ >= 0 && activeIndex_ < count && objects[activeIndex_]) objects[activeIndex_]->SetActive(true);
        return;
    }
    // An index outside the list hides them all.
    for (int i = 0; i < count; ++i)
        if (objects[i]) objects[i]->SetActive(i == activeIndex_);
}

void ActiveObjectByIndex::ActiveObjectAtIndex(int i) {
    activeIndex_ = i;
    UpdateActiveObject();
}

void ActiveObjectByIndex::ActiveNextObject() {
    const int count = static_cast<int>(objects.size());
    switch (loopType) {
        case ActiveObjectLoopType::None:
            // The index may run past the end; the test after the switch then skips the update,
            // which would otherwise hide the last object.
            ++activeIndex_;
            break;
        case ActiveObjectLoopType::Restart:
            if (count == 0) return;
            // With three objects, 2 becomes 3 % 3 = 0.
            activeIndex_ = (activeIndex_ + 1) % count;
            break;
        case ActiveObjectLoopType::Yoyo:
            // PingPong over a length of 0 would divide by zero.
            if (count < 2) return;
            // With three objects the length is 2: index 1 gives 2, index 2 gives PingPong(3, 2) =
            // 1, then 2 again.
            activeIndex_ = static_cast<int>(std::floor(
                eng::Mathf::PingPong(static_cast<float>(activeIndex_ + 1), static_cast<float>(count - 1))));
            break;
    }
    if (activeIndex_ < count) UpdateActiveObject();
}

void ActiveObjectByIndex::RegisterMethods(eng::MethodTable& m) {
    m.Add("UpdateActiveObject", &ActiveObjectByIndex::UpdateActiveObject);
    m.Add("ActiveObjectAtIndex", &ActiveObjectByIndex::ActiveObjectAtIndex);
    m.Add("ActiveNextObject", &ActiveObjectByIndex::ActiveNextObject);
}
