#include "Level131_AllPhase.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {
void PlayFx(const eng::AudioClipPtr& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
}
void CountMove() {
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}
constexpr int kDoneJingle = 8;
}  // namespace

void Level131_AllPhase::Start() {
    eng::Tween::DelayedCall(kIntroDelay, [this] { Intro(); }).SetLink(*this);
}

void Level131_AllPhase::Intro() {
    // A scene without a face still brings the containers in and frees the items.
    if (EmojiControl::Instance) EmojiControl::Instance->OnAngry();
    PlayFx(clipAngry);
    if (trfTrash) eng::Tween::LocalMoveX(*trfTrash, kTrashX, 1.0f);
    if (trfClothes) eng::Tween::LocalMoveX(*trfClothes, kClothesX, 1.0f);
    for (const auto& touch : touchs)
        if (touch && touch->GetBox()) touch->GetBox()->SetEnabled(true);
}

void Level131_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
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
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(kDoneJingle);
    Done();
    if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
    PlayFx(clipHappy);
}
