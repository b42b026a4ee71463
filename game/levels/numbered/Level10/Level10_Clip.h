#pragma once
// The sugar scoop: held it shows its sugar and lifts its pieces; tipped
// into the open jug it shows the sugar in the jug and switches off; with the
// lid on it is refused with the angry face. It always goes back to its spot.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level10_Lig;

class Level10_Clip : public eng::Component {
public:
    eng::Ref<Level10_Lig> lig;
    eng::Ref<eng::SpriteRenderer> render1;  // drawn on top while held
    eng::Ref<eng::GameObject> render2;      // shown while held
    eng::Ref<eng::SpriteRenderer> render3;  // drawn under the rest while held
    eng::Ref<eng::GameObject> trfSugar;     // the sugar in the jug

    eng::Ref<TouchSpriteRenderer> touch;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
