/*
 * Lets one item reveal several targets over repeated drops. Each drag chooses trfDrop again from
 * the head's position, and a hit then fades that target in and lowers countTarget. The landing
 * steps run only when the count is 0.
 */
#include "game/toolkit/DragDropRequirementMultiActive.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderTweens.h"

void DragDropRequirementMultiActive::Start() {
    DragDropRequirment::Start();
    const int targets = static_cast<int>(listTransTargets.size());
    // Only ever raised: with 3 targets, a count of 1 becomes 3 and a count of 5 stays.
    if (countTarget < targets) countTarget = targets;
}

eng::Transform* DragDropRequirementMultiActive::FindNearestTarget() const {
    if (!transHead) return nullptr;
    const eng::Vector3 head = transHead->position();
    for (const auto& target : listTransTargets) {
        if (!target) continue;
        const eng::Vector3 p = target->transform()->position();
        // The first match wins, not the nearest: with minDistance 2, a target 1.5 away beats a
        // later one 0.5 away. Exactly 2 is out of reach.
        if (std::hypot(p.x - head.x, p.y - head.y) < minDistance) return target->transform();
    }
    return nullptr;
}

void DragDropRequirementMultiActive::OnDrag() {
    IDragDropItem::OnDrag();
    // Chosen after the inherited drag has run; with no target in reach it becomes null.
    trfDrop = FindNearestTarget();
}

void DragDropRequirementMultiActive::OnUpTrue() {
    if (Refused(RequirementMet(), false)) return;
    if (!trfDrop) return;
    auto* target = trfDrop->GetComponent<eng::SpriteRenderer>();
    if (countTarget >= 1 && target && !IsSpriteAtTargetEnabled(*target)) {
        --countTarget;
        // Once the fade lifts the alpha above 0, another drop on this target no longer counts.
        target->SetColor(target->color().WithAlpha(0));
        eng::Tween::FadeTo(*target, 1, 0.2f);
    }
    if (countTarget != 0) return;
    SetOrder(LayerDrop);
    SlotTween(0.1f);
    SwitchTouchOff();
    Done();
    ApplyDeactive();
    if (spriteNeedToChange && resultSprite)
        spriteNeedToChange->SetSprite(resultSprite);
    else
        eng::Log::Info(
            "[DragDropRequirement] check reference spriteNeedToChange and resultSprite if have sprite need to be "
            "change");
}

void DragDropRequirementMultiActive::OnUpFalse() {
    SetOrder(0);
    RotateBack(0.1f);
}

void DragDropRequirementMultiActive::RemapRefs(const eng::RefRemap& remap) {
    DragDropRequirment::RemapRefs(remap);
    remap.Remap(listTransTargets);
    remap.Remap(transHead);
}
