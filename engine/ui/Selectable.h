#pragma once
// The base of the controls (Button, Toggle, Slider, InputField): whether it
// takes input, its visual state and the colour tint of its target graphic.
//
// A control takes input while `interactable` is set and every canvas group
// above it is interactable. A control that does not take input still
// catches the pointer (its graphic is hit and blocks what is below); it just
// does nothing.
//
// State: Normal, Highlighted (pointer over it), Pressed (pressed and the
// pointer still over it), Disabled. onStateChanged is raised on every change.
// Transitions show the state:
//  - ColorTint: the target graphic's tint becomes the state's colour at once;
//  - Animation: the state's trigger is set on the animator (the `animator`
//    field, else the Animator on this object) when the state changes; an
//    empty trigger name sets nothing.
#include <string>

#include "engine/animation/Animator.h"  // whole, so the animator field can be read
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Graphic;

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string disabledTrigger = "Disabled";
};

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by the transition; the first graphic on this
    // object when none is set.
    Ref<Graphic> targetGraphic;
    AnimationTriggers animationTriggers;
    Ref<Animator> animator;
    Event<SelectionState> onStateChanged;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Takes input now: interactable, enabled, active, and no canvas group
    // above forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && hovered_; }
    SelectionState currentSelectionState() const { return state_; }
    Graphic* graphic() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the canvas groups above.
    void LateUpdate() override;
    void RemapRefs(const RefRemap& remap) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void UpdateState();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    SelectionState state_ = SelectionState::Normal;
};

}  // namespace eng
