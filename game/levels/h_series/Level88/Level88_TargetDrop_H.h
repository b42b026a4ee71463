#pragma once
// A slot of the sock row: it holds at most one sock. Its own sprite (the
// slot's highlight) is hidden when it starts and shown only by
// SetCorrectItem.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class Level88_TargetDrop_H : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> render;
    bool HasItem = false;

    void Start() override;
    void SetHasItem() { HasItem = true; }
    void SetEmptyItem() { HasItem = false; }
    void SetCorrectItem();
};
