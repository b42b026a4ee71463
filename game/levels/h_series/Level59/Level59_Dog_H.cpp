/*
 * Measures the swipe while the dog is dragged and decides at release whether it flies off or
 * returns. OnDown clears the speed and sets the first reference point, each OnDrag replaces speed,
 * direction and reference, and OnUp judges by the last values alone. A press let go without a drag
 * event therefore has speed 0 and returns.
 */
#include "Level59_Dog_H.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/ReachArea.h"

void Level59_Dog_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level59_Dog_H::OnDown, &Level59_Dog_H::OnDrag, &Level59_Dog_H::OnUp);
    posBegin = transform()->position();
}

void Level59_Dog_H::OnDown() {
    eng::Transform& t = *touch->transform();
    eng::Tween::ScaleTo(t, DragH::kHeldScale, kPressTime);
    velocity = 0;
    const eng::Vector2 p = DragFollow::PointerWorld();
    oldPos = {p.x, p.y, t.position().z};
    DragH::SetOrder(render.get(), LayerDrag, true);
    DragH::PickSound(DragH::Sound::Fallback, clipPick);
}

void Level59_Dog_H::OnDrag() {
    eng::Transform& t = *touch->transform();
    const eng::Vector2 p = ReachArea::Clamp(DragFollow::PointerWorld());
    const eng::Vector3 now = t.position();
    const eng::Vector3 aim{p.x, p.y, now.z};
    t.SetPosition(now + (aim - now) * DragH::kFollowShare);
    // Only a larger x gives 1, so a step straight up or down counts as left.
    direction = p.x > oldPos.x ? 1 : -1;
    // Measured between pointer positions, not the dog's, which moves by just kFollowShare of the
    // gap. A step from (0, 0.5) to (0.06, 0.5) gives 0.06, past the 0.05 needed, and sends the dog
    // to x = 20.
    velocity = eng::Vector3::Distance(oldPos, aim);
    oldPos = aim;
}

void Level59_Dog_H::OnUp() {
    DragH::PutSound(DragH::Sound::Fallback, clipPut);
    eng::Transform& t = *touch->transform();
    if (velocity >= kFlingSpeed) {
        touch->ActiveFalse();
        eng::Tween::ScaleTo(t, 1.0f, kPressTime);
        const float y = t.position().y;
        eng::Tween::JumpTo(t, {direction * kFlingX, y, 0}, y + 1, 1, kFlingTime);
        Done();
        return;
    }
    eng::Tween::MoveTo(t, posBegin, kPressTime);
    eng::Tween::ScaleTo(t, 1.0f, kPressTime);
}
