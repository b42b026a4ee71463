#pragma once
// A target that drops 5 units and fades out when a tool touches it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/ItemForDrag_Vek.h"

class ItemForDragToFall : public ItemForDrag_Vek {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> sprs;
    float timeFall = 0.5f;
    float timeDelay = 0.35f;

    void Done() override;
    void RemapRefs(const eng::RefRemap& remap) override;
};
