/*
 * Subscribes to the sound-setting event while enabled and, once ActionSound has run, sets the
 * source's volume on each event.
 */
#include "game/toolkit/GamePlaySoundLoop.h"

#include "game/core/GameConfig.h"
#include "game/core/Module.h"

void GamePlaySoundLoop::OnEnable() {
    // Dropping any old token first keeps repeated enabling from adding a second subscription.
    Unsubscribe();
    token_ = Module::Event_SoundAction.Subscribe(*this, &GamePlaySoundLoop::OnSound);
}

void GamePlaySoundLoop::OnDisable() { Unsubscribe(); }

void GamePlaySoundLoop::OnDestroy() { Unsubscribe(); }

void GamePlaySoundLoop::Unsubscribe() {
    if (token_) Module::Event_SoundAction.Unsubscribe(token_);
    token_ = {};
}

void GamePlaySoundLoop::ActionSound() {
    ActionOnSound = true;
    OnSound();
}

void GamePlaySoundLoop::OnSound() {
    if (!ActionOnSound || !source) return;
    source->volume = GameConfig::Data.VolumeSound ? 1.0f : 0.0f;
}
