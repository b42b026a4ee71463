#pragma once
// A step tool that paints a scratched surface back: done at release when the
// meter's last fraction is at or below clearProcess. Only a fraction measured
// after the tool armed the surface (Restore mode, everything scratched away)
// counts: until then, with no meter, or with a meter that reports no more,
// the work is not done.
#include <vector>

#include "engine/core/Ref.h"
#include "game/toolkit/ItemDrag_Vek.h"

namespace RubsheetAsset {
class Rubsheet;
class EraseProgress;
}  // namespace RubsheetAsset

class ItemStep;

class ItemDragDraw_Vek : public ItemDrag_Vek {
public:
    eng::Ref<ItemStep> itemStep;
    eng::Ref<eng::GameObject> scratManager;
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::GameObject> pointTool;
    float progress = 0;
    float clearProcess = 0.2f;
    std::vector<eng::Ref<eng::GameObject>> ObjHideDones;
    std::vector<eng::Ref<eng::GameObject>> ObjShowDones;

    void OffActive() override;
    void OnActive() override;
    void OnDrag() override;
    void OnDrop() override;
    void OnTrigger(eng::Collider2D&) override {}
    void OnExitTrigger(eng::Collider2D&) override {}
    void OnEnable() override;
    void OnDestroy() override;

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void SetUpSurface(bool armWhenShown = false);
    eng::Routine ArmSurface();
    eng::GameObject* SpriteCard() const;
    eng::EventToken progressToken_ = 0;
    bool armPending_ = false;  // the step became current while the tool was hidden
    bool armed_ = false;
    bool measured_ = false;
};
