/*
 * Turns pointer events, the interactable flag and the canvas groups above into one visual state.
 * Handlers only record pressed_ and hovered_ and then call UpdateState, which derives the state,
 * applies the transition and raises onStateChanged. LateUpdate calls it again each frame, since a
 * canvas group can change without notifying the control.
 */
#include "engine/ui/Selectable.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/ComponentKind.h"

namespace eng {

// The pointer flags, state_ and the onStateChanged handlers are not copied: a copy starts as
// Normal, with no listeners, until UpdateState runs.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      transition(other.transition),
      colors(other.colors),
      targetGraphic(other.targetGraphic),
      animationTriggers(other.animationTriggers),
      animator(other.animator),
      interactable_(other.interactable_) {}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    UpdateState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(*gameObject());
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return detail::FirstGraphic(*gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pressed_ = true;
    // A press implies the pointer is over the control, so Pressed shows even if no enter event
    // came first.
    hovered_ = true;
    UpdateState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pressed_ = false;
    UpdateState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    UpdateState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    UpdateState();
}

void Selectable::Awake() { UpdateState(); }

void Selectable::OnEnable() { UpdateState(); }

// Resets the fields directly instead of through UpdateState, so disabling raises no event and sets
// no trigger; only the tint is returned to white.
void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    state_ = SelectionState::Normal;
    if (transition == Transition::ColorTint)
        if (Graphic* g = graphic()) g->SetTint(Color::white());
}

void Selectable::LateUpdate() { UpdateState(); }

void Selectable::UpdateState() {
    SelectionState s = SelectionState::Normal;
    // Disabled wins over the pointer flags, which are still tracked. pressed_ also survives the
    // pointer leaving, so returning before release shows Pressed again.
    if (!interactable_ || !CanvasGroup::InteractableAt(*gameObject()))
        s = SelectionState::Disabled;
    else if (pressed_ && hovered_)
        s = SelectionState::Pressed;
    else if (hovered_)
        s = SelectionState::Highlighted;
    // Runs before the unchanged-state return, so edits to `colors` or a replaced target graphic
    // take effect without a state change.
    if (transition == Transition::ColorTint) {
        if (Graphic* g = graphic()) {
            Color c = s == SelectionState::Disabled      ? colors.disabledColor
                      : s == SelectionState::Pressed     ? colors.pressedColor
                      : s == SelectionState::Highlighted ? colors.highlightedColor
                                                         : colors.normalColor;
            g->SetTint(c * colors.colorMultiplier);
        }
    }
    if (s == state_) return;
    // Stored before the trigger and the event, so a handler reads the new state and a nested
    // UpdateState does not raise the same change again.
    state_ = s;
    if (transition == Transition::Animation) {
        Animator* a = animator.get();
        if (!a) a = GetComponent<Animator>();
        const AnimationTriggers& t = animationTriggers;
        const std::string& trigger = s == SelectionState::Disabled      ? t.disabledTrigger
                                     : s == SelectionState::Pressed     ? t.pressedTrigger
                                     : s == SelectionState::Highlighted ? t.highlightedTrigger
                                                                        : t.normalTrigger;
        if (a && !trigger.empty()) a->SetTrigger(trigger);
    }
    onStateChanged.Invoke(s);
}

void Selectable::RemapRefs(const RefRemap& remap) {
    remap.Remap(targetGraphic);
    remap.Remap(animator);
}

}  // namespace eng
