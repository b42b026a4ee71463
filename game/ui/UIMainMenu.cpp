#include "game/ui/UIMainMenu.h"

#include "engine/core/GameObject.h"

void UIMainMenu::CallStart() { gameObject()->SetActive(true); }

void UIMainMenu::ShowDecorLife() { decorView = true; }

void UIMainMenu::OnHide() { gameObject()->SetActive(false); }
