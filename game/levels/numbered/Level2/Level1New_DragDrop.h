#pragma once
// A movable item of the sandwich level. A tutorial item shows its target
// as a ghost while held. Dropped within half its collider of the target
// (world) it glides onto it, runs eventDone, and the target's own look takes
// its place; dropped elsewhere it glides back to posBegin. Its place's
// mark, if it has one, shows until it lies there.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level1New_DragDrop : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Transform> trfEnd;  // the target, shown once the item is placed
    eng::Ref<eng::GameObject> placeMark;  // the faint mark of its place, hidden once it lies there
    eng::Vector3 posBegin;            // where a miss returns it (world)
    bool IsTutorial = false;
    float rotationBegin = 0;  // z degrees in [0, 360) at the first frame
    int LayerBegin = 0;       // sorting order at the first frame
    eng::EventList eventDone;

    static constexpr int kLayerHeld = 10;
    static constexpr float kPulseScale = 1.05f;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();

    // The tutorial pulse: grows to 1.05 and back, endlessly. A new pulse
    // replaces the one running, from scale 1, so pulses never stack.
    void StartPulse();
    void StopPulse();
    bool IsPulsing() const { return pulse_.IsActive(); }

private:
    void ShowTarget(bool ghost);
    eng::TweenHandle pulse_;
};
