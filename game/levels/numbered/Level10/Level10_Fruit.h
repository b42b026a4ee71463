#pragma once
// A fruit that does not belong in the drink: it can be picked up, but
// wherever it is released the face is angry and it goes back.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/TouchSpriteRenderer.h"

class Level10_Fruit : public eng::Component {
public:
    eng::Ref<eng::GameObject> trfFruit;  // shown while held

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posBegin{0, 0, 0};  // local, at the first frame

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
