/*
 * The static index drives the sequence: InitAwake resets it, Start numbers the steps and activates
 * the current one, and Next advances it and activates the following step. Init passes each step
 * its place in the list, which is the number index is compared with. Empty entries are skipped but
 * still take up a number.
 */
#include "game/toolkit/StepManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/ItemStep.h"

void StepManager::ResetStatics() {
    index = 0;
    isEmoji = false;
    isEmojiDone = false;
    delayTimeComplete = 0;
}

void StepManager::InitAwake() {
    // The praise setting too: kept until this manager's first frame, the
    // last scene's setting would decide the new scene's first reactions.
    ResetStatics();
    // This has to follow the reset, which would otherwise set the wait back to zero.
    delayTimeComplete = timeDelayWin;
}

void StepManager::Start() {
    isEmoji = isActiveEmoji;
    isEmojiDone = isActiveEmojiDone;
    for (size_t i = 0; i < itemSteps.size(); ++i)
        if (itemSteps[i]) itemSteps[i]->Init(static_cast<int>(i));
    // Every step is numbered and switched off before the current one is activated, so no step
    // becomes current while later ones are still unprepared.
    for (const auto& step : itemSteps)
        if (step) step->OffActive();
    if (index >= 0 && index < static_cast<int>(itemSteps.size()) && itemSteps[index]) itemSteps[index]->OnActive();
    if (isStepByStep)
        for (size_t i = 0; i < itemSteps.size(); ++i)
            if (itemSteps[i]) itemSteps[i]->gameObject()->SetActive(static_cast<int>(i) == index);
}

bool StepManager::Next() {
    const int count = static_cast<int>(itemSteps.size());
    if (isStepByStep && index >= 0 && index < count && itemSteps[index]) {
        eng::Transform* t = itemSteps[index]->transform();
        // The finished step slides 400 units against its own right axis from where it stands,
        // taking 0.2 seconds.
        eng::Tween::LocalMoveTo(*t, t->localPosition() - t->right() * 400.0f, 0.2f);
    }
    ++index;
    // Read before the next step is activated: a step that was finished early
    // finishes as it becomes current and moves the index on again.
    const bool last = index >= count;
    if (!last) {
        if (ItemStep* step = itemSteps[index].get()) {
            step->OnActive();
            if (isStepByStep) step->gameObject()->SetActive(true);
        }
        // A random finishing clip marks each step but the last, and the last too when it has no
        // clip of its own.
        OnCipDone();
    } else if (clip) {
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(clip);
    } else {
        OnCipDone();
    }
    return last;
}

void StepManager::OnCipDone() {
    // With no clips the step ends silently, and the random pick never indexes an empty list.
    if (_clipDones.empty()) return;
    const auto& pick = _clipDones[eng::Random::Range(0, static_cast<int>(_clipDones.size()))];
    if (SoundManager* sound = SoundManager::Instance.get()) sound->OnLoopAudio(pick, false);
}

void StepManager::UpdateHint() {
    // Without a level manager or a loaded level the request is dropped.
    if (LevelManager* manager = LevelManager::Instance.get())
        if (LevelControl* level = manager->currentLevel.get()) level->UpdatePhase();
}

void StepManager::RemapRefs(const eng::RefRemap& remap) { remap.Remap(itemSteps); }

void StepManager::RegisterMethods(eng::MethodTable& m) { m.Add("UpdateHint", &StepManager::UpdateHint); }
