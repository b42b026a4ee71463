#pragma once
// Base of every popup. Opening activates the popup's object and runs its
// open action; closing runs its close action and hides the object; a popup
// destroyed while its close action is armed runs it then. A close action
// runs at most once per arming, so a popup closed and then destroyed does not repeat its
// close action (which could, for instance, grant a revive twice). The
// popup registry (DialogManager) re-arms both actions at every opening.
//
// A popup that overrides OnDestroy calls Dialog::OnDestroy.
#include <functional>

#include "engine/core/Component.h"

class UIButton;

class Dialog : public eng::Component {
public:
    Dialog();
    Dialog(const Dialog&) = default;

    // Destroy the popup's object when it is closed, instead of hiding it for
    // reuse (set by the scene).
    bool onKill = false;
    std::function<void()> OnOpenComplete;
    std::function<void()> OnCloseComplete;

    bool IsOnOpenComplele() const { return openArmed_; }
    void SetIsOnOpenComplele(bool armed) { openArmed_ = armed; }
    bool IsOnCloseComplele() const { return closeArmed_; }
    void SetIsOnCloseComplele(bool armed) { closeArmed_ = armed; }

    void Open();
    void Close();
    // The action replaces every earlier one (an empty one runs nothing) and
    // arms it.
    void OnlyOneEventOpen(std::function<void()> action);
    void OnlyOneEventClose(std::function<void()> action);

    void OnDestroy() override;

    // The button the back key presses while this popup is the one on top:
    // its close button, so the key leads out exactly as a tap on it does.
    // None for a popup that only its own choices may close.
    virtual UIButton* BackButton() const { return nullptr; }

    // The shared action that does nothing.
    static const std::function<void()>& NoAction();

private:
    void RunClose();

    bool openArmed_ = false;
    bool closeArmed_ = false;
};
