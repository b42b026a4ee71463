#pragma once
// The drink's decoration: laid on the cup it shows there and reports; it
// goes back to where it started after every release.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level10_Decor : public ItemGame {
public:
    eng::Ref<eng::GameObject> trfDecor;       // shown while held
    eng::Ref<eng::GameObject> trfDecorInCup;  // the decoration on the cup

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posBegin{0, 0, 0};  // world, at the first frame

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
