#pragma once
// The place-and-brush level's controller: it keeps the items still to be
// placed and brings the brush in once the last one is in its place.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class TouchSpriteRenderer;

class Level130_AllPhase : public LevelInstance<Level130_AllPhase> {
public:
    std::vector<eng::Ref<TouchSpriteRenderer>> touchDragDrop;  // still to place
    eng::Ref<eng::Transform> trfBrush;  // off screen until the items are placed


    // An item is placed: the last one slides the brush in.
    void EndDragDrop(TouchSpriteRenderer* touch);
};
