/*
 * Runs the level as a chain of one-way steps. Each placement shrinks touchEndPhase, the emptied
 * list schedules the phone's growth, and the end of that growth raises the flag the keys ask for.
 * IndexNumberPhone is at once the progress of the dialling and the position of the next key
 * expected.
 */
#include "game/levels/numbered/Level139/Level139_AllPhase.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level139_AllPhase::MovePlant() {
    if (trfPlant) eng::Tween::LocalMoveX(*trfPlant, -kSlideX, kSlideTime);
}

void Level139_AllPhase::MoveLamp() {
    if (trfLamp) eng::Tween::LocalMoveX(*trfLamp, kSlideX, kSlideTime);
}

void Level139_AllPhase::EndPhase(TouchSpriteRenderer* touch) {
    std::erase_if(touchEndPhase, [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
    // The flag keeps a further call, which would find the list still empty, from scheduling the
    // growth twice.
    if (!touchEndPhase.empty() || phoneCalled_) return;
    phoneCalled_ = true;
    eng::Tween::DelayedCall(kPhoneDelay, [this] {
        // With no phone to grow there is no tween whose end could raise the flag, so it is raised
        // here.
        if (!trfPhase2) {
            phoneShown_ = true;
            return;
        }
        eng::Tween::ScaleTo(*trfPhase2, 1.0f, kPhoneGrow).OnComplete([this] { phoneShown_ = true; });
    }).SetLink(*this);
}

void Level139_AllPhase::CheckNumberPhone(int Index) {
    const int length = static_cast<int>(NumberPhone.size());
    if (IndexNumberPhone >= length) return;
    if (Index != NumberPhone[IndexNumberPhone]) {
        IndexNumberPhone = 0;
        LevelScript::Angry();
        return;
    }
    // With four keys the last right one takes the count from 3 to 4; it stays at 4, so the length
    // test above turns later keys away.
    if (++IndexNumberPhone < length) return;
    LevelScript::Effect(clip);
    LevelScript::Love();
    Done();
}
