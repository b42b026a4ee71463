#pragma once
// Lifts a sprite (or a sorting group, when there is no sprite) to another
// sorting order and back; the sorting layer itself stays.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

class ChangeSortingLayer : public eng::Component {
public:
    int sortingOrderNew = 1000;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::SortingGroup> sortingGroup;

    int defaultSortingOrder() const { return defaultSortingOrder_; }

    void Awake() override;
    void UpdateSortingLayer();
    void ResetSortingLayer();
    void RemapRefs(const eng::RefRemap& remap) override {
        remap.Remap(spriteRenderer);
        remap.Remap(sortingGroup);
    }
    static void RegisterMethods(eng::MethodTable& m);

private:
    void Apply(int order);
    int defaultSortingOrder_ = 0;
};
