#pragma once
// A cup of the egg box: its own sprite (the egg as it lies there) is hidden
// when it starts and shown once a piece fills it; nothing empties it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class Level146_Target_H : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> render;
    bool HasItem = false;

    void Start() override {
        render = GetComponent<eng::SpriteRenderer>();
        if (render) render->SetEnabled(false);
    }
    void SetHasItem() {
        HasItem = true;
        if (render) render->SetEnabled(true);
    }
};
