/*
 * Lets a new nail be dragged from the tray and settles its fate on release: refused, placed or
 * sent back. A placed nail hides itself, shows its counterpart on the hand and reports to the
 * controller, which counts down to the cream stage.
 */
#include "game/levels/numbered/Level105/Level105_Nail.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level105/Level105_AllPhase.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void Level105_Nail::Start() {
    posBegin = transform()->localPosition();
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level105_Nail::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level105_Nail::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level105_Nail::OnUp);
    }
}

void Level105_Nail::OnDown() {
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(2);
}

void Level105_Nail::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level105_Nail::OnUp() {
    if (render) render->SetSortingOrder(0);
    // The gel dot's active flag is the link to the gel stage: the dot is switched on when the
    // applicator reaches it.
    const bool gelOn = trfGel && trfGel->gameObject()->activeSelf();
    // Without gel the nail is refused wherever it was let go; its position is not looked at.
    if (!gelOn) {
        LevelScript::Angry();
    } else if (trfNail) {
        const eng::Vector3 p = transform()->position();
        // The counterpart serves as the target while still hidden, since its transform already
        // lies on the finger.
        const eng::Vector3 spot = trfNail->position();
        if (LevelScript::ToleranceHit({p.x, p.y}, {spot.x, spot.y}, kReach)) {
            LevelScript::PutSound();
            Show(trfNail, true);
            Show(trfNailOld, false);
            Show(trfGel, false);
            gameObject()->SetActive(false);
            if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->CheckNail(this);
            // Skips the tween home, which is for refused and missed nails only.
            return;
        }
    }
    eng::Tween::LocalMoveTo(*transform(), posBegin, 0.2f);
}
