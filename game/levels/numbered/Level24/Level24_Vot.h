#pragma once
// The net, the level's one task. Dragged, it follows the finger; a target
// still free is caught as soon as the net's catching point passes over it
// (within 1.5 on x and 1 on y, both inclusive) during a drag, and from then
// on rides in the net. Released, it goes home in 0.2 s; when it is home with
// both targets caught it is switched off, reports, runs ClickEvent and
// disappears.
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level24_Vot : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> trfLeg1, trfLeg2;  // cleared once caught
    eng::Ref<eng::Transform> trfCenter;               // the catching point, a child of the net
    eng::AudioClipPtr clip;                           // the catch
    eng::Vector2 posBegin{0, 0};
    eng::EventList ClickEvent;

    static constexpr eng::Vector2 kReach{1.5f, 1};

    void Start() override;

private:
    void OnDrag();
    void OnUp();
    void TryCatch(eng::Ref<eng::SpriteRenderer>& leg);
};
