// The three cleaning tools' own steps.
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/levels/numbered/Level158/Level158_FeatherDuster.h"
#include "game/levels/numbered/Level158/Level158_Wash.h"
#include "game/levels/numbered/Level158/Level158_Wiper.h"

void Level158_FeatherDuster::Finish() {
    Leave();
    HideSurface();  // the dust is gone
}

void Level158_Wiper::Finish() {
    Leave();
    HideSurface();  // the foam is gone
}

void Level158_Wash::Finish() {
    Leave();
    // The same surface becomes the foam layer the wiper wipes.
    ScratchSteps::SetBrush(rubsheet.get(), {kWipeBrush, {0, 0, 0}});
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
    if (renderDirty) eng::Tween::ColorTo(*renderDirty, ColorsGame::colClear, kDirtFadeSeconds);
}
