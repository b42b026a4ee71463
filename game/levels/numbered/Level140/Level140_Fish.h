#pragma once
// A toy fish on the turning pond: it opens its mouth for 1.5 s, then keeps
// it shut for 1 to 5 s, and keeps its holder upright while the pond turns.
// Once caught it shows its caught picture and stops.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"


class Level140_Fish : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> render;  // on this object, on its first frame
    eng::SpritePtr sprOn, sprOff, spr;     // mouth open, mouth shut, caught
    float time = 0;                        // seconds to the next mouth change

    static constexpr float kOpenFor = 1.5f;

    void Start() override;
    void Update() override;

    bool CheckRod() const;
    void SetDone();
};
