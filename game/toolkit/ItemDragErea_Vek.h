#pragma once
// A step tool that scratches a surface away. The surface takes the pointer
// only from the first drag frame of a current-step tool to its release; the
// last fraction its meter reported decides at release whether the work is
// done (at or above clearProcess). Only a fraction measured after the tool
// armed the surface counts: before that (no meter, a meter that reports no
// more, or a step made current while the tool was hidden and not yet armed)
// the work is not done.
#include <vector>

#include "engine/core/Ref.h"
#include "game/toolkit/ItemDrag_Vek.h"

namespace RubsheetAsset {
class Rubsheet;
class EraseProgress;
}  // namespace RubsheetAsset

class ItemStep;

class ItemDragErea_Vek : public ItemDrag_Vek {
public:
    eng::Ref<eng::GameObject> ObjHide;    // off when the step becomes current
    eng::Ref<eng::GameObject> ObjActive;  // on when the step becomes current
    eng::Ref<eng::GameObject> scratManager;  // carries the surface's manager
    eng::Ref<ItemStep> itemStep;
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::GameObject> pointTool;  // the tip
    float progress = 0;
    float clearProcess = 0.8f;
    eng::Ref<eng::GameObject> ObjVfx;
    std::vector<eng::Ref<eng::GameObject>> ObjHideDones;
    std::vector<eng::Ref<eng::GameObject>> ObjShowDones;
    bool IsFlip = false;
    float timeFlipX = 0;
    eng::Vector3 _Offset{0, 0, 0};
    bool isDoneDragArr = false;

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
    void SetUpSurface(bool startRoutine, bool armWhenShown = false);
    eng::Routine ArmSurface();
    void OnProgress(float p) {
        progress = p;
        if (armed_) measured_ = true;
    }
    void Mirror(bool mirrored);
    void SetGate(bool open);
    eng::EventToken progressToken_ = 0;
    bool armPending_ = false;  // the step became current while the tool was hidden
    bool armed_ = false;
    bool measured_ = false;
};
