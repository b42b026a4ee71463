/*
 * Runs the level in two halves. A delayed intro brings the containers in and frees the items; each
 * sorted item then reports through EndPhase1, which shortens touchs until it is empty and swaps
 * the containers for the broom. The broom in turn calls OnEnd.
 */
#include "Level131_AllPhase.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace {
void CountMove() {
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}
constexpr int kDoneJingle = 8;
}  // namespace

void Level131_AllPhase::Start() {
    // The callback uses this component, so the delay is linked to it.
    eng::Tween::DelayedCall(kIntroDelay, [this] { Intro(); }).SetLink(*this);
}

void Level131_AllPhase::Intro() {
    // A scene without a face still brings the containers in and frees the items.
    LevelScript::Angry();
    LevelScript::Effect(clipAngry);
    if (trfTrash) eng::Tween::LocalMoveX(*trfTrash, kTrashX, 1.0f);
    if (trfClothes) eng::Tween::LocalMoveX(*trfClothes, kClothesX, 1.0f);
    // The scene builds the items with their colliders off, so they can't be picked up before this
    // point.
    for (const auto& touch : touchs)
        if (touch && touch->GetBox()) touch->GetBox()->SetEnabled(true);
}

void Level131_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
    // Each sorted item counts as a move and so does the finished floor: six items and the broom
    // make seven.
    CountMove();
    touchs.erase(std::remove_if(touchs.begin(), touchs.end(),
                                [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; }),
                 touchs.end());
    if (!touchs.empty()) return;
    if (trfBroom) eng::Tween::LocalMoveX(*trfBroom, 0.0f, 1.0f);
    if (trfClothes) eng::Tween::LocalMoveX(*trfClothes, -kAwayX, 1.0f);
    if (trfTrash) eng::Tween::LocalMoveX(*trfTrash, kAwayX, 1.0f);
}

void Level131_AllPhase::OnEnd() {
    CountMove();
    if (trfClean) trfClean->gameObject()->SetActive(true);
    LevelScript::Effect(kDoneJingle);
    Done();
    LevelScript::Love();
    LevelScript::Effect(clipHappy);
}
