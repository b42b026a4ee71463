#pragma once
// The clay-block level's controller: the finished blocks may be dragged only
// once every one of them is present. CheckActiveDragClayBlockDone (bound in
// the scene) enables every block's drag when none is hidden, and nothing
// otherwise.
#include <vector>

#include "engine/core/Ref.h"
#include "game/toolkit/components/DragDropComponent.h"
#include "game/toolkit/components/LevelControllerBase.h"

class Level158 : public LevelControllerBase {
public:
    std::vector<eng::Ref<DragDropComponent>> clayBlockDones;  // empty entries are skipped

    void CheckActiveDragClayBlockDone();
};
