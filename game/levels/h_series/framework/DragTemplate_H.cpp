/*
 * Holds the steps that the drag items share: reading start values, press, follow, release, drop
 * tests, landing and failure. An item calls TakeStart before its first press, since a press can
 * lift, scale and turn it, and later gives those values to Fail. The drop tests change nothing, so
 * marking a target as taken is left to the caller. Apart from the sound manager and the pointer,
 * the functions work on what they are given and keep no state of their own.
 */
#include "DragTemplate_H.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/TransformTargetDrop.h"
#include "game/toolkit/ReachArea.h"

namespace DragH {

// Only direct input is held back here; for the other kinds this is always true.
bool Passes(Input input) { return input != Input::Direct || !TouchSpriteRenderer::IsInputBlocked(); }

StartValues TakeStart(const eng::Transform& item, const eng::SpriteRenderer* render, Angle angle) {
    const eng::Vector3 p = item.localPosition();
    // The choice of space affects the angle alone; the position is local either way. An angle of
    // -12 is stored as 348.
    const float z = angle == Angle::World ? item.eulerAngles().z : item.localEulerAngles().z;
    return {{p.x, p.y}, DragFollow::Angle360(z), render ? render->sortingOrder() : 0};
}

namespace {
// Random ignores the clip, ClipOnly stays silent without one, and the remaining audible kinds
// prefer the clip and fall back to the random sound. The member pointer lets picking and putting
// share these rules.
void Play(Sound sound, const eng::AudioClipPtr& clip, void (SoundManager::*random)()) {
    SoundManager* sm = SoundManager::Instance.get();
    if (!sm || sound == Sound::None) return;
    if (sound != Sound::Random && clip) {
        sm->PlayFx(clip);
        return;
    }
    if (sound != Sound::ClipOnly) (sm->*random)();
}
}  // namespace

void PickSound(Sound sound, const eng::AudioClipPtr& clip) { Play(sound, clip, &SoundManager::PickObject); }
void PutSound(Sound sound, const eng::AudioClipPtr& clip) { Play(sound, clip, &SoundManager::PutObject); }

void OnPress(eng::Transform& touchObject, const Press& press, const eng::AudioClipPtr& clipPick) {
    if (press.raised) {
        const eng::Vector3 p = touchObject.localPosition();
        // The lift is made in local coordinates, while the clamp after it works on the world
        // position, so the order of the two matters.
        touchObject.SetLocalPosition({p.x, p.y + kRaise, p.z});
        // Each press lifts the item and a tap leaves it there: kept inside
        // the reachable area, taps on an item near the top bar cannot walk
        // it up under the bar.
        touchObject.SetPosition(ReachArea::Clamp(touchObject.position()));
    }
    // The scale is optional: without a value no tween starts and the item keeps its size.
    if (press.scale) eng::Tween::ScaleTo(touchObject, *press.scale, kScaleTime);
    if (press.turnUpright) eng::Tween::RotateTo(touchObject, {0, 0, 0}, kTurnTime);
    PickSound(press.sound, clipPick);
}

void SetOrder(eng::SpriteRenderer* render, int order, bool layerItem) {
    if (!render) return;
    render->SetSortingOrder(order);
    // Without layerItem only the order number changes and the sorting layer stays as it was.
    if (layerItem) render->SetSortingLayerName(kHeldLayer);
}

void Follow(eng::Transform& dragged, Aim aim) {
    // Carried above the finger: the item's middle, which its drop test
    // measures, shows while it is held (or the point of its own that works,
    // where the scene gave it one: a tool's jaws).
    if (aim == Aim::Raised) {
        ActingPointMark* mark = dragged.gameObject()->GetComponent<ActingPointMark>();
        // The mark is created on the first raised drag and found again on later ones. The offset
        // {0, 0} puts it on the item's middle.
        if (!mark) mark = ActingPointMark::Add(*dragged.gameObject(), {0, 0});
        // Follow runs again and again during a drag, so the mark is held only when it is not
        // already shown.
        if (!mark->Shown()) mark->Hold();
    }
    const eng::Vector2 pointer = DragFollow::PointerWorld();
    // The lift is added before clamping, so it is the carried item, not the finger, that is kept
    // inside the reachable area.
    const eng::Vector2 kept = ReachArea::Clamp(eng::Vector2{pointer.x, pointer.y + (aim == Aim::Raised ? kRaise : 0.0f)});
    const eng::Vector3 aimAt{kept.x, kept.y, 0};
    const eng::Vector3 p = dragged.position();
    // Covers a fixed share of the remaining way on each call, so the item eases after the pointer.
    // With a share of 0.5, a gap of 4 would shrink to 2, then 1. The z value eases towards 0 in
    // the same way.
    dragged.SetPosition(p + (aimAt - p) * kFollowShare);
}

void OnRelease(eng::Transform& touchObject, const Release& release, const eng::AudioClipPtr& clipPut) {
    if (release.scale) eng::Tween::ScaleTo(touchObject, *release.scale, kScaleTime);
    PutSound(release.sound, clipPut);
}

eng::Vector2 PosOf(const eng::Transform& t, Space space) {
    const eng::Vector3 p = space == Space::Local ? t.localPosition() : t.position();
    return {p.x, p.y};
}

// Each axis is tested alone, so the corners reach further than a circle would: with both distances
// 0.7, an offset of (0.6, 0.6) passes although it is about 0.85 away.
bool BoxRule(eng::Vector2 item, eng::Vector2 target, float distanceX, float distanceY) {
    return std::fabs(item.x - target.x) <= distanceX && std::fabs(item.y - target.y) <= distanceY;
}

bool BoxRule(const eng::Transform& item, const eng::Transform& target, float distanceX, float distanceY,
             Space space) {
    return BoxRule(PosOf(item, space), PosOf(target, space), distanceX, distanceY);
}

bool WithinCircle(const eng::Transform& item, const eng::Transform& target, float distance, Space space) {
    return eng::Vector2::Distance(PosOf(item, space), PosOf(target, space)) <= distance;
}

TransformTargetDrop* CircleRule(const eng::Transform& item, const std::vector<eng::Ref<TransformTargetDrop>>& targets,
                                float distance, Space space) {
    for (const auto& target : targets)
        if (target && !target->hasItem && WithinCircle(item, *target->transform(), distance, space))
            return target.get();
    return nullptr;
}

TransformTargetDrop* FirstFree(const std::vector<eng::Ref<TransformTargetDrop>>& targets) {
    for (const auto& target : targets)
        if (target && !target->hasItem) return target.get();
    return nullptr;
}

// The distance is measured to the centre alone, so the target returned may itself lie further
// away. It suits a group that fills up in list order.
TransformTargetDrop* FreeNear(const eng::Transform& item, const eng::Transform* centre, float distance, Space space,
                              const std::vector<eng::Ref<TransformTargetDrop>>& targets) {
    if (!centre || !WithinCircle(item, *centre, distance, space)) return nullptr;
    return FirstFree(targets);
}

void SnapOnto(eng::Transform& item, const eng::Transform& target, Snap snap, float time) {
    switch (snap) {
        case Snap::LocalGoal:
            eng::Tween::LocalMoveTo(item, target.localPosition(), time);
            break;
        case Snap::WorldGoal:
            // A world position serves as a local goal here, which lands on the target only if the
            // item's parent has no offset, rotation or scale.
            eng::Tween::LocalMoveTo(item, target.position(), time);
            break;
        case Snap::Instant: {
            const eng::Vector3 p = target.localPosition();
            // Takes effect at once and ignores the time argument; z is set to 0 whatever the
            // target's depth.
            item.SetLocalPosition({p.x, p.y, 0});
            break;
        }
    }
}

void Fail(eng::Transform& item, Failure failure, const StartValues& start, eng::SpriteRenderer* render,
          bool restoreOrder) {
    const eng::Vector3 back{start.pos.x, start.pos.y, 0};
    switch (failure) {
        case Failure::Stays:
            eng::Tween::RotateTo(item, {0, 0, start.angle}, kTurnTime);
            // This kind and OrderOnly restore the order whatever the caller passed; the others
            // follow the argument.
            restoreOrder = true;
            break;
        case Failure::LeftAsReleased:
            break;
        case Failure::OrderOnly:
            restoreOrder = true;
            break;
        case Failure::SlidesBack:
            eng::Tween::LocalMoveTo(item, back, kSnapTime);
            break;
        case Failure::SlidesBackTurning:
            eng::Tween::LocalMoveTo(item, back, kSnapTime);
            eng::Tween::LocalRotateTo(item, {0, 0, start.angle}, kTurnTime);
            break;
        case Failure::JumpsBack:
            // Sets the world position, while the sliding kinds above treat the same values as
            // local.
            item.SetPosition(back);
            break;
    }
    // Needs a renderer; callers that pass null keep charge of the order themselves.
    if (restoreOrder && render) render->SetSortingOrder(start.order);
}

}  // namespace DragH
