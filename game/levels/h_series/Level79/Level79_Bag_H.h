#pragma once
// The clothes bag. A second after the start (real time) it slides in to
// world x 0 in 1 s with a spring. Each press on it (the engine's own input
// on its collider, with no test of held play or open popups) stops whatever
// it was doing, gives a small bounce and throws the next piece of clothing
// out of its mouth: the piece shows, takes the finger and flies in 0.5 s to
// the place and angle its scene gave it. The last throw sends the bag away
// to x 14.5 at once. A press on the empty bag does nothing.
//
// Each piece is the level-71 item, its start values written by its scene
// (UpdateReferences) since it starts inside the bag; its place is kept as
// (x, y), the z of every piece being 0.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerHandler.h"
#include "game/levels/h_series/Level71/Level71_TrackFill_H.h"

class Level79_DragDropOneToManyTarget_H : public Level71_DragDropOneToManyTarget_H {
public:
    Level79_DragDropOneToManyTarget_H() { storeAtStart = false; }
    // Reads the start values from where the piece stands now: the z angle
    // of its local rotation, its local position, its sprite's order.
    void UpdateReferences();
    void CallStart() {}
};

class Level79_Bag_H : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr float kArriveAfter = 1, kSlideTime = 1, kExitX = 14.5f;
    static constexpr float kBounce = 1.1f, kBounceTime = 0.1f, kThrowTime = 0.5f;

    eng::AudioClipPtr clipThrow, clipThrow2;
    eng::Ref<eng::Transform> trfCenter;
    eng::Ref<eng::Transform> trfObjects;
    std::vector<eng::Ref<eng::Transform>> trfCloths;  // still in the bag, in throw order

    void Start() override;
    void OnMouseDown() override;

private:
    void Throw(eng::Transform& piece);
};
