/*
 * Runs a popup's actions around showing and hiding its object. Close and OnDestroy share RunClose,
 * whose flag stops the second of them from repeating the action.
 */
#include "game/core/Dialog.h"

#include "engine/core/GameObject.h"

Dialog::Dialog() : OnOpenComplete(NoAction()), OnCloseComplete(NoAction()) {}

const std::function<void()>& Dialog::NoAction() {
    static const std::function<void()> none = [] {};
    return none;
}

void Dialog::Open() {
    gameObject()->SetActive(true);
    // The flag is not cleared here, so another Open without re-arming runs the same action again.
    if (openArmed_ && OnOpenComplete) {
        auto action = OnOpenComplete;  // the action may replace itself
        action();
    }
}

void Dialog::Close() {
    RunClose();
    gameObject()->SetActive(false);
}

void Dialog::OnDestroy() { RunClose(); }

void Dialog::RunClose() {
    if (!closeArmed_ || !OnCloseComplete) return;
    // Disarmed before it runs, so the action may arm a new one.
    closeArmed_ = false;
    auto action = OnCloseComplete;
    action();
}

void Dialog::OnlyOneEventOpen(std::function<void()> action) {
    OnOpenComplete = std::move(action);
    openArmed_ = true;
}

void Dialog::OnlyOneEventClose(std::function<void()> action) {
    OnCloseComplete = std::move(action);
    closeArmed_ = true;
}
