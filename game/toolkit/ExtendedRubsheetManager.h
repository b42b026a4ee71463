#pragma once
// The level scenes' scratch-card manager: the plain manager's configuration,
// with the camera taken from the level, and a start action (fill or clear
// the mask) applied once the card's mask exists, so that the card's own
// first-update clear does not wipe it again.
#include "engine/core/Routine.h"
#include "game/toolkit/RubsheetManager.h"

namespace RubsheetAssetTalDev {

class ExtendedRubsheetManager : public RubsheetAsset::RubsheetManager {
public:
    enum class StartAction { None = 0, Fill = 1, Clear = 2 };

    StartAction startAction = StartAction::None;
    bool hasAppliedStartAction = false;
    int framesToWaitAfterReady = 2;
    int framesWaited = 0;
    bool isRenderTextureReady = false;

    StartAction OnStartAction() const { return startAction; }
    void SetOnStartAction(StartAction action) { startAction = action; }

    void ApplyStartAction();
    void FillCard();
    // Resets the card to nothing scratched, with a new mask.
    void ClearCard();

    void Awake() override;
    void Start() override;

private:
    eng::Routine StartRoutine();
};

}  // namespace RubsheetAssetTalDev
