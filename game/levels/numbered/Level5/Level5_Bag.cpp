/*
 * Slides the laundry bag in, pulses its glow and gives out one cloth per press. The list trfCloths
 * is the progress: OnMouseDown takes its front entry and hands it to Throw, and the press that
 * empties it also sends the bag away. Presses after that return early.
 */
#include "Level5_Bag.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/DialogManager.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr const char* kOpacity = "_Opacity";
}

void Level5_Bag::Start() {
    if (mat) {
        mat->SetFloat(kOpacity, 0);
        std::shared_ptr<eng::Material> m = mat;
        // Loops without end, so the target set on it is what lets StopGlow find and kill it. The
        // lambdas hold their own share of the material.
        eng::Tween::To([m] { return m->GetFloat(kOpacity); }, [m](float v) { m->SetFloat(kOpacity, v); }, 1, kPulseTime)
            .SetLoops(-1, eng::LoopType::Yoyo)
            .SetTarget(mat.get());
    }
    eng::Tween::DelayedCall(kArriveDelay, [this] {
        eng::Tween::MoveX(*transform(), 0, kSlideTime).SetEase(eng::Ease::OutBack);
        LevelScript::Effect(clipThrow);
    }).SetLink(*this);
}

void Level5_Bag::StopGlow() {
    if (mat) eng::Tween::KillTarget(mat.get());
}

void Level5_Bag::OnMouseDown() {
    if (DialogManager::Instance && DialogManager::Instance->IsOpenDialog()) return;
    if (trfCloths.empty()) return;
    eng::Transform& bag = *transform();
    // Must come before the new tweens, which it would otherwise kill as well. It clears a punch or
    // slide still running on the bag.
    eng::Tween::KillTarget(&bag);
    eng::Tween::ScaleTo(bag, 1.1f, kPunchTime).OnComplete([this] {
        eng::Tween::ScaleTo(*transform(), 1.0f, kPunchTime).SetLink(*this);
    }).SetLink(*this);
    eng::Ref<eng::Transform> cloth = trfCloths.front();
    trfCloths.erase(trfCloths.begin());
    if (trfCloths.empty()) {
        eng::Tween::MoveX(bag, kLeaveX, kSlideTime).SetEase(eng::Ease::InBack);
        LevelScript::Effect(clipThrow2);
    }
    // A cloth gone from the scene leaves nothing to throw.
    if (cloth) Throw(*cloth);
}

void Level5_Bag::Throw(eng::Transform& cloth) {
    // Read before the cloth is moved to the bag's opening and straightened; read later, both
    // tweens would end where they begin.
    const eng::Vector3 place = cloth.position(), angles = cloth.eulerAngles();
    LevelScript::PutSound();
    cloth.SetPosition(trfCenter ? trfCenter->position() : transform()->position());
    cloth.SetEulerAngles({0, 0, 0});
    if (auto* sprite = cloth.GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(true);
    if (auto* box = cloth.GetComponent<eng::BoxCollider2D>()) box->SetEnabled(true);
    eng::Tween::MoveTo(cloth, place, kThrowTime);
    eng::Tween::RotateTo(cloth, angles, kThrowTime);
}
