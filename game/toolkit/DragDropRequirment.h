#pragma once
// A drag item that may land only once another part of the level is done
// (its bridge `touchRequirment` switched off). Dropped on its target too
// early it goes back and the level charges its penalty; a release away
// from the target is a plain miss. While it is held and allowed, the
// objects of transActiveOnDrags show.
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/toolkit/IDragDropItem.h"
#include "game/toolkit/TouchList.h"

class DragDropRequirment : public IDragDropItem {
public:
    eng::EventList ClickEvent;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    eng::Ref<TouchSpriteRenderer> touchRequirment;  // required
    eng::Ref<eng::SpriteRenderer> spriteNeedToChange;
    eng::SpritePtr resultSprite;
    TouchList::Objects transActiveAfterDones;
    TouchList::Objects transDeactiveAfterDones;
    TouchList::Objects transActiveOnDrags;

    void Start() override;
    void OnDown() override;
    void OnUp() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

    bool RequirementMet() const { return TouchList::IsOff(touchRequirment); }

public:
    // Scene set-up of the fields visible to subclasses only.
    void SetRequirement(TouchSpriteRenderer* t) { touchRequirment = t; }
    void SetSpriteChange(eng::SpriteRenderer* target, eng::SpritePtr sprite) {
        spriteNeedToChange = target;
        resultSprite = std::move(sprite);
    }
    void SetAfterDone(TouchList::Objects shown, TouchList::Objects hidden) {
        transActiveAfterDones = std::move(shown);
        transDeactiveAfterDones = std::move(hidden);
    }
    void SetShownWhileHeld(TouchList::Objects shown) { transActiveOnDrags = std::move(shown); }
};
