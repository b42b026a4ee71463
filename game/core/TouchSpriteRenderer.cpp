/*
 * Keeps one press at a time in press_ and turns it into events. OnMouseDown opens a press only
 * while the gate is open, PassThroughGate checks the later drags and the release against both
 * press_ and the gate, and EndPress closes it. Press events also reach PhaseHandler, which is told
 * this sprite on a press and nullptr on its end.
 */
#include "game/core/TouchSpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/DialogManager.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/PhaseHandler.h"

bool TouchSpriteRenderer::IsInputBlocked() {
    if (LevelManager::Instance && LevelManager::Instance->PendingGame) return true;
    if (DialogManager::Instance && DialogManager::Instance->IsOpenDialog()) return true;
    return false;
}

void TouchSpriteRenderer::FetchBox() {
    if (!box) box = GetComponent<eng::BoxCollider2D>();
}

void TouchSpriteRenderer::Start() {
    myTransform = transform();
    FetchBox();
    if (!box) return;  // a touchable sprite without its collider: nothing to enlarge
    eng::Vector2 s = box->size();
    // Each axis is raised on its own: 0.4 x 2.5 becomes 1 x 2.5.
    s.x = std::max(s.x, 1.0f);
    s.y = std::max(s.y, 1.0f);
    box->SetSize(s);
    size = s;
}

void TouchSpriteRenderer::OnDisable() {
    // No release reaches a disabled collider: the press is over.
    press_ = Press::None;
    if (PhaseHandler::CheckTouchDisable.HasListeners()) PhaseHandler::CheckTouchDisable.Invoke(this);
}

void TouchSpriteRenderer::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(myTransform);
    remap.Remap(box);
}

void TouchSpriteRenderer::OnMouseDown() {
    press_ = Press::None;
    if (IsInputBlocked()) return;
    press_ = Press::Delivered;
    eventOnMouseDown.Invoke();
    if (PhaseHandler::SetCurrentTouch.HasListeners()) PhaseHandler::SetCurrentTouch.Invoke(this);
}

bool TouchSpriteRenderer::PassThroughGate() {
    // A cut-off press stays dead even if the gate reopens before the finger lifts.
    if (press_ == Press::CutOff) return false;
    if (!IsInputBlocked()) return true;
    if (press_ == Press::Delivered) {
        EndPress();
        // Set after EndPress, which resets press_ to None; in the other order the next drag could
        // pass again.
        press_ = Press::CutOff;
    }
    return false;
}

void TouchSpriteRenderer::OnMouseDrag() {
    if (PassThroughGate()) eventOnMouseDrag.Invoke();
}

void TouchSpriteRenderer::OnMouseUp() {
    // Asked before press_ is cleared, since the answer depends on it. When the gate closed first,
    // the call itself sends the release and returns false, so eventOnMouseUp is not sent twice.
    const bool open = PassThroughGate();
    press_ = Press::None;
    if (open) EndPress();
}

void TouchSpriteRenderer::EndPress() {
    press_ = Press::None;
    eventOnMouseUp.Invoke();
    if (PhaseHandler::SetCurrentTouch.HasListeners()) PhaseHandler::SetCurrentTouch.Invoke(nullptr);
}

void TouchSpriteRenderer::ActiveFalse() {
    FetchBox();
    if (box) box->SetEnabled(false);
    SetEnabled(false);
}

void TouchSpriteRenderer::ActiveTrue() {
    FetchBox();
    if (box) box->SetEnabled(true);
    SetEnabled(true);
}
