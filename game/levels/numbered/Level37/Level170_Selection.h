#pragma once
// One card of the pair quiz. A first-page card (no second-page value) is
// spent at its press and opens the second page with its picture; a
// second-page card is spent only when it is the partner, and is judged
// either way.
#include "Level170_AllPhase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class TouchSpriteRenderer;

class Level170_Selection : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> renderIcon;  // the card's picture
    eng::Ref<eng::SpriteRenderer> render;      // the card's frame
    eng::Ref<TouchSpriteRenderer> touch;
    Level170_Type1 Type1 = Level170_Type1::None;
    Level170_Type2 Type2 = Level170_Type2::None;

    void Start() override;
    void OnTouch();
    // Greys the card and switches its touch off.
    void OnSelected();
};
