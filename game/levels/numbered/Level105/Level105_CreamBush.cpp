/*
 * Paints cream while the brush is held, and on release checks how much is still bare. Once
 * covered, it starts a timed chain of foam fade, clean hand and outro that outlasts the brush
 * itself.
 */
#include "game/levels/numbered/Level105/Level105_CreamBush.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/numbered/Level105/Level105_AllPhase.h"

void Level105_CreamBush::Arm() {
    if (rubsheet)
        if (eng::Transform* parent = rubsheet->transform()->parent()) parent->SetLocalPosition(kSurfacePlace);
    ArmSurface(RubsheetAsset::Rubsheet::ScratchMode::Restore, true);
}

void Level105_CreamBush::OnDown() {
    SetGate(true);
    Rub(source, true);
}

void Level105_CreamBush::OnUp() {
    SetGate(false);
    Rub(source, false);
    eng::Tween::LocalMoveTo(*transform(), kRest, 0.2f);
    // Progress falls from 1 as cream goes on, so the test is reversed: 0.3 still bare returns,
    // 0.04 finishes.
    if (progress > kCovered) return;
    if (trfDirty) trfDirty->SetActive(false);
    Level105_AllPhase::Love();
    // Captures a copy of trfClean rather than the brush, which is hidden below while the foam is
    // still fading.
    auto soaked = [clean = trfClean] {
        if (clean) clean->SetActive(true);
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(8);
        eng::Tween::DelayedCall(1.0f, [] {
            if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->Outro();
        });
    };
    if (renderFoam)
        eng::Tween::ColorTo(*renderFoam, {1, 1, 1, 0}, kSoakSeconds).OnComplete(soaked);
    else
        soaked();
    if (touch) touch->ActiveFalse();
    gameObject()->SetActive(false);
}
