/*
 * Walks a person back and forth in timed legs until hit, then brings the couple together. `time`
 * counts down beside the leg's tween and starts the next leg when it runs out. Whichever partner
 * is hit second triggers the meeting, and it is the boy who walks.
 */
#include "game/levels/special/SPCLV5/SPCLV5_Human.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/Module.h"
#include "game/core/SpineAnim.h"

void SPCLV5_Human::Update() {
    // While Follow() returns true the countdown stands still too.
    if (hold_.Follow() || !CanMove) return;
    if (time > 0)
        time -= eng::Time::deltaTime();
    else
        NewLeg();
}

void SPCLV5_Human::CallStart() {
    gameObject()->SetActive(true);
    CanMove = true;
    NewLeg();
}

// `right` really means unmirrored: for a boy, true makes him look left. Meet() later reads this
// scale as the girl's direction.
void SPCLV5_Human::Face(bool right) { transform()->SetLocalScale({right ? 1.0f : -1.0f, 1, 1}); }

void SPCLV5_Human::NewLeg() {
    const eng::Vector3 at = transform()->position();
    const float tx = at.x > 0 ? -kEdgeX : kEdgeX;
    const float r = Module::EasyRandom(kLowY, kHighY);
    // Height is also used as z, so people at different heights get different depths.
    posTaget = {tx, r, r};
    // For example, 7.2 across and 2.1 up is 7.5 units, which takes 5 s at velocity 1.5.
    time = std::sqrt((tx - at.x) * (tx - at.x) + (r - at.y) * (r - at.y)) / velocity;
    hold_.Add(eng::Tween::MoveTo(*transform(), posTaget, time));
    // A girl faces right on her way right, a boy on his way left.
    Face(IsGirl ? tx > at.x : tx < at.x);
}

void SPCLV5_Human::OnLove(SPCLV5_Human* trfTarget, std::function<void()> eventDone) {
    IsLove = true;
    CanMove = false;
    // Ends the current leg, which would otherwise pull against the walk in Meet().
    eng::Tween::KillTarget(transform());
    if (trfEffectLove) trfEffectLove->gameObject()->SetActive(true);
    if (!trfTarget) return;
    if (IsGirl) {
        Face(transform()->position().x < trfTarget->transform()->position().x);
        // On the first hit the partner's IsLove is still false, so `eventDone` is dropped; the
        // second hit brings its own.
        if (trfTarget->IsLove) trfTarget->OnLoveBoy(this, std::move(eventDone));
        return;
    }
    if (trfTarget->IsLove) Meet(trfTarget, std::move(eventDone));
}

void SPCLV5_Human::OnLoveBoy(SPCLV5_Human* trfTarget, std::function<void()> eventDone) {
    Meet(trfTarget, std::move(eventDone));
}

void SPCLV5_Human::Meet(SPCLV5_Human* girl, std::function<void()> eventDone) {
    if (!girl) return;
    const eng::Vector3 g = girl->transform()->position();
    // Her scale is 1 or -1, so he stops on the side she faces.
    posTaget = g + eng::Vector3{kMeetAside * girl->transform()->localScale().x, 0, 0};
    const eng::Vector3 at = transform()->position();
    // Drawn unmirrored a boy faces left: so when he stands right of her.
    Face(at.x > g.x);
    // Called before the walk, so the next couple starts while this boy is still on his way.
    if (eventDone) eventDone();
    const float dx = posTaget.x - at.x, dy = posTaget.y - at.y;
    eng::Ref<SPCLV5_Human> self(this), her(girl);
    eng::Tween::MoveTo(*transform(), posTaget, std::sqrt(dx * dx + dy * dy) / velocity).OnComplete([self, her] {
        if (self) self->Happy();
        if (her) her->Happy();
    });
}

void SPCLV5_Human::Happy() {
    if (anim) anim->Play(IsGirl ? "Girl_Smile" : "Boy_Smile", true, 1, [] {});
}
