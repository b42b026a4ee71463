#pragma once
// Reports a scratch surface's progress: that scratching may start (two
// frames after the first, once the surface has set itself up), and that it
// is complete once the scratched fraction reaches completePercent (in
// Restore mode, once the painted-back fraction does). Without repeats the
// completion fires once in the component's life; with them, at most once
// per interval of game time.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class OnRubsheetProgress : public eng::Component {
public:
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;            // the children's when unset
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;  // the children's when unset
    float completePercent = 0.99f;
    eng::EventList onScratchStart;
    bool invokeCompleteMultipleTimes = false;
    float invokeCompleteInterval = 0.5f;
    eng::EventList onScratchComplete;

    void Awake() override;
    void Start() override;
    void OnEraseProgress(float progress);
    // 0 Erase, 1 Restore.
    void ChangeMode(int mode);
    void RemapRefs(const eng::RefRemap& remap) override {
        remap.Remap(rubsheet);
        remap.Remap(eraseProgress);
    }
    static void RegisterMethods(eng::MethodTable& m);

private:
    eng::Routine Begin();
    bool hasInvokedComplete = false;
    float lastInvokeCompleteTime = 0;
};
