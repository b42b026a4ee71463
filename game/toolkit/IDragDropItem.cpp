/*
 * Carries an item from press to release, driven by the touch bridge's three events once
 * StartConcrete has subscribed to them. OnDown, OnDrag and OnUp act on the transform that Moved
 * picks, which need not be the item's own. OnUp tests the rectangle and passes control to the
 * concrete item, whose hit and miss can be built from Settle, Return, LandOnNearestSlot and
 * Refused. Tweens started here go through Own, and the next press kills those still running before
 * it starts its own.
 */
#include "game/toolkit/IDragDropItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/Module.h"
#include "game/toolkit/ItemSound.h"
#include "game/toolkit/MultiPositionControl.h"
#include "game/toolkit/ReachArea.h"

namespace {

// Brings an angle into [0, 360): -30 becomes 330 and 725 becomes 5. The last test catches a tiny
// negative remainder, for which adding 360 rounds to exactly 360.0f; it gives 0.
float Normalised360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

// The level's camera wins over the main one. The result can still be null, so OnDrag checks it.
eng::Camera* LevelCamera() {
    if (LevelControl* level = LevelControl::Instance.get())
        if (eng::Camera* cam = level->GetCamera()) return cam;
    return eng::Camera::main();
}

}  // namespace

// Prefers the transform named by the bridge, then the bridge's own, and falls back to the item's
// when there is no bridge.
eng::Transform* IDragDropItem::Moved() const {
    if (touch && touch->myTransform) return touch->myTransform.get();
    return touch ? touch->transform() : transform();
}

void IDragDropItem::Start() {
    rotateBegin = Normalised360(Moved()->eulerAngles().z);
    if (sizeDrop.x < 1) sizeDrop.x = 1;
    if (sizeDrop.y < 1) sizeDrop.y = 1;
}

// The qualified call skips virtual dispatch, so a concrete Start that calls this does not call
// itself again. Call it once per item, since each call subscribes the handlers anew.
void IDragDropItem::StartConcrete(bool recordPosBegin) {
    IDragDropItem::Start();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &IDragDropItem::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &IDragDropItem::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &IDragDropItem::OnUp);
    }
    if (recordPosBegin) {
        const eng::Vector3 p = transform()->localPosition();
        posBegin = {p.x, p.y};
    }
}

void IDragDropItem::OnDown() {
    eng::Transform* t = Moved();
    // A return or landing tween still under way would fight the finger.
    StopOwnTweens();
    // These tweens must start after StopOwnTweens, which would otherwise kill them too.
    Own(eng::Tween::ScaleTo(*t, eng::Vector3{1.1f, 1.1f, 1.1f}, 0.2f));
    Own(eng::Tween::RotateTo(*t, eng::Vector3{0, 0, 0}, 0.2f));
    LevelControl::LiftToFront(*t);
    if (render) {
        render->SetSortingOrder(LayerDrag);
        render->SetSortingLayerName("Item");
    }
    PlayPick();
}

void IDragDropItem::OnDrag() {
    eng::Camera* cam = LevelCamera();
    if (!cam) return;
    const eng::Vector3 p = ReachArea::Clamp(cam->ScreenToWorldPoint(eng::Input::PointerScreenPos()));
    eng::Transform* t = Moved();
    const eng::Vector3 old = t->position();
    // Covers 0.9 of the remaining gap per event: from x 0 with the finger at 10, the item goes to
    // 9, then 9.9. Since z stays as it was, the drag cannot change the item's depth.
    t->SetPosition({old.x + 0.9f * (p.x - old.x), old.y + 0.9f * (p.y - old.y), old.z});
}

void IDragDropItem::OnUp() {
    eng::Transform* t = Moved();
    // The size goes back to 1 before the target is checked, so an item without a target also
    // shrinks on release. Such an item gets neither OnUpTrue nor OnUpFalse, and no put sound.
    Own(eng::Tween::ScaleTo(*t, eng::Vector3{1, 1, 1}, 0.2f));
    if (!trfDrop) return;
    const eng::Vector3 p = t->position();
    const eng::Vector3 d = trfDrop->position();
    const eng::Vector2 s = touch ? touch->size : eng::Vector2{0, 0};
    if (RectOverlaps({p.x, p.y}, s, {d.x, d.y}, sizeDrop))
        OnUpTrue();
    else
        OnUpFalse();
    PlayPut();
}

bool IDragDropItem::RectOverlaps(eng::Vector2 origin1, eng::Vector2 size1, eng::Vector2 origin2,
                                 eng::Vector2 size2) const {
    // The offset changes the target's far edges, not its origin. With sizeDrop 2 and offsetDrop -1
    // on x, a target at 0 reaches from 0 to 1: a zero-sized item hits at 0.5 and misses at 1.2.
    const eng::Vector2 t{size2.x + offsetDrop.x, size2.y + offsetDrop.y};
    return origin2.x <= origin1.x + size1.x && origin1.x <= origin2.x + t.x && origin2.y <= origin1.y + size1.y &&
           origin1.y <= origin2.y + t.y;
}

