#pragma once
// A drag item that lands without finishing its task: it finishes when its
// count of awaited completions (OnDone, from other items or the scene) runs
// out, landed or not, so a scene may count it out before it is put in place.
// Each further OnDone lowers the count again and repeats the finish (the
// level takes one report only).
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
    bool landed_ = false;
};
