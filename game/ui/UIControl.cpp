#include "game/ui/UIControl.h"

#include "engine/core/GameObject.h"

bool UIControl::IsShowing() { return Instance && Instance->gameObject()->activeSelf(); }

void UIControl::OnHide() { gameObject()->SetActive(false); }

void UIControl::CallStart() { gameObject()->SetActive(true); }
