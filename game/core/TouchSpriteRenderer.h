#pragma once
// The touch bridge of a touchable sprite: turns press, drag and release on
// the object's box collider into three events, and drops them while the
// game is pending or a popup is up, so level scripts never test those
// states themselves. The collider is made at least 1 x 1 on the first frame
// so small sprites stay easy to hit.
//
// A press that the gate cuts off (the time ran out, a popup opened while the
// finger was down) ends there as a release, once: the item lets go where it
// is, as if the finger had lifted, instead of staying held through the
// popup. The rest of that press is not delivered.
//
// A switched-off bridge (ActiveFalse) is the common sign of "finished" for
// requirement lists and phases; every disable is announced through
// PhaseHandler::CheckTouchDisable.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"

class TouchSpriteRenderer : public eng::Component, public eng::IPointerHandler {
public:
    eng::Ref<eng::Transform> myTransform;  // cached on the first frame
    eng::Vector2 size;                     // the collider size after the minimum
    eng::Ref<eng::BoxCollider2D> box;

    // Subscribed in code by the owning level scripts (bound to the script,
    // so a destroyed script is dropped; a copy starts with none).
    eng::Event<> eventOnMouseDown;
    eng::Event<> eventOnMouseDrag;
    eng::Event<> eventOnMouseUp;

    void Start() override;
    void OnDisable() override;
    void RemapRefs(const eng::RefRemap& remap) override;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // Collider off, then the component off; the collider is found here when
    // the first frame has not run yet.
    void ActiveFalse();
    void ActiveTrue();
    eng::BoxCollider2D* GetBox() const { return box.get(); }

    // The input gate: closed while the game is pending or the most recently
    // opened popup is showing. Tested on every press, drag and release.
    static bool IsInputBlocked();

private:
    void FetchBox();
    // The release of a delivered press: eventOnMouseUp, then no current touch.
    void EndPress();
    // Whether a drag or release of the press under way is delivered; a
    // delivered press that meets a closed gate is ended here.
    bool PassThroughGate();

    enum class Press { None, Delivered, CutOff };
    Press press_ = Press::None;  // the press under way on this collider
};
