/*
 * A chain of tweens in which each completion callback starts the next stage: OnJump, Risen,
 * FirstLanding, Landed. The callbacks capture this component, so every tween is linked to it. With
 * the default times the chain takes 0.2 + 0.35 + 0.35 + 0.35 = 1.25 seconds.
 */
#include "game/toolkit/item_Jump.h"
#include "game/toolkit/TouchList.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"

eng::Vector3 item_Jump::Spot(const eng::Ref<eng::GameObject>& spot) const {
    // An unset spot makes the object hop where it is at that moment.
    const eng::Vector3 p = spot ? spot->transform()->position() : transform()->position();
    return {p.x, p.y, kDepth};
}

void item_Jump::OnJump() {
    eng::Transform* t = transform();
    const eng::Vector3 p = t->position();
    t->SetPosition({p.x, p.y, kDepth});
    eng::Tween::MoveY(*t, p.y + 1.5f, 0.2f).SetLink(*this).OnComplete([this] { Risen(); });
}

void item_Jump::Risen() {
    if (_clipDone)
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(_clipDone);
    eng::Tween::JumpTo(*transform(), Spot(point1), 2, 0, time)
        .SetDelay(timeDelay)
        .SetLink(*this)
        .OnComplete([this] { FirstLanding(); });
}

void item_Jump::FirstLanding() {
    // Shrinking runs beside the second hop for the same time; only the hop carries the chain on.
    eng::Tween::ScaleTo(*transform(), 0.5f, time).SetLink(*this);
    eng::Tween::JumpTo(*transform(), Spot(point2), 2, 0, time).SetLink(*this).OnComplete([this] { Landed(); });
}

void item_Jump::Landed() {
    TouchList::SetActive(ObjActives, true);
    // Hiding comes second, so an object in both lists ends up hidden.
    TouchList::SetActive(ObjHides, false);
    for (auto& list : EventDones) list.Invoke();
}

void item_Jump::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(point1);
    remap.Remap(point2);
    remap.Remap(ObjActives);
    remap.Remap(ObjHides);
}

void item_Jump::RegisterMethods(eng::MethodTable& m) { m.Add("OnJump", &item_Jump::OnJump); }