void IDragDropItem::PlayPick() const { ItemSound::Pick(clipPick); }

void IDragDropItem::PlayPut() const { ItemSound::Put(clipPut); }

eng::TweenHandle IDragDropItem::Own(eng::TweenHandle tween) const {
    // Finished handles are dropped on each add, so the list does not grow over many presses. The
    // list is mutable because const helpers such as Return also start tweens.
    std::erase_if(ownTweens_, [](const eng::TweenHandle& h) { return !h.IsActive(); });
    ownTweens_.push_back(tween);
    return tween;
}

void IDragDropItem::StopOwnTweens() const {
    for (const auto& h : ownTweens_) h.Kill();
    ownTweens_.clear();
}

void IDragDropItem::SetOrder(int order) const {
    if (render) render->SetSortingOrder(order);
}

void IDragDropItem::SlotTween(float seconds) const { Own(eng::Tween::LocalMoveTo(*Moved(), localPositionDrop, seconds)); }

void IDragDropItem::ApplyDeactive() const { Moved()->gameObject()->SetActive(!IsDeactive); }

void IDragDropItem::SwitchTouchOff() const {
    if (touch) touch->ActiveFalse();
}

// Done comes last, after the bridge is off, but does not wait for the slot tween: the task reports
// while the item may still be sliding for 0.2 s. With IsDeactive the object is hidden at once.
void IDragDropItem::Settle(bool report) {
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    ApplyDeactive();
    if (report) Done();
}

void IDragDropItem::RotateBack(float seconds) const {
    Own(eng::Tween::RotateTo(*Moved(), eng::Vector3{0, 0, rotateBegin}, seconds));
}

void IDragDropItem::Return(float seconds) const {
    SetOrder(0);
    RotateBack(seconds);
    // posBegin keeps x and y alone, so the slide ends at local z 0.
    if (IsMoveBegin) Own(eng::Tween::LocalMoveTo(*Moved(), eng::Vector3{posBegin.x, posBegin.y, 0}, seconds));
}

void IDragDropItem::UpdateReferences() {
    if (!render) {
        render = GetComponent<eng::SpriteRenderer>();
        if (!render) render = GetComponentInChildren<eng::SpriteRenderer>(true);
    }
    touch = GetComponent<TouchSpriteRenderer>();
    // The slot is read as a local position and later used as one by SlotTween, so the target and
    // the moved object need matching parent spaces for the item to land on it.
    localPositionDrop = trfDrop ? trfDrop->localPosition() : transform()->localPosition();
    if (render) LayerDrop = render->sortingOrder();
    if (auto* box = GetComponent<eng::BoxCollider2D>()) {
        sizeDrop = box->size();
        // A box of 2 by 3 gives the offset (-1, -1.5), which leaves RectOverlaps a reach of 1 by
        // 1.5 from the target's position.
        offsetDrop = {-sizeDrop.x / 2, -sizeDrop.y / 2};
    }
}

void IDragDropItem::UpdateLocalPositionDrop() { transform()->SetLocalPosition(localPositionDrop); }

void IDragDropItem::RandomRotate() {
    transform()->SetLocalEulerAngles({0, 0, Module::EasyRandom(-50.0f, 50.0f)});
    const float x = Module::EasyRandom(-3.5f, 3.5f);
    const float y = Module::EasyRandom(-6.0f, 6.0f);
    transform()->SetPosition({x, y, transform()->position().z});
}

void IDragDropItem::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(trfDrop);
    remap.Remap(render);
    remap.Remap(touch);
}

bool IDragDropItem::LandOnNearestSlot(MultiPositionControl* control, const eng::Vector3& delta) {
    if (!control) return false;
    eng::Transform* t = Moved();
    float angle = 0;
    eng::Vector3 slot{0, 0, 0};
    // Both early returns come before anything is changed, so a caller can still run its normal
    // miss after false.
    if (!control->GetPositionByDistance(t->position(), 1.0f, angle, slot)) return false;
    SetOrder(LayerDrop);
    Own(eng::Tween::LocalMoveTo(*t, slot + delta, 0.2f));
    Own(eng::Tween::RotateTo(*t, eng::Vector3{0, 0, angle}, 0.2f));
    SwitchTouchOff();
    return true;
}

// Meant to be asked at the start of a hit: on true the miss has already run, so the caller must
// stop there and not settle the item. The miss runs before the penalty.
bool IDragDropItem::Refused(bool requirementMet, bool penalty) {
    if (requirementMet) return false;
    OnUpFalse();
    if (penalty) OnReduceLive();
    return true;
}
