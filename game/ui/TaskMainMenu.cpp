#include "game/ui/TaskMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelManager.h"
#include "game/ui/TaskLevel.h"

namespace {
void TaskMainMenuShown(eng::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void TaskMainMenu::CallStart(bool IsSPC, int Index1, int Index2, int IndexSPC) {
    if (IsSPC) {
        TaskMainMenuShown(rectSPC.get(), true);
        TaskMainMenuShown(rectLV1.get(), false);
        TaskMainMenuShown(rectLV2.get(), false);
        if (rectSPC) rectSPC->CallStart(IndexSPC);
        return;
    }
    TaskMainMenuShown(rectSPC.get(), false);
    TaskMainMenuShown(rectLV1.get(), true);
    const int count = LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0;
    if (Index2 < count) {
        TaskMainMenuShown(rectLV2.get(), true);
        if (rectLV2) rectLV2->CallStart(Index2);
    } else {
        TaskMainMenuShown(rectLV2.get(), false);
    }
    if (rectLV1) rectLV1->CallStart(Index1);
}
