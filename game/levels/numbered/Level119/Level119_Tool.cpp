#include "game/levels/numbered/Level119/Level119_Tool.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/DragFollow.h"

void Level119_Tool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level119_Tool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level119_Tool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level119_Tool::OnUp);
}

void Level119_Tool::OnDrag() { DragFollow::TowardPointer(*transform()); }

eng::TweenHandle Level119_Tool::GoHome(const eng::Vector3& rest) {
    return eng::Tween::LocalMoveTo(*transform(), rest, 0.2f).SetLink(*this);
}

void Level119_Tool::Pick() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PickObject();
}

void Level119_Tool::Put() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PutObject();
}

void Level119_Tool::Loop(const eng::Ref<eng::AudioSource>& source, bool on) {
    if (!source || !GameConfig::Data.VolumeSound) return;
    if (on)
        source->Play();
    else
        source->Stop();
}
