/*
 * Two passes over the blocks: one hidden block ends the first before any changes.
 */
#include "Level158.h"

#include "engine/core/GameObject.h"

void Level158::CheckActiveDragClayBlockDone() {
    for (const auto& block : clayBlockDones)
        if (block && !block->gameObject()->activeInHierarchy()) return;
    for (const auto& block : clayBlockDones)
        if (block) block->SetEnabled(true);
}
