/*
 * Readies a scratch card for a level and then fills or clears its mask. Awake finds the card,
 * gives it a camera, configures it and enables it; Start launches a coroutine that waits for the
 * mask, applies the action and restores the card's enabled state. The steps share Card, which is
 * tested again after waits because it may be gone by then.
 */
#include "game/toolkit/ExtendedRubsheetManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/core/LevelCtrl.h"

namespace RubsheetAssetTalDev {

using RubsheetAsset::Rubsheet;

namespace {
const char* ActionName(ExtendedRubsheetManager::StartAction a) {
    switch (a) {
        case ExtendedRubsheetManager::StartAction::Fill: return "Fill";
        case ExtendedRubsheetManager::StartAction::Clear: return "Clear";
        default: return "None";
    }
}
}  // namespace

void ExtendedRubsheetManager::Awake() {
    const std::string& who = gameObject()->name;
    eng::Log::Info("ExtendedRubsheetManager on " + who + ": Card is " + (Card ? "set" : "empty"));
    if (!Card) {
        Card = gameObject()->GetComponentInChildren<Rubsheet>(true);
        eng::Log::Info("ExtendedRubsheetManager on " + who + ": Card found in children: " + (Card ? "yes" : "no"));
        if (!Card) {
            eng::Log::Error("ExtendedRubsheetManager on " + who + " has no Rubsheet: assign a Card in the scene");
            return;
        }
    }
    if (!Card->MainCamera) {
        // A camera already on the card is kept; otherwise LevelCtrl's takes precedence over the
        // MainCamera field. With neither, Awake stops before the materials are configured or the
        // card enabled.
        if (LevelCtrl::Instance) {
            Card->MainCamera = LevelCtrl::Instance->cam;
            eng::Log::Info("✓ MainCamera assigned to Rubsheet from LevelCtrl");
        } else if (MainCamera) {
            Card->MainCamera = MainCamera;
            eng::Log::Info("✓ MainCamera assigned to Rubsheet from Inspector field");
        } else {
            eng::Log::Error("ERROR: Both LevelCtrl.Instance and MainCamera field are null!");
            return;
        }
    }
    ConfigureMaterials();
    SelectCardObject(false);
    if (!Card->enabled()) Card->SetEnabled(true);
}

void ExtendedRubsheetManager::Start() {
    if (startAction != StartAction::None && !hasAppliedStartAction) StartCoroutine(StartRoutine());
}

// Also callable directly: it does not set hasAppliedStartAction, which StartRoutine does after
// calling it, so a direct call does not hold back the routine.
void ExtendedRubsheetManager::ApplyStartAction() {
    if (!Card) {
        eng::Log::Error("Card is null! Cannot apply start action.");
        return;
    }
    if (!Card->RenderTexture) {
        eng::Log::Warning("Card.RenderTexture is null! Trying to initialize...");
        Card->Init();
    }
    if (startAction == StartAction::Clear) ClearCard();
    else if (startAction == StartAction::Fill) FillCard();
}

void ExtendedRubsheetManager::FillCard() {
    if (Card) Card->FillInstantly();
}

void ExtendedRubsheetManager::ClearCard() {
    if (!Card) return;
    // The card is off while its mask is rebuilt and cleared, and is switched on at the end
    // whatever its state was before; a caller that wants it off must switch it off again, as
    // StartRoutine does.
    if (Card->enabled()) {
        Card->SetEnabled(false);
        eng::Log::Info("✓ Card disabled before reset");
    }
    if (Card->RenderTexture) Card->Init();
    Card->ClearInstantly();
    Card->isFirstFrame = false;
    eng::Log::Info("✓ isFirstFrame reset to false");
    Card->SetEnabled(true);
    eng::Log::Info("✓ Card enabled temporarily for visual update");
}

eng::Routine ExtendedRubsheetManager::StartRoutine() {
    co_await eng::NextFrame();
    if (!Card || hasAppliedStartAction) {
        eng::Log::Error(!Card ? "ExtendedRubsheetManager: Card is empty, no start action"
                              : "ExtendedRubsheetManager: start action applied already");
        co_return;
    }
    const bool wasDisabled = !Card->enabled();
    if (wasDisabled) {
        Card->SetEnabled(true);
        co_await eng::NextFrame();
    }
    // The early exits below use this too, so a card that came in disabled is not left on after a
    // failure. Locals captured by reference stay valid across the waits, since they live in the
    // coroutine frame.
    auto restore = [&] {
        if (wasDisabled && Card) Card->SetEnabled(false);
    };
    if (!Card) co_return;
    if (!Card->MainCamera) {
        eng::Log::Error("ExtendedRubsheetManager: the card's MainCamera is still empty");
        restore();
        co_return;
    }
    if (!Card->RenderTexture) {
        eng::Log::Warning("Rubsheet.RenderTexture is null, attempting manual Init()...");
        Card->Init();
        eng::Log::Info("✓ Manually invoked Rubsheet.Init()");
        co_await eng::NextFrame();
    }
    if (!Card) co_return;
    if (!Card->RenderTexture) {
        eng::Log::Error("FATAL: RenderTexture initialization failed! Cannot apply start action.");
        restore();
        co_return;
    }
    eng::Log::Info(std::string("✓ Applying start action: ") + ActionName(startAction));
    ApplyStartAction();
    hasAppliedStartAction = true;
    co_await eng::NextFrame();
    if (!Card) co_return;
    // Needed for a Fill too, since FillCard, unlike ClearCard, leaves this flag alone.
    Card->isFirstFrame = false;
    restore();
}

}  // namespace RubsheetAssetTalDev
