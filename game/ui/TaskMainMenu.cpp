/*
 * Fills one row with either a special cell or up to two numbered cells. Each call sets the
 * visibility of all three, so a reused row keeps nothing of its former kind.
 */
#include "game/ui/TaskMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelManager.h"
#include "game/ui/TaskLevel.h"
#include "game/ui/Shown.h"

void TaskMainMenu::CallStart(bool IsSPC, int Index1, int Index2, int IndexSPC) {
    if (IsSPC) {
        ui::SetShown(rectSPC.get(), true);
        ui::SetShown(rectLV1.get(), false);
        ui::SetShown(rectLV2.get(), false);
        if (rectSPC) rectSPC->CallStart(IndexSPC);
        return;
    }
    ui::SetShown(rectSPC.get(), false);
    ui::SetShown(rectLV1.get(), true);
    const int count = LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0;
    // Hides the second cell when the count is odd: with 101 levels, the last row holds index 100
    // and index 101 fails the test.
    if (Index2 < count) {
        ui::SetShown(rectLV2.get(), true);
        if (rectLV2) rectLV2->CallStart(Index2);
    } else {
        ui::SetShown(rectLV2.get(), false);
    }
    if (rectLV1) rectLV1->CallStart(Index1);
}
