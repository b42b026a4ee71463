#pragma once
// The noodle cup's lid: while it is on, the next tool cannot be touched
// (its collider is off). When the lid's touch is switched off the lid is
// replaced by its torn-off look and the next tool's collider comes on.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Level_ItemHandler.h"

class Level11_NoodleCupHandler : public Level_ItemHandler {
public:
    eng::Ref<TouchSpriteRenderer> coverTouch;      // the lid's touch
    eng::Ref<eng::Transform> transCover_2;         // the torn lid
    eng::Ref<eng::BoxCollider2D> nextItemCollider;  // the next tool's collider

    void Start() override;
    void OnCheckTouchDisable(TouchSpriteRenderer* touch) override;

    // Bound in the scene to the lid's tearing. The named sound event plays
    // nothing in this build, by design: the tear is silent.
    void PlaySfxTearLidOfNoodleCup();
};
