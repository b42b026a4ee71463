/*
 * Runs the jar from blending to pouring by toggling the pictures that stand for its contents. The
 * switch calls OnActionOrange, whose ending call turns on the jar's touch; a drop on the cup then
 * tips the jar and leads to Pour. Held gates pickup, dragging and pouring, so the plug and the lid
 * must both be off first.
 */
#include "Level15_Blender.h"

#include "Level15_BlenderSwitch.h"
#include "Level15_Lid.h"
#include "Level15_Plug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

bool Level15_Blender::Held() const { return (plug && plug->Get()) || (lid && lid->IsClose); }

void Level15_Blender::OnDown() {
    if (!Held()) IDragDropItem::OnDown();
}

void Level15_Blender::OnDrag() {
    if (!Held()) IDragDropItem::OnDrag();
}

void Level15_Blender::OnUpTrue() {
    if (Held()) return;
    // Touch goes off before the tweens start, so the jar cannot be grabbed while it tips and
    // pours.
    SwitchTouchOff();
    eng::Transform* t = Moved();
    eng::Tween::RotateTo(*t, {0, 0, kPourAngle}, 0.2f);
    eng::Ref<Level15_Blender> self(this);
    eng::Tween::MoveTo(*t, kPourAt, 0.2f).OnComplete([self] {
        if (self) self->Pour();
    });
}

void Level15_Blender::Pour() {
    Show(trfWaterOrange, false);
    Show(trfWaterOrangeAnim2, true);
    LevelScript::Effect(clipWater);
    eng::Ref<Level15_Blender> self(this);
    eng::Tween::DelayedCall(kPourTime, [self] {
        if (!self) return;
        Show(self->trfWaterOrangeAnim2, false);
        // The straw tests this picture, so the cup refuses it until pouring has ended.
        Show(self->trfWaterOrangeCup, true);
        eng::Transform* t = self->Moved();
        eng::Tween::RotateTo(*t, {0, 0, 0}, 0.2f);
        eng::Tween::MoveTo(*t, kRestAt, 0.2f);
    }).SetLink(*this);
}

void Level15_Blender::OnUpFalse() {
    eng::Transform* t = Moved();
    RotateBack(0.2f);
    LevelScript::Return(*t, posBegin);
}

void Level15_Blender::OnActionOrange(bool on) {
    Show(trfOrange, false);
    if (on) {
        Show(trfWaterOrangeAnim, true);
        LevelScript::Effect(kBlenderSound);
        Show(trfWaterOrange, false);
        return;
    }
    Show(trfWaterOrangeAnim, false);
    Show(trfWaterOrange, true);
    // The scene starts with this touch off; it comes on here, once there is juice to carry.
    if (touch) touch->ActiveTrue();
    if (blenderSwitch) blenderSwitch->ActiveFalse();
}

void Level15_Blender::ActionOrange() {
    // With the switch off, the orange just shown by the scene's earlier EventDone call stays
    // visible.
    if (!blenderSwitch || !blenderSwitch->Get()) return;
    Show(trfOrange, false);
    Show(trfWaterOrangeAnim, true);
    LevelScript::Effect(kBlenderSound);
    Show(trfWaterOrange, false);
}
