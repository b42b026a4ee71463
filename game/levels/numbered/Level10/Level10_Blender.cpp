#include "game/levels/numbered/Level10/Level10_Blender.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/numbered/Level10/Level10_Lig.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/DragFollow.h"

void Level10_Blender::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level10_Blender::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level10_Blender::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level10_Blender::OnUp);
    }
}

bool Level10_Blender::LidOn() const { return lig && lig->IsCloseLig(); }

void Level10_Blender::OnDown() { Level10::Pick(); }

void Level10_Blender::OnDrag() {
    if (!LidOn()) DragFollow::TowardPointer(*transform());
}

void Level10_Blender::OnUp() {
    Level10::Put();
    if (LidOn()) {
        Level10::Angry();
        return;
    }
    eng::Transform& t = *transform();
    if (!Level10::kCupForJug.Contains(t.position())) {
        eng::Tween::MoveTo(t, Level10::kJugRest, Level10::kMove);
        return;
    }
    eng::Tween::MoveTo(t, Level10::kJugPouring, Level10::kMove);
    eng::Tween::RotateTo(t, {0, 0, Level10::kJugPourAngle}, Level10::kMove).OnComplete([this] { Poured(); })
        .SetLink(*this);
    if (touch) touch->ActiveFalse();
    Done();
    Level10::Love();
}

void Level10_Blender::Poured() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(clip);
    if (trfOrange) trfOrange->SetActive(false);
    if (trfOrangeInCup) trfOrangeInCup->SetActive(true);
    eng::Tween::DelayedCall(kPourSeconds, [this] {
        eng::Transform& t = *transform();
        eng::Tween::RotateTo(t, {0, 0, 0}, Level10::kMove);
        eng::Tween::MoveTo(t, Level10::kJugRest, Level10::kMove);
    }).SetLink(*this);
}
