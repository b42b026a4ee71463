#pragma once
// What the sweetheart room's placeable items and hearts share. Picked up:
// the pick sound, drawn at order 2, brought to the level's front z, scaled
// to 1.1 and turned upright (0.2 s), trfDownShow shown; it follows the
// finger. Released: trfDownShow hidden, the put sound, then the item's own
// hit test. A hit moves it onto its place (0.2 s, local), draws it at
// LayerDrop, switches its touch and itself off and reports it; a miss
// draws it at order 0 and turns it back to its starting angle (0.2 s),
// where it lies: it does not go back. Either way it scales back to 1.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class SPCLV1_Placeable : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrop = 1;
    eng::Ref<eng::Transform> trfDownShow;  // optional
    float rotateBegin = 0;                 // degrees in [0, 360), read on the first frame

    static constexpr int kLayerHeld = 2;

    void Start() override;

protected:
    // The place it goes to (local) when the release at `local` hits, else none.
    virtual std::optional<eng::Vector3> PlaceFor(eng::Vector3 local) = 0;
    // The report once placed.
    virtual void Report() = 0;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// A placeable item: it hits within 0.5 of posDrop on each axis (local,
// inclusive), reports to phase 1 or 2, then runs EventDone.
class SPCLV1_DragDropPhase1 : public SPCLV1_Placeable {
public:
    eng::Vector3 posDrop{0, 0, 0};  // local
    bool IsPhase2 = false;
    eng::EventList EventDone;

    static constexpr float kReach = 0.5f;

protected:
    std::optional<eng::Vector3> PlaceFor(eng::Vector3 local) override;
    void Report() override;
};
