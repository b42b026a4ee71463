/*
 * Turns drag gestures into deliveries for three tools on one shared base. The first drag event
 * lifts or turns the tool, and later ones move it. Parts and pipe pieces look for their place on
 * release, then either report and glide onto it or go home. The tweezers work during the drag
 * instead: one event attaches an object to the tip, later ones test its box, and the release
 * checks whether all are delivered.
 */
#include "game/levels/step_drag/common/Lv120Drags.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/TouchList.h"
#include "game/toolkit/ReachArea.h"

namespace {

constexpr float kTime = 0.2f;
constexpr float kHeldScale = 1.1f;
constexpr float kHomeTime = 0.35f;  // the tweezers' way home

// Flat distance between the two objects with z left out. The edge counts as inside, and a null
// object is never within reach.
bool Within(const eng::GameObject* a, const eng::GameObject* b, float radius) {
    if (!a || !b) return false;
    const eng::Vector3 p = a->transform()->position(), q = b->transform()->position();
    return eng::Vector2{p.x - q.x, p.y - q.y}.magnitude() <= radius;
}

}  // namespace

// ---- ItemTarget_Lv120 ----

void ItemTarget_Lv120::IsDone() {
    isDone = true;
    for (auto& list : EventDones) list.Invoke();
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
}

// ---- what the tools share ----

void Lv120Drag::OnStart() {
    ItemDrag_Vek::OnStart();
    rotateZ = transform()->localEulerAngles().z;
}

void Lv120Drag::Lift(float heldZ) {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, heldZ}, kTime);
    eng::Tween::ScaleTo(*transform(), kHeldScale, kTime);
}

void Lv120Drag::Settle() {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, rotateZ}, kTime);
    eng::Tween::ScaleTo(*transform(), 1.0f, kTime);
}

void Lv120Drag::Succeed() {
    ReportDone(itemStep.get());
}

void Lv120Drag::GlideOnto(eng::GameObject* place, std::vector<eng::Ref<eng::GameObject>> shown) {
    if (!place) return;
    eng::Transform* to = place->transform();
    eng::Tween::RotateTo(*transform(), to->eulerAngles(), kTime);
    // The callback holds its own copy of the list and a reference to the object, because it runs
    // after this method has returned. The list is shown even if the object is gone by then.
    eng::Tween::MoveTo(*transform(), to->position(), kTime).OnComplete([self = eng::Ref<eng::GameObject>(gameObject()), shown] {
        TouchList::SetActive(shown, true);
        if (self) self->SetActive(false);
    });
}

void Lv120Drag::GoHome() {
    MoveHome(kTime);
    ShowTouch(false);
    if (itemStep) itemStep->SortPoint(this);
}

// ---- IremDrag_lv120 ----

void IremDrag_lv120::OnDrag() {
    // Tested before isMove is set, so the lift starts once per gesture and not on each drag event.
    if (!isMove) Lift(0);
    isMove = true;
    ItemDrag_Vek::OnDrag();
}

void IremDrag_lv120::OnDrop() {
    // A release without a preceding drag event changes nothing.
    if (!isMove) return;
    isMove = false;
    if (isDone) return;
    Settle();
    const bool inBox = itemTarget && itemTarget->IsObjectInBox(gameObject());
    if (inBox || (InStep() && Within(gameObject(), Target.get(), radius))) {
        Succeed();
        GlideOnto(Target.get(), {Target});
        return;
    }
    GoHome();
}

// ---- ItemTransport_Lvl120 ----

bool ItemTransport_Lvl120::IsTarget() {
    // The single box is tested but not marked here, so it can take several objects; boxes from the
    // list are marked and take one each.
    if (itemTargets.empty()) return itemTarget && itemTarget->IsObjectInBox(gameObject());
    for (const auto& box : itemTargets) {
        // A box already done is passed over, so where boxes overlap, the next free one in list
        // order takes the object.
        if (!box || box->isDone || !box->IsObjectInBox(gameObject())) continue;
        box->IsDone();
        return true;
    }
    return false;
}

