/*
 * Moves the cutter by physics while it is held, and sends both tools off screen once their line is
 * done. Each Finish switches the touch off first, then starts the slide and hands over to
 * SPCLV3_AllPhase.
 */
#include "game/levels/special/SPCLV3/SPCLV3_Tools.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/levels/special/SPCLV3/SPCLV3_AllPhase.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/ReachArea.h"

namespace {
constexpr float kLeaveX = 14.5f;
constexpr float kLeaveTime = 1.0f;
}  // namespace

void SPCLV3_Cutter::FixedUpdate() {
    if (!rubsheet || !rubsheet->IsAction || !rid || !LevelControl::Instance || !LevelControl::Instance->cam) return;
    const eng::Vector2 p = ReachArea::Clamp(DragFollow::PointerWorld());
    const eng::Vector3 at = transform()->position();
    // Each step leaves a tenth of the gap: from x 0 towards a finger at 10, the body goes to 9,
    // then 9.9.
    rid->MovePosition({at.x + (p.x - at.x) * 0.9f, at.y + (p.y - at.y) * 0.9f});
}

void SPCLV3_Cutter::Finish() {
    if (rubsheet) rubsheet->ClearInstantly();
    if (touch) touch->ActiveFalse();
    if (ren) ren->SetEnabled(true);
    // The controller hears of the end only after the slide, whereas the glue brings the next
    // container in while it is still leaving.
    eng::Tween::LocalMoveX(*transform(), kLeaveX, kLeaveTime).OnComplete([] {
        if (SPCLV3_AllPhase* level = SPCLV3_AllPhase::Instance.get()) level->EndCutter();
    });
}

void SPCLV3_Glue::Finish() {
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveX(*transform(), kLeaveX, kLeaveTime);
    if (SPCLV3_AllPhase* level = SPCLV3_AllPhase::Instance.get())
        LevelScript::SlideX(level->trfPhase1_2.get(), {.to = 0, .space = LevelScript::Space::Local});
}
