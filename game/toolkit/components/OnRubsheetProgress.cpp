/*
 * Awake fills in unset references, and the coroutine begun in Start fires the start event before
 * it subscribes to progress. From then on each report goes through OnEraseProgress, which decides
 * whether it counts as completion.
 */
#include "game/toolkit/components/OnRubsheetProgress.h"

#include "engine/core/Time.h"

using RubsheetAsset::Rubsheet;

void OnRubsheetProgress::Awake() {
    if (!rubsheet) rubsheet = GetComponentInChildren<Rubsheet>(true);
    if (!eraseProgress) eraseProgress = GetComponentInChildren<RubsheetAsset::EraseProgress>(true);
}

void OnRubsheetProgress::Start() { StartCoroutine(Begin()); }

eng::Routine OnRubsheetProgress::Begin() {
    co_await eng::NextFrame();
    onScratchStart.Invoke();
    co_await eng::NextFrame();
    if (eraseProgress) eraseProgress->OnProgress.Subscribe(*this, &OnRubsheetProgress::OnEraseProgress);
}

void OnRubsheetProgress::OnEraseProgress(float progress) {
    const bool restore = rubsheet && rubsheet->Mode() == Rubsheet::ScratchMode::Restore;
    // Restore mode counts down: a progress of 0.005 becomes 0.995 and passes the default 0.99.
    const float value = restore ? 1 - progress : progress;
    if (value < completePercent) return;
    if (invokeCompleteMultipleTimes) {
        const float now = eng::Time::time();
        // With an interval of 0.5, a completion at 10.0 s silences reports until 10.5 s.
        if (now - lastInvokeCompleteTime < invokeCompleteInterval) return;
        lastInvokeCompleteTime = now;
        onScratchComplete.Invoke();
        return;
    }
    if (hasInvokedComplete) return;
    // Set before the event, so a report caused by a listener cannot fire it again.
    hasInvokedComplete = true;
    onScratchComplete.Invoke();
}

void OnRubsheetProgress::ChangeMode(int mode) {
    // Every value other than 1 selects Erase.
    if (rubsheet) rubsheet->SetMode(mode == 1 ? Rubsheet::ScratchMode::Restore : Rubsheet::ScratchMode::Erase);
}

void OnRubsheetProgress::RegisterMethods(eng::MethodTable& m) { m.Add("ChangeMode", &OnRubsheetProgress::ChangeMode); }
