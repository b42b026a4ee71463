/*
 * Files one nail per release. OnUp picks the nail, swaps its look and starts the stroke; Filed
 * runs when the stroke is over and either frees the file for the next nail or ends the stage. The
 * touch box stays off in between, so no second stroke can overlap the first.
 */
#include "game/levels/numbered/Level105/Level105_NailFile.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level105/Level105_AllPhase.h"
#include "game/levels/numbered/Level105/Level105_Tip.h"
#include "game/toolkit/DragFollow.h"

void Level105_NailFile::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDrag.Subscribe(*this, &Level105_NailFile::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level105_NailFile::OnUp);
    }
}

void Level105_NailFile::SetBox(bool on) const {
    if (touch)
        if (eng::BoxCollider2D* box = touch->GetBox()) box->SetEnabled(on);
}

void Level105_NailFile::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level105_NailFile::OnUp() {
    // Measured from the file's own position, as it has no separate tip.
    const int i = Level105::FirstInReach(oldNails, transform()->position(), kReach);
    if (i < 0) {
        eng::Tween::MoveTo(*transform(), kRest, 0.2f);
        return;
    }
    SetBox(false);
    const auto at = static_cast<size_t>(i);
    // Both references are copied out before the erases, which shift the entries behind index i. A
    // nail without a filed partner gives null and is simply hidden.
    eng::Ref<eng::Transform> nail = oldNails[at];
    eng::Ref<eng::Transform> filed = at < newNails.size() ? newNails[at] : nullptr;
    oldNails.erase(oldNails.begin() + i);
    if (at < newNails.size()) newNails.erase(newNails.begin() + i);
    if (nail) {
        transform()->SetPosition(nail->position());
        nail->gameObject()->SetActive(false);
    }
    if (filed) filed->gameObject()->SetActive(true);
    if (anim) anim->SetTrigger("Action");
    eng::Tween::DelayedCall(kFilingSeconds, [this] { Filed(); }).SetLink(*this);
}

void Level105_NailFile::Filed() {
    // OnUp has already removed the nail just filed, so an empty list means that was the last.
    if (!oldNails.empty()) {
        SetBox(true);
        eng::Tween::MoveTo(*transform(), kRest, 0.2f);
        return;
    }
    gameObject()->SetActive(false);
    if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->ShowBoxNail();
}
