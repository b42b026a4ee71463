// The three cleaning tools' own steps.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/levels/numbered/Level158/Level158_FeatherDuster.h"
#include "game/levels/numbered/Level158/Level158_Wash.h"
#include "game/levels/numbered/Level158/Level158_Wiper.h"

using RubsheetAsset::Rubsheet;

namespace {
void HideParent(eng::Transform* parent) {
    if (parent) parent->gameObject()->SetActive(false);
}
}  // namespace

void Level158_FeatherDuster::Start() {
    Level158_CleaningTool::Start();
    eng::Tween::DelayedCall(kPrepareDelay, [this] { PrepareSurface(Rubsheet::ScratchMode::Erase, false); })
        .SetLink(*this);
}

void Level158_FeatherDuster::Finish() {
    Leave();
    HideParent(SurfaceParent());  // the dust is gone
}

void Level158_Wiper::Finish() {
    Leave();
    HideParent(SurfaceParent());  // the foam is gone
}

void Level158_Wash::Start() {
    Level158_CleaningTool::Start();
    eng::Tween::DelayedCall(kPrepareDelay, [this] {
        if (!rubsheet) return;
        if (eng::Transform* parent = SurfaceParent()) parent->SetLocalPosition(kSurfacePlace);
        rubsheet->BrushScale = kFoamBrush;
        rubsheet->offset = kFoamOffset;
        PrepareSurface(Rubsheet::ScratchMode::Restore, true);
    }).SetLink(*this);
}

void Level158_Wash::Finish() {
    Leave();
    if (rubsheet) {
        rubsheet->BrushScale = kWipeBrush;
        rubsheet->offset = {0, 0, 0};
        PrepareSurface(Rubsheet::ScratchMode::Erase, false);
    }
    if (renderDirty) eng::Tween::ColorTo(*renderDirty, ColorsGame::colClear, kDirtFadeSeconds);
}
