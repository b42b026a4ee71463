#pragma once
// The egg: its two halves keep the first sprite's sorting order while it is
// dragged and when it is released; when its own touch is switched off (it
// landed in the cup) the egg's sprites go and the cooked result shows.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Level_ItemHandler.h"

class Level11_EggHandler : public Level_ItemHandler {
public:
    eng::Ref<eng::Transform> transSecondEgg;
    eng::Ref<eng::Transform> transResult;
    std::vector<eng::Ref<eng::SpriteRenderer>> listSpriteRenderers;

    void Start() override;
    void OnDestroy() override;
    void OnCheckTouchDisable(TouchSpriteRenderer* touch) override;

    void SetLayer();

private:
    eng::EventToken up_ = 0, drag_ = 0;
};