void ItemTransport_Lvl120::Done() {
    // Set before the fall begins, so SetTransport cannot pick the object up again on its way down.
    isDone = true;
    if (isLvlSp5) {
        gameObject()->SetActive(false);
        TouchList::SetActive(ITEMaCTIVEsP5, true);
        TouchList::SetActive(itemHides, false);
        return;
    }
    // The end height is fixed now from the world position: an object let go at y 3 falls to -17,
    // then is hidden.
    const float y = transform()->position().y - kFall;
    eng::Tween::MoveY(*transform(), y, kFallTime).OnComplete([self = eng::Ref<eng::GameObject>(gameObject())] {
        if (self) self->SetActive(false);
    });
}

void ItemTransport_Lvl120::EventRun() {
    for (auto& list : EventDones) list.Invoke();
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
}

// Stops a fall still running when the object is switched off, so its callback does not act on it
// later.
void ItemTransport_Lvl120::OnDisable() { eng::Tween::KillTarget(transform()); }

// ---- IremDrag_Nhip ----

void IremDrag_Nhip::OnDrag() {
    if (!isTouch) {
        eng::Tween::LocalRotateTo(*transform(), {0, 0, zotate}, kTime);
        isTouch = true;
    }
    ShowTouch(true);
    if (cam) {
        const eng::Vector3 w = cam->ScreenToWorldPoint(eng::Input::PointerScreenPos());
        const eng::Vector2 p = ReachArea::Clamp(eng::Vector2{w.x + spaceTouch.x, w.y + spaceTouch.y});
        // The depth follows the camera, one unit beyond its z, whatever depth the tool rests at.
        transform()->SetPosition({p.x, p.y, cam->transform()->position().z + 1});
    }
    if (!InStep()) return;
    // Picking up ends this event, so the box test for a new object starts with the next drag event
    // at the earliest.
    if (!itemTransport) {
        SetTransport();
        return;
    }
    if (itemTransport->IsTarget()) {
        // Detached from the tip before Done, since as a child it would follow the tweezers while
        // it falls.
        itemTransport->transform()->SetParent(transform()->parent());
        itemTransport->Done();
        itemTransport.Reset();
    }
}

void IremDrag_Nhip::SetTransport() {
    for (const auto& object : itemTransports) {
        // Delivered objects are skipped, and the tip has to be within radius in x and y. The first
        // match in list order is taken, not the nearest.
        if (!object || object->isDone || !Within(object->gameObject(), Point.get(), radius)) continue;
        itemTransport = object;
        object->transform()->SetParent(Point->transform());
        object->transform()->SetLocalPosition({0, 0, 0});
        object->EventRun();
        return;
    }
}

// The held object is not released here: itemTransport stays set, so the next drag in the step goes
// on with the same object at the tip.
void IremDrag_Nhip::OnDrop() {
    ShowTouch(false);
    isTouch = false;
    eng::Tween::LocalMoveTo(*transform(), point, kHomeTime);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, rotateZ}, kTime);
    Done();
}

void IremDrag_Nhip::Done() {
    if (isDone) return;
    ShowTouch(false);
    // One undelivered object is enough to hold back the report. Null entries do not count, and an
    // empty list reports at the first release.
    for (const auto& object : itemTransports)
        if (object && !object->isDone) return;
    Succeed();
}

// ---- ItemDrag_Point_Lv120 ----

void ItemDrag_Point_Lv120::OnDrag() {
    if (!isMove) Lift(Rotate_Z);
    isMove = true;
    ItemDrag_Vek::OnDrag();
}

void ItemDrag_Point_Lv120::OnDrop() {
    if (!isMove) return;
    isMove = false;
    if (isDone) return;
    Settle();
    if (InStep())
        for (const auto& socket : itemTargets) {
            if (!socket || socket->isActive || !Within(socket->gameObject(), Point.get(), radius)) continue;
            // Taken at once and not when the glide ends, so another piece let go within those 0.2
            // s cannot choose the same socket.
            socket->isActive = true;
            Succeed();
            GlideOnto(socket->pipe.get(), {socket->pipe, socket->pipeParent});
            return;
        }
    GoHome();
}
