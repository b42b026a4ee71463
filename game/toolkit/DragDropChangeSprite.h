#pragma once
// A drag item that changes a sprite and shows and hides an object when it
// lands, then fires Events and reports done.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/toolkit/IDragDropItem.h"

class DragDropChangeSprite : public IDragDropItem {
public:
    eng::SpritePtr sprOn;
    eng::Ref<eng::SpriteRenderer> sprRender;  // gets sprOn when set
    eng::Ref<eng::GameObject> trfActive;      // shown when set
    eng::Ref<eng::GameObject> trfHide;        // hidden when set
    eng::EventList Events;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
