#pragma once
// The kitchen sink's controller and the level's one task. It keeps the
// trash and the dishes still about; the level is won once both cabinets are
// shut, every dish is put away, the sink is drained and no trash is left,
// tested whenever the sink drains, the last trash lands or a cabinet shuts.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"

class Level194_Trash;
class Level194_DragDrop;
class Level194_Plug;

class Level194_AllPhase : public LevelInstance<Level194_AllPhase> {
public:
    float currentZ = 5;  // lowered before each use: later drops lie in front
    eng::Ref<eng::Transform> trfBin;
    std::vector<eng::Ref<Level194_Trash>> trashs;
    std::vector<eng::Ref<Level194_DragDrop>> level194_DragDrops;
    eng::Ref<Level194_Plug> plug;
    eng::Ref<eng::Transform> trfCabinetTop, trfCabinetBot;

    static constexpr float kAway = 14.5f;

    void RemoveTrash(Level194_Trash* trash);
    void CheckWin();
    void OnDoneKnob();
    void CheckSpongeToDragDrop(eng::Vector2 mouse, bool& isSound);
    void RemoveDragDrop(Level194_DragDrop* dragDrop);
    bool IsEmptyDragDrop() const { return level194_DragDrops.empty(); }
    // currentZ lowered, then handed out.
    float NextZ() { return currentZ -= 0.01f; }
};
