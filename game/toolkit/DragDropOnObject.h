#pragma once
// A drag item that shows an object (sprOn, required) when it lands.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/toolkit/IDragDropItem.h"

class DragDropOnObject : public IDragDropItem {
public:
    eng::Ref<eng::GameObject> sprOn;  // required
    eng::EventList ClickEvent;

    // Authoring aid: sprOn becomes the target's object when it has a sprite.
    void SetSpriteOn();

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
