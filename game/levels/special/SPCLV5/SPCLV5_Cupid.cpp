/*
 * Aims the bow, flies the arrow and tracks the couples. A release disables `render` and places the
 * arrow, the archer's clip then sets IsAttack, and Update() moves the arrow until a hit or the
 * border ends the flight. The fade's end enables `render` again, which closes the cycle.
 */
#include "game/levels/special/SPCLV5/SPCLV5_Cupid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ColorsGame.h"
#include "game/core/SpineAnim.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV5/SPCLV5_AllPhase.h"
#include "game/levels/special/SPCLV5/SPCLV5_Human.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

// `person` is the feet position, so the height band covers the body. For feet at (2, -4), an arrow
// at (3, -1.5) is 1 across and 2.5 above and hits; one at (3, -3.5) is only 0.5 above and misses.
bool SPCLV5_Cupid::InReach(eng::Vector2 arrow, eng::Vector2 person) {
    const float above = arrow.y - person.y;
    return std::fabs(arrow.x - person.x) <= kReachX && above >= kAboveLow && above <= kAboveHigh;
}

void SPCLV5_Cupid::CallStart() {
    StartCouple(0);
    // Keeps a repeated call from subscribing the handlers twice.
    if (listening_ || !touch) return;
    listening_ = true;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLV5_Cupid::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLV5_Cupid::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLV5_Cupid::OnUp);
}

void SPCLV5_Cupid::StartCouple(int i) {
    // Completing the last couple asks for index 3, for which CoupleAt() would return couper3
    // again.
    if (i > 2) return;
    Couple& couple = CoupleAt(i);
    if (couple.empty()) return;
    // A count, not an index, and it never goes down, even if couple 0 is started again.
    started_ = std::max(started_, i + 1);
    for (const auto& person : couple)
        if (person) person->CallStart();
}

void SPCLV5_Cupid::OnDrag() {
    if (!render || !render->enabled()) return;
    const eng::Vector2 p = DragFollow::PointerWorld();
    const eng::Vector3 c = transform()->position();
    // The vector runs from finger to bow. With the bow at (0, 3.4) and the finger at (-3, 0.4) it
    // is (3, 3), so the angle is 45 degrees and the arrow flies down to the left.
    const float dx = c.x - p.x, dy = c.y - p.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A finger right on the bow gives it no direction: it turns to none.
    const float angle = length <= 0.00001f ? 0 : std::atan2(dy, dx) * 180.0f / 3.14159265f;
    transform()->SetEulerAngles({0, 0, angle});
}

void SPCLV5_Cupid::OnUp() {
    if (!render || !render->enabled()) return;
    // Done before the clip plays, so a second release during "Shoot" does nothing.
    render->SetEnabled(false);
    if (trfArrow) {
        // The last fade left the arrow at colClear.
        trfArrow->SetColor(eng::Color(1, 1, 1, 1));
        eng::Transform* arrow = trfArrow->transform();
        if (trfStart) arrow->SetPosition(trfStart->position());
        arrow->SetEulerAngles(transform()->eulerAngles());
    }
    eng::Ref<SPCLV5_Cupid> self(this);
    auto fly = [self] {
        if (!self) return;
        if (self->anim) self->anim->Play("Idle", true, 1, [] {});
        self->IsAttack = true;
        if (self->trfArrow) self->trfArrow->gameObject()->SetActive(true);
    };
    // With no archer, or a result of zero or less from Play(), the arrow leaves at once; otherwise
    // the bow would stay unloaded.
    if (!anim || anim->Play("Shoot", true, 1, fly) <= 0) fly();
}

void SPCLV5_Cupid::Update() {
    if (!IsAttack || !trfArrow || LevelScript::Paused()) return;
    eng::Transform* arrow = trfArrow->transform();
    // At 60 frames a second a step is 18 / 60 = 0.3 units, small against the 2.5 by 4 hit area.
    arrow->SetPosition(arrow->position() - arrow->right() * (SpeedArrow * eng::Time::deltaTime()));
    const eng::Vector3 a = arrow->position();
    for (int i = 0; i < started_; ++i) {
        Couple& couple = CoupleAt(i);
        // Also passes over completed couples, which have been emptied.
        if (couple.size() < 2) continue;
        for (int e = 0; e < 2; ++e) {
            SPCLV5_Human* person = couple[static_cast<size_t>(e)].get();
            if (!person) continue;
            const eng::Vector3 h = person->transform()->position();
            if (!InReach({a.x, a.y}, {h.x, h.y})) continue;
            eng::Ref<SPCLV5_Cupid> self(this);
            person->OnLove(couple[static_cast<size_t>(1 - e)].get(), [self, i] {
                if (self) self->Completed(i);
            });
            IsAttack = false;
            Fade();
            // OnLove() may already have run Completed() and emptied this couple, so its entries
            // must not be read again.
            break;
        }
    }
    if (std::fabs(a.x) > kOutX || std::fabs(a.y) > kOutY) {
        IsAttack = false;
        Fade();
    }
}

void SPCLV5_Cupid::Completed(int i) {
    // Cleared first so that this couple counts as empty in the check below. The pair still walks
    // together, as Meet() holds its own references.
    CoupleAt(i).clear();
    if (couper1.empty() && couper2.empty() && couper3.empty())
        if (SPCLV5_AllPhase* phases = SPCLV5_AllPhase::Instance.get()) phases->Done();
    StartCouple(i + 1);
}

void SPCLV5_Cupid::Fade() {
    if (!trfArrow) return;
    eng::Ref<SPCLV5_Cupid> self(this);
    eng::Tween::ColorTo(*trfArrow, ColorsGame::colClear, kFade).OnComplete([self] {
        if (!self) return;
        if (self->trfArrow) self->trfArrow->gameObject()->SetActive(false);
        if (self->render) self->render->SetEnabled(true);
    });
}
