#pragma once
// The pieces and craft items of the rainy-day crafts.
//
// A phase-1 piece: held, drawn at order 5 and scaled to 1.1. Released with
// every touch of its requirement list switched off and within 1 of posEnd
// on each axis (local, inclusive), it is placed there; otherwise it goes
// back to where it started. Either way it scales back to 1 and rests at
// LayerFailed (a piece sent back once it is home).
//
// A craft item of phase 2 takes no touch until it is handed out. Held, it
// is drawn at order 5, scaled to 1.1, and follows a point 1.5 above the
// finger. Released within reach of the rope's next free point it hangs
// there; otherwise it stays where it is, enlarged.
//
// A phase-3 piece: held, its sprites are drawn at LayerTouch. Released with
// a requirement still open it goes back (then LayerFailed); with them met
// and within 1 of posEnd it is placed (LayerDone); otherwise it stays.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/toolkit/TouchList.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class SPCLV3_DragDropPhase1 : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};
    eng::Vector3 posEnd{0, 0, 0};
    int LayerFailed = 1;
    TouchList::Touches touchRequirments;

    static constexpr float kReach = 1.0f;
    static constexpr int kLayerHeld = 5;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
// The same piece under the other name the scene gives its later pieces.
class SPCLV3_DragDropMultiPhase1 : public SPCLV3_DragDropPhase1 {};

class SPCLV3_RopePhase2 : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> trfRopes;  // hanging points, used from the front
    eng::Ref<eng::Transform> lastHung;               // the point the last item hung on

    static constexpr eng::Vector2 kReach{0.5f, 1.0f};

    // Whether an item at this world point hangs on the next free point.
    bool CheckPos(eng::Vector3 pos);
};

class SPCLV3_DragDropPhase2 : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Animator> anim;  // enabled once handed out
    eng::Ref<SPCLV3_RopePhase2> ropes;

    static constexpr eng::Vector3 kShowAt{-0.49f, 7.07f, 0};
    static constexpr float kAim = 1.5f;  // it follows this far above the finger

    void Start() override;
    void OnShow();
    bool HandedOut() const;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class SPCLV3_DragDropPhase3 : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posBegin{0, 0, 0};
    eng::Vector3 posEnd{0, 0, 0};
    int LayerFailed = 0, LayerDone = 1, LayerTouch = 5;
    TouchList::Touches touchRequirments;
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Layer(int order);
};
