/*
 * Gives feedback on press and runs the click action. Bubble and Lock buttons click through
 * OnPointerClick; an Animator button only starts its state there on press and clicks through
 * OnClick, which RegisterMethods exposes by name. UIHandle passes pointer events straight to plain
 * callbacks.
 */
#include "game/core/UIButton.h"

#include "game/core/SoundManager.h"

namespace {
void ClickSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlayClickButton();
}
}  // namespace

void UIButton::Start() {
    parent = transform()->parent();
    // Only x decides: (0.05, 1, 1) rests at (1, 1, 1), while (0.8, 0.8, 1) is kept and grows to
    // 0.88 in x and y when pressed.
    const eng::Vector3 s = transform()->localScale();
    // A button laid out at scale 0 (it pops in later) rests at 1.
    localScale = s.x <= 0.1f ? eng::Vector3{1, 1, 1} : s;
}

void UIButton::OnPointerDown(eng::PointerEventData&) {
    switch (Type) {
        case TypeButton::Bubble: transform()->SetLocalScale(localScale * 1.1f); break;
        case TypeButton::Animator:
            if (!animator) animator = GetComponent<eng::Animator>();
            // The clip check keeps a repeated press from restarting an action that is already
            // playing.
            if (animator && animator->CurrentClipName(0) != "action") animator->Play("Base Layer.action");
            break;
        case TypeButton::Lock: break;
    }
}

void UIButton::OnPointerUp(eng::PointerEventData&) {
    if (Type == TypeButton::Bubble) transform()->SetLocalScale(localScale);
}

void UIButton::OnPointerClick(eng::PointerEventData&) {
    // Going on here would add a second click to the one from the animation.
    if (Type == TypeButton::Animator) return;
    ClickSound();
    ClickEvent.Invoke();
}

void UIButton::OnClick() {
    ClickSound();
    ClickEvent.Invoke();
}

void UIButton::SetUpEvent(std::function<void()> action) {
    ClickEvent.RemoveAllListeners();
    ClickEvent.AddListener(std::move(action));
}

void UIButton::ReturnParent() {
    if (parent) transform()->SetParent(parent.get());
}

void UIButton::RegisterMethods(eng::MethodTable& m) { m.Add("OnClick", &UIButton::OnClick); }

void UIButton::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(parent);
    remap.Remap(animator);
}

void UIHandle::Start() { parent = transform()->parent(); }

void UIHandle::OnPointerDown(eng::PointerEventData&) {
    if (eventDown) eventDown();
    transform()->SetLocalScale({1.1f, 1.1f, 1.1f});
}

void UIHandle::OnPointerUp(eng::PointerEventData&) {
    if (eventUp) eventUp();
    // The rest scale is a fixed 1, not the laid-out scale that UIButton remembers.
    transform()->SetLocalScale({1, 1, 1});
}

void UIHandle::OnPointerClick(eng::PointerEventData&) {
    if (eventClick) eventClick();
}
