/*
 * Settles where a released item ends up: in the basin, on its target or back home. OnDrop first
 * takes the item off the basin's list, and a drop inside the box puts it back through Join and
 * OnJoin, which stack it and pull it to the ring. Leaving the list does not change the item's
 * parent, and GoHome relies on that to restack an item that missed.
 */
#include "game/levels/special/SPCLV14/Join_LvlSp5.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/EmojiControl.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace {

void SetLocalZ(eng::Transform* t, float z) {
    const eng::Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, z});
}

}  // namespace

// ---- the basin ----

bool Join_LvlSp5::IsObjectInBox(const eng::GameObject* obj) const {
    // Only the object's centre counts, in world units, edges included. With no offset, a 5 x 2.8
    // box at (0, 3) takes x -2.5 to 2.5 and y 1.6 to 4.4.
    if (!obj) return false;
    const eng::Vector3 p = obj->transform()->position();
    const eng::Vector3 c = transform()->position();
    return std::abs(p.x - (c.x + offset.x)) <= size.x / 2 && std::abs(p.y - (c.y + offset.y)) <= size.y / 2;
}

bool Join_LvlSp5::Holds(const ItemDrag_Clear_SP5* item) const {
    return std::any_of(itemSorts.begin(), itemSorts.end(), [item](const auto& r) { return r.get() == item; });
}

void Join_LvlSp5::OnJoin(ItemDrag_Clear_SP5* item) {
    if (!item || !IsObjectInBox(item->gameObject())) return;
    SortItem(item);
    OnMoveJoinCenter(item);
}

void Join_LvlSp5::RemoveItem(ItemDrag_Clear_SP5* item) {
    std::erase_if(itemSorts, [item](const auto& r) { return !r || r.get() == item; });
    for (size_t k = 0; k < itemSorts.size(); ++k) SetLocalZ(itemSorts[k]->transform(), -static_cast<float>(k) * spaceSort);
}

void Join_LvlSp5::SortItem(ItemDrag_Clear_SP5* item) {
    item->transform()->SetParent(transform(), true);
    if (isRotate) item->transform()->SetEulerAngles({0, 0, 45});
    std::vector<eng::Ref<ItemDrag_Clear_SP5>> sorted;
    for (size_t k = 0; k < itemSorts.size(); ++k) {
        if (!itemSorts[k] || itemSorts[k].get() == item) continue;
        SetLocalZ(itemSorts[k]->transform(), -static_cast<float>(k) * spaceSort);
        sorted.push_back(itemSorts[k]);
    }
    // Kept items have the depth of their old index, so the new one goes one step further to stay
    // in front. If it was first of three, the others sit at -0.001 and -0.002 and it gets -0.003.
    SetLocalZ(item->transform(), -static_cast<float>(sorted.size() + 1) * spaceSort);
    sorted.emplace_back(item);
    itemSorts = std::move(sorted);
}

eng::Vector3 Join_LvlSp5::RingPoint(const ItemDrag_Clear_SP5* item) const {
    const eng::Vector3 c = transform()->position();
    const eng::Vector3 p = item->transform()->position();
    const eng::Vector2 d{p.x - c.x, p.y - c.y};
    // An inside point comes back unchanged, so OnMoveJoinCenter's exact comparison skips the
    // tween. With radius 1.2, an item 2 right of the centre ends 1.2 right of it.
    if (d.magnitude() <= radius) return p;
    const eng::Vector2 edge = d.normalized() * radius;
    return {c.x + edge.x, c.y + edge.y, p.z};
}

void Join_LvlSp5::OnMoveJoinCenter(ItemDrag_Clear_SP5* item) {
    const eng::Vector3 p = item->transform()->position();
    const eng::Vector3 to = RingPoint(item);
    if (to.x != p.x || to.y != p.y) eng::Tween::MoveTo(*item->transform(), to, kPullIn);
    if (isClear && soundWater)
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(soundWater);
}

void Join_LvlSp5::OnClear() {
    for (const auto& item : itemSorts)
        if (item) item->Clear();
}

// ---- the item ----

void ItemDrag_Clear_SP5::OnStart() { ItemDrag_Vek::OnStart(); }

// The flag flips at once but the dirt is gone only after 1.5 s, so the item already counts as
// washed while mud still shows.
void ItemDrag_Clear_SP5::Clear() {
    isClear = true;
    if (Dirty) eng::Tween::FadeTo(*Dirty, 0, kDirtFade).SetDelay(kDirtDelay);
}

void ItemDrag_Clear_SP5::OnDrag() {
    // Starts the tweens once per drag, not on each drag event; OnDrop rearms it.
    if (!isMove) {
        eng::Tween::RotateTo(*transform(), {0, 0, 0}, 0.2f);
        eng::Tween::ScaleTo(*transform(), eng::Vector3{1.1f, 1.1f, 1.1f}, 0.2f);
    }
    isMove = true;
    ItemDrag_Vek::OnDrag();
}

void ItemDrag_Clear_SP5::Join() {
    Join_LvlSp5* basin = join_LvlSp.get();
    // Taken before OnJoin starts the pull-in, and made local only afterwards, when the basin is
    // the parent. Callers must have checked that the basin exists.
    const eng::Vector3 ring = basin->RingPoint(this);
    basin->OnJoin(this);
    // Its home is now its place in the basin.
    point = basin->transform()->InverseTransformPoint(ring);
    point.z = transform()->localPosition().z;
}

void ItemDrag_Clear_SP5::GoHome() {
    // An item the basin holds goes back into it, stacked at the front again.
    Join_LvlSp5* basin = join_LvlSp.get();
    if (basin && transform()->parent() == basin->transform()) {
        basin->SortItem(this);
        point.z = transform()->localPosition().z;
    }
    MoveHome();
}

void ItemDrag_Clear_SP5::OnDrop() {
    if (!isMove) return;
    isMove = false;
    if (isDone) return;
    eng::Tween::ScaleTo(*transform(), eng::Vector3{1, 1, 1}, 0.2f);
    const eng::Vector3 at = transform()->position();
    const bool inStep = InStep();
    Join_LvlSp5* basin = join_LvlSp.get();
    // An unwashed item in its step is either washed or sent home; its target is not tested on this
    // drop.
    if (inStep && !isClear) {
        if (basin) basin->RemoveItem(this);
        if (basin && basin->IsObjectInBox(gameObject())) {
            Join();
            Clear();
        } else {
            GoHome();
        }
        return;
    }
    // The basin is tested before the target, so its box wins where the two overlap.
    if (basin) basin->RemoveItem(this);
    if (basin && basin->IsObjectInBox(gameObject())) {
        Join();
        return;
    }
    if (inStep && ObjTarget) {
        const eng::Vector3 t = ObjTarget->transform()->position();
        const bool inReach = eng::Vector2::Distance({at.x, at.y}, {t.x, t.y}) <= radius;
        // A place already taken counts as a miss.
        if (inReach && itemTarget && !itemTarget->isDone) {
            itemTarget->isDone = true;
            ReportDone(itemStep.get());
            return;
        }
    }
    GoHome();
    if (EmojiControl* face = EmojiControl::Instance.get(); face && isEmoji && StepManager::isEmojiDone) face->OnAngry();
    ShowTouch(false);
    if (itemStep) itemStep->SortPoint(this);
}
