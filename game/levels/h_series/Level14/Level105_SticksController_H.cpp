/*
 * Stacks fruits on the current skewer and swaps skewers as they fill. The controller's
 * currentStick links the three classes: a press takes its transform for the box test, a release
 * puts the fruit on it, and the fourth fruit makes the skewer tell the controller, which moves
 * currentStick on. A release must count the slots, move the fruit and then store it, in that
 * order, because the move needs the count and the fruit that was last before it.
 */
#include "Level105_SticksController_H.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/h_series/framework/CountText_H.h"
#include "game/levels/h_series/framework/Delays_H.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/DragFollow.h"

// ---- a fruit ----

float Level105_Item_H::Offset(Lv105_TypeItem below, Lv105_TypeItem self) {
    // Rows: the fruit below; columns: this fruit (berry, kiwi, tangerine).
    static constexpr float kOffsets[3][3] = {
        {2.52f, 2.2f, 2.08f},
        {2.24f, 1.9f, 1.8f},
        {1.89f, 1.62f, 1.48f},
    };
    // The enum values index the table directly, so a new kind needs its own row and column. A kiwi
    // on a berry gives kOffsets[0][1], 2.2.
    return kOffsets[static_cast<int>(below)][static_cast<int>(self)];
}

void Level105_Item_H::UpdateReference() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
}

void Level105_Item_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level105_Item_H::OnDown, &Level105_Item_H::OnDrag, &Level105_Item_H::OnUp);
    resetLayer = render ? render->sortingOrder() : 0;
    beginPos = transform()->localPosition();
    beginRotate = DragFollow::Angle360(transform()->localEulerAngles().z);
    beginScale = transform()->localScale();
}

void Level105_Item_H::OnDown() {
    DragH::OnPress(*touch->transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag);
    auto* sticks = Level105_SticksController_H::Instance.get();
    trfDrop = sticks && sticks->currentStick ? sticks->currentStick->transform() : nullptr;
}

void Level105_Item_H::OnDrag() { DragH::Follow(*touch->transform(), DragH::Aim::Raised); }

void Level105_Item_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    auto* sticks = Level105_SticksController_H::Instance.get();
    Level105_Stick_H* stick = sticks ? sticks->currentStick.get() : nullptr;
    // HasItem runs last and also refreshes slotCount, which the move below uses; a full skewer
    // refuses the fruit even inside the box.
    if (stick && trfDrop && DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::Local) &&
        !stick->HasItem()) {
        // Before SetItem: the move still needs currentItem to be the fruit below, and the fourth
        // fruit makes SetItem switch to another skewer.
        MoveItem(stick->slotCount);
        stick->SetItem(this);
        DragH::SetOrder(render.get(), LayerDrop);
        if (touch) touch->ActiveFalse();
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), beginPos, DragH::kSnapTime);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, beginRotate}, DragH::kTurnTime);
    eng::Tween::ScaleTo(*transform(), beginScale, DragH::kSnapTime);
    DragH::SetOrder(render.get(), resetLayer);
}

void Level105_Item_H::MoveItem(int slotIndex) {
    auto* sticks = Level105_SticksController_H::Instance.get();
    Level105_Stick_H* stick = sticks ? sticks->currentStick.get() : nullptr;
    if (!stick) return;
    transform()->SetParent(stick->transform());
    // Set after the parent, so the height counts from the skewer's middle.
    transform()->SetLocalPosition({0, kDropHeight, 0});
    const Level105_Item_H* below = stick->currentItem.get();
    if (slotIndex == 0 || !below) {
        eng::Tween::LocalMoveY(*transform(), kFirstRest, kFirstSlide);
    } else if (slotIndex == 1) {
        // Counts from the bottom fruit's rest height, not from where it is in its slide: a kiwi on
        // a berry rests at -1.7 + 2.2 = 0.5.
        eng::Tween::LocalMoveY(*transform(), kFirstRest + Offset(below->typeItem, typeItem), kStackSlide);
    } else {
        // With that kiwi at rest, a tangerine goes to 0.5 + 1.8 = 2.3.
        const float y = below->transform()->localPosition().y + Offset(below->typeItem, typeItem);
        eng::Tween::LocalMoveY(*transform(), y, kStackSlide);
    }
}

// ---- a skewer ----

bool Level105_Stick_H::HasItem() {
    // The slots fill from item1 up, so the first empty one gives the count.
    slotCount = !item1 ? 0 : !item2 ? 1 : !item3 ? 2 : !item4 ? 3 : 4;
    return slotCount == 4;
}

void Level105_Stick_H::SetItem(Level105_Item_H* item) {
    for (eng::Ref<Level105_Item_H>* slot : {&item1, &item2, &item3, &item4}) {
        if (*slot) continue;
        *slot = item;
        currentItem = item;
        if (slot == &item4) {
            TrackFullStick();
            Done();
        }
        return;
    }
}

void Level105_Stick_H::TrackFullStick() {
    auto* sticks = Level105_SticksController_H::Instance.get();
    if (!sticks || !HasItem()) return;
    sticks->SetTextCount();
    sticks->currentStickCount += 1;
    // The count just raised is the index of the next skewer: after the first full one it is 1.
    // After the fifth it is 5, NextStick returns, and the full skewer stays current and refuses
    // more fruits.
    sticks->NextStick(sticks->currentStickCount);
}

// ---- the controller ----

namespace {
void ShowAt(Level105_Stick_H* stick, float x) {
    if (!stick) return;
    stick->gameObject()->SetActive(true);
    stick->transform()->SetLocalPosition({x, Level105_SticksController_H::kStickY, 0});
}
}  // namespace

void Level105_SticksController_H::Start() {
    CountH::OverItems(txtCount.get());
    currentStickCount = 0;
    Count = kSticks;
    currentStick = sticks.empty() ? nullptr : sticks[0];
    for (const auto& stick : sticks) {
        if (!stick) continue;
        stick->gameObject()->SetActive(false);
        stick->transform()->SetLocalPosition({kWaitX, kStickY, 0});
    }
    if (!sticks.empty()) ShowAt(sticks[0].get(), kShownX);
}

void Level105_SticksController_H::SetTextCount() {
    Count -= 1;
    CountH::Show(txtCount.get(), Count);
}

void Level105_SticksController_H::NextStick(int index) {
    if (index > kSticks - 1 || index >= static_cast<int>(sticks.size())) return;
    if (index == 0) {
        ShowAt(sticks[0].get(), kShownX);
    } else {
        eng::Ref<Level105_Stick_H> in = sticks[index], out = sticks[index - 1];
        for (const auto& stick : {in, out})
            if (stick) stick->gameObject()->SetActive(true);
        // The wait outlasts the fourth fruit's 0.2 s slide, so it rests before the skewer leaves.
        // The captured references are tested again because the objects may be gone by then.
        DelayH::After(*this, kSlideWait, [in, out](Level105_SticksController_H&) {
            if (in) eng::Tween::LocalMoveX(*in->transform(), kShownX, kSlideTime);
            if (out)
                eng::Tween::LocalMoveX(*out->transform(), kGoneX, kSlideTime).OnComplete([out] {
                    if (out) out->gameObject()->SetActive(false);
                });
        });
    }
    // Switched at once, not after the slide, so a press during the wait already aims at the
    // incoming skewer.
    currentStick = sticks[index];
    DelayH::After(*this, kThrowWait, [](Level105_SticksController_H& self) {
        if (self.clipThrow && SoundManager::Instance) SoundManager::Instance->PlayFx(self.clipThrow);
    });
}
