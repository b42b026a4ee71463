/*
 * Raises onClick for left clicks and direct Press calls while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng
