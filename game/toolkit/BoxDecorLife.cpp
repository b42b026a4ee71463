/*
 * Drives the box through a chain of animations, where the callback at the end of one starts the
 * next. IsTouch is the lock between them: true means taps are refused, and it is set before an
 * animation starts and cleared when that animation ends. Each throw takes one entry off trfItems,
 * and the empty list sends the box away.
 */
#include "game/toolkit/BoxDecorLife.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/Module.h"
#include "game/core/SpineAnim.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragDropDecorLife.h"

void BoxDecorLife::Start() {
    FirstOpen = true;
    IsTouch = true;
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &BoxDecorLife::OnDown);
    // The callback uses this component, so the delayed call is linked to it.
    eng::Tween::DelayedCall(kEntranceDelay, [this] {
        transform()->SetPosition(posBegin);
        if (!anim) return;
        anim->Play("Appear", false, 1, [this] {
            IsTouch = false;
            anim->Play("Idle", true, 1);
        });
    }).SetLink(*this);
}

void BoxDecorLife::OnDown() {
    if (IsTouch || trfItems.empty()) return;
    IsTouch = true;
    // The first tap only opens the box, so three items take four taps.
    if (FirstOpen) {
        FirstOpen = false;
        if (anim)
            anim->Play("Open", false, 1, [this] {
                IsTouch = false;
                anim->Play("Idle_Open", true, 1);
            });
        return;
    }
    ThrowNext();
}

void BoxDecorLife::ThrowNext() {
    DragDropDecorLife* item = trfItems.front().get();
    // The entry is removed before it is tested, so an empty reference costs one tap and can't
    // block the items behind it.
    trfItems.erase(trfItems.begin());
    if (item) {
        eng::Transform* t = item->transform();
        if (trfTopBox) t->SetPosition(trfTopBox->position());
        const float x = Module::EasyRandom(minX, maxX);
        const float y = Module::EasyRandom(minY, maxY);
        eng::Tween::JumpTo(*t, {x, y, 0}, y + 1, 1, kThrowTime);
        eng::Tween::ScaleTo(*t, 1.0f, kThrowTime);
        // The tilt is stored on the item because DragDropDecorLife turns back to it after a missed
        // drop.
        item->beginRotate = Module::EasyRandom(10.0f, 30.0f);
        eng::Tween::RotateTo(*t, {0, 0, item->beginRotate}, kThrowTime);
    }
    if (!anim) {
        IsTouch = false;
        return;
    }
    anim->Play("Stretch_Open", false, 1, [this] {
        // Unlocking before the last item is checked for is harmless, because OnDown also refuses
        // taps once the list is empty.
        IsTouch = false;
        if (!trfItems.empty()) {
            anim->Play("Idle_Open", true, 1);
            return;
        }
        anim->Play("Disappear", false, 1, [this] { gameObject()->SetActive(false); });
    });
}

void BoxDecorLife::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(anim);
    remap.Remap(touch);
    remap.Remap(trfItems);
    remap.Remap(trfTopBox);
}
