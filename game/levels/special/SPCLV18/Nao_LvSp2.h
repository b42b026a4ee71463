#pragma once
// The scraper and its spots. The scraper does not move itself (another
// drag component of its object does); on every drag event on its collider
// each spot still there and closer than 0.2 (a distance, strictly) goes:
// it shows and fades away over 2 s after half a second. Several spots can
// go on one event. The scraper reports nothing; the scene decides what
// the cleared spots finish.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/render/SpriteRenderer.h"

class ItemTarget_LvSp2 : public eng::Component {
public:
    static constexpr float kDelay = 0.5f, kFade = 2.0f;

    bool isAlive = true;
    eng::Ref<eng::SpriteRenderer> spr;

    void On();
};

class Nao_LvSp2 : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr float kReach = 0.2f;

    std::vector<eng::Ref<ItemTarget_LvSp2>> itemTarget_LvSp2s;
    eng::Ref<eng::GameObject> point;  // kept for the scene

    void OnMouseDrag() override;
};
