#pragma once
// An item in a scroll tray, shown at its tray scale and clipped to the
// tray's mask. Pressed it grows to full size, shows over the mask and shows
// its guide; released within half its box of its placed picture (world
// positions, inclusive) the placed picture appears and the tray lets the
// item go; anywhere else it slides back to its slot, shrinks to its tray
// scale and is clipped again once back. The placing that empties the tray
// finishes the screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level144_Scroll;

class Level144_DragDrop : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // on this object, on its first frame
    eng::Ref<eng::SpriteRenderer> render;  // on this object, on its first frame
    eng::Vector3 posBegin{0, 0, 0};        // the slot in the tray; the tray rewrites it
    eng::Vector3 localScale{1, 1, 1};      // the tray scale, at the first frame
    eng::Ref<eng::Transform> trfEnd;       // the placed picture (hidden until placed): the target
    eng::Ref<Level144_Scroll> scroll;
    eng::Ref<eng::Transform> trfLine;      // the guide shown while held

    static constexpr int kHeldOrder = 2;

    void Start() override;

protected:
    // The tray is empty: the screen is finished.
    virtual void NextPhase();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
