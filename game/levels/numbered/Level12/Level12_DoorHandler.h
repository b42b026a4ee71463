#pragma once
// The house door: closed until its own touch is switched off, then open,
// with the carpet inside the house showing through it. Any other touch
// being switched off changes nothing; nothing changes back.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Level_ItemHandler.h"

class Level12_DoorHandler : public Level_ItemHandler {
public:
    eng::Ref<eng::Transform> transDoorOpen;
    eng::Ref<eng::Transform> transCarpetInHouse;
    eng::Ref<eng::SpriteRenderer> sprDoorClose;

    void Start() override;
    void OnCheckTouchDisable(TouchSpriteRenderer* touch) override;
};
