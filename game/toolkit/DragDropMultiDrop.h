#pragma once
// A drag item that visits a chain of targets in order. Stage k has its
// target, size, slot and sprite at entry k of the four lists, and fires
// entry k of eventDrops when it is reached (stages past its end fire
// nothing). A miss after a stage returns (with IsMoveBegin) to the slot
// last reached; the last stage settles and reports done.
//
// The four stage lists must be of one length: a scene that gives them
// different lengths gets a console line on the first frame and only the
// stages every list has; with none the item never hits.
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/toolkit/IDragDropItem.h"

class DragDropMultiDrop : public IDragDropItem {
public:
    std::vector<eng::Ref<eng::Transform>> trfDrops;
    std::vector<eng::Vector2> sizeDrops;
    std::vector<eng::Vector2> localPositionDrops;
    std::vector<eng::SpritePtr> sprOns;
    std::vector<eng::EventList> eventDrops;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    void SetDrop();
    void TriggerEventOnUpTrue();
};
