#pragma once
// The carpet in front of the door: part of it is hidden by a mask (it lies
// under the door). While it is held it is drawn in full; on release it is
// again drawn only outside masks, but its own mask stays off, so once
// lifted the carpet is seen whole wherever it is put down.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Level_ItemHandler.h"

class Level12_CarpetHandler : public Level_ItemHandler {
public:
    eng::Ref<eng::SpriteRenderer> itemSpriteRenderer;
    eng::Ref<eng::SpriteMask> mask;

    void Start() override;
    void OnDestroy() override;

    void OnTouchDown();
    void OnTouchUp();

private:
    eng::EventToken down_ = 0, up_ = 0;
};
