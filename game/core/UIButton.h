#pragma once
// The game's button: press feedback by its type, the click sound, and one
// click action that popups set with SetUpEvent.
//   Bubble   grows to 1.1 x its rest scale while pressed
//   Lock     no feedback
//   Animator plays its "action" state on press; its click comes from the
//            animation's event calling OnClick
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

enum class TypeButton { Bubble = 0, Lock = 1, Animator = 2 };

class UIButton : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler {
public:
    eng::Ref<eng::Transform> parent;
    TypeButton Type = TypeButton::Bubble;
    eng::Ref<eng::Animator> animator;
    eng::Vector3 localScale{1, 1, 1};
    eng::EventList ClickEvent;

    void Start() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;

    // The click sound and ClickEvent, whatever the type.
    void OnClick();
    // `action` becomes ClickEvent's only listener.
    void SetUpEvent(std::function<void()> action);
    void ReturnParent();
    void OnShow() {}

    static void RegisterMethods(eng::MethodTable& m);
    void RemapRefs(const eng::RefRemap& remap) override;
};

// A pressable handle: 1.1 x while held, with callbacks for down, up and click.
class UIHandle : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler {
public:
    eng::Ref<eng::Transform> parent;
    std::function<void()> eventUp, eventDown, eventClick;

    void Start() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;
    void SetUpEventUp(std::function<void()> fn) { eventUp = std::move(fn); }
    void SetUpEventDown(std::function<void()> fn) { eventDown = std::move(fn); }
    void SetUpEventClick(std::function<void()> fn) { eventClick = std::move(fn); }

    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(parent); }
};
