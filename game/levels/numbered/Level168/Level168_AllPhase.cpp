/*
 * Turns the reports of finished tools into slides, hints and the win. ShowPhase2 slides at once,
 * since the skimmer has already waited, while the other two ask Finished about their list and wait
 * kDelay themselves.
 */
#include "Level168_AllPhase.h"

#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {
void NextHint() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}
}  // namespace

void Level168_AllPhase::ShowPhase2() {
    LevelScript::Slide(trfPhase1.get(), trfPhase2.get());
    NextHint();
}

void Level168_AllPhase::ShowPhase3(TouchSpriteRenderer* touch) {
    // The lambda holds a bare this, hence the link to the component.
    if (LevelScript::Finished(touchPhase2, touch))
        eng::Tween::DelayedCall(kDelay, [this] { LevelScript::Slide(trfPhase2.get(), trfPhase3.get()); })
            .SetLink(*this);
    // Every topping shows the next hint, not only the last one.
    NextHint();
}

void Level168_AllPhase::ShowOutro(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchPhase3, touch)) eng::Tween::DelayedCall(kDelay, [this] { Done(); }).SetLink(*this);
}
