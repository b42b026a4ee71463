#pragma once
// The drag-and-drop task: press lifts the item, every drag event moves it
// 0.9 of the way to the finger, release tests an inclusive rectangle
// against its target and hands over to the concrete item's hit (OnUpTrue)
// or miss (OnUpFalse).
//
// Input comes only through the item's touch bridge `touch`, which a concrete
// item subscribes to on its first frame (SubscribeTouch). A press while an
// earlier return or landing tween of the item still runs ends that tween
// first, so the finger and the old tween never pull the item two ways; only
// the tweens the item started itself (Own) are ended, never the ones a level
// runs on the same object (hint pulses, wobbles, stage slides).
//
// The standard settle and the standard return, which most concrete items
// run as their hit and miss, are shared here (Settle, Return).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class MultiPositionControl;

class IDragDropItem : public ItemGame {
public:
    eng::AudioClipPtr clipPut;   // release sound; none: a random put sound
    eng::AudioClipPtr clipPick;  // press sound; none: a random pick sound
    // The target; its world position is the lower-left corner of the target
    // rectangle. None: a release makes no drop test.
    eng::Ref<eng::Transform> trfDrop;
    eng::Vector2 sizeDrop{0, 0};    // raised to at least 1 per axis on the first frame
    eng::Vector2 offsetDrop{0, 0};  // added to sizeDrop in the test, never clamped
    int LayerDrop = 0;              // sorting order once settled
    int LayerDrag = 0;              // sorting order while held
    eng::Vector3 localPositionDrop{0, 0, 0};
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;  // required
    bool IsDeactive = false;   // hide the bridge's object once settled
    bool IsMoveBegin = false;  // a miss slides back to the start position
    float rotateBegin = 0;     // z angle at the first frame, [0, 360)
    eng::Vector2 posBegin{0, 0};

    TouchSpriteRenderer* GetTouch() const { return touch.get(); }
    eng::Vector3 GetLocalPositionDrop() const { return localPositionDrop; }
    // Fills the scene values from the item's own components: the sprite
    // (its own, else its first child's), the bridge, the slot (the target's
    // local position, its own without a target), the settled order and,
    // with a box collider, the target size with minus half of it as offset.
    void UpdateReferences();
    // Authoring aids: put the item at its slot at once; a random angle in
    // [-50, 50] degrees and a random place on the screen.
    void UpdateLocalPositionDrop();
    void RandomRotate();

    // The drop test: origin1 + size1 and origin2 + size2 + offsetDrop
    // overlap, all four comparisons inclusive (NaN never hits).
    bool RectOverlaps(eng::Vector2 origin1, eng::Vector2 size1, eng::Vector2 origin2, eng::Vector2 size2) const;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    // The base first frame: rotateBegin and the raise of sizeDrop.
    void Start() override;
    virtual void OnDown();
    virtual void OnDrag();
    virtual void OnUp();
    virtual void OnUpTrue() = 0;
    virtual void OnUpFalse() = 0;

    // The concrete first frame: base first frame, the bridge's three events
    // to this item's handlers, and posBegin when recordPosBegin.
    void StartConcrete(bool recordPosBegin = true);

    // The object the bridge moves (normally the item itself).
    eng::Transform* Moved() const;
    // Tweens the bridge's object to localPositionDrop.
    void SlotTween(float seconds) const;
    // Bridge object active unless IsDeactive.
    void ApplyDeactive() const;
    void SwitchTouchOff() const;
    void SetOrder(int order) const;
    // The standard settle: order LayerDrop, slot tween 0.2 s, bridge off,
    // bridge object by IsDeactive, then Done when report.
    void Settle(bool report = true);
    // The standard return: order 0, rotation back, slide back when
    // IsMoveBegin; the bridge stays on.
    void Return(float seconds = 0.2f) const;
    // Rotation back to rotateBegin only.
    void RotateBack(float seconds) const;
    // Slot choice for items that snap to the nearest slot of a control:
    // the last slot within 1 unit of the bridge object's world position.
    // With one: order LayerDrop, local move to the slot plus `delta` and
    // world rotation to its angle in 0.2 s, bridge off; true. Without one
    // nothing changes; false.
    bool LandOnNearestSlot(MultiPositionControl* control, const eng::Vector3& delta);
    // The refusal of a hit whose requirement is unmet: the item's own miss,
    // then the level's penalty when asked. True when refused.
    bool Refused(bool requirementMet, bool penalty);
    void PlayPick() const;
    void PlayPut() const;
    // Keeps a tween the item started on its own object, so that the next
    // press can end it; returns it for chaining.
    eng::TweenHandle Own(eng::TweenHandle tween) const;
    // Ends the item's own tweens still running, without completing them.
    void StopOwnTweens() const;

private:
    mutable std::vector<eng::TweenHandle> ownTweens_;
};
