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
    s.x = std::max(s.x, 1.0f);
    s.y = std::max(s.y, 1.0f);
    box->SetSize(s);
    size = s;
}

void TouchSpriteRenderer::OnDisable() {
    if (PhaseHandler::CheckTouchDisable.HasListeners()) PhaseHandler::CheckTouchDisable.Invoke(this);
}

void TouchSpriteRenderer::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(myTransform);
    remap.Remap(box);
}

void TouchSpriteRenderer::OnMouseDown() {
    if (IsInputBlocked()) return;
    eventOnMouseDown.Invoke();
    if (PhaseHandler::SetCurrentTouch.HasListeners()) PhaseHandler::SetCurrentTouch.Invoke(this);
}

void TouchSpriteRenderer::OnMouseDrag() {
    if (IsInputBlocked()) return;
    eventOnMouseDrag.Invoke();
}

void TouchSpriteRenderer::OnMouseUp() {
    if (IsInputBlocked()) return;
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
