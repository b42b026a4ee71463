#pragma once
// A drag item that lands without finishing its task: it finishes once it
// has landed and CountDone completions (OnDone, from other items or the
// scene) have been counted, whichever comes last. It reports done exactly
// once and the count never goes below 0.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/toolkit/IDragDropItem.h"

class DragDropNonDone : public IDragDropItem {
public:
    eng::Ref<eng::GameObject> trfOnDone;  // shown when done
    eng::Ref<eng::GameObject> trfOnHide;  // hidden when done
    eng::SpritePtr sprOnDone;             // the item's sprite when done
    int CountDone = 0;                    // completions still awaited

    // Counts one completion.
    void OnDone();
    bool HasLanded() const { return landed_; }

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    void FinishWhenReady();
    bool landed_ = false;
    bool reported_ = false;
};
