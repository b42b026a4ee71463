/*
 * Keeps recent log messages and draws them in a scrollable window over the game, with buttons to
 * clear, resize, recolour and close it. Log and Clear change the list of events and mark the text
 * dirty; GetCachedText joins it again at the next drawing. Instance ties the logging calls to the
 * window that woke last, and IsShow chooses between the full window and the small "Show" button.
 */
#include "sdk/debug/OnScreenDebugLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "sdk/core/VeltraDebugger.h"
#include "sdk/debug/VeltraDebugView.h"

namespace Veltra {

bool OnScreenDebugLog::HasLiveWindow() { return static_cast<bool>(Instance); }

void OnScreenDebugLog::OnAwake() {
    // Set first, whether or not the object is then deactivated.
    Instance = this;
    // Event names and ids are for developers only: a build without the
    // developer tools never shows the window, wherever it was placed.
    if (autoHideOnDevice || !VeltraDebugView::DeveloperToolsEnabled()) gameObject()->SetActive(false);
}

void OnScreenDebugLog::Log(const std::string& message) {
    VeltraDebugger::Log(VeltraDebugType::Tracking, message, "white");
    // Trimmed before the insert: the list holds at most 31 lines.
    if (events.size() > kMaxLines - 1) events.pop_back();
    if (!HasLiveWindow()) {
        VeltraDebugger::Log("Please set a Instance");
        return;
    }
    // Newest first, which is why trimming takes from the back.
    events.insert(events.begin(), message + "\n");
    _eventsDirty = true;
}

void OnScreenDebugLog::Clear(const std::string&) {
    if (!HasLiveWindow()) return;
    events.clear();
    _eventsDirty = true;
}

void OnScreenDebugLog::Show() {
    if (!HasLiveWindow()) return;
    Instance->IsShow = !Instance->IsShow;
}

// Joins the lines when something has changed and otherwise returns the kept text, as it is asked
// for on each pass that draws the window. Entries already end in a line break, so "b\n" and "a\n"
// become "b\n\na\n", with a blank line between them.
const std::string& OnScreenDebugLog::GetCachedText() {
    if (_eventsDirty) {
        _cachedText.clear();
        for (size_t i = 0; i < events.size(); ++i) {
            if (i) _cachedText += "\n";
            _cachedText += events[i];
        }
        _eventsDirty = false;
    }
    return _cachedText;
}

void OnScreenDebugLog::ChangeSize(int dpiStep, float fontStep) {
    DpiScalingFactor += dpiStep;
    FontScale += fontStep;
    DpiScalingFactorEditor += static_cast<float>(dpiStep);
    FontScaleEditor += fontStep;
    // Cached styles hold the old font size and must go. The base is named because Clear in this
    // class empties the events. With a scale factor of 2, a FontScale going from 1 to 1.2 takes
    // the font from 32 to 38.
    ConsoleBase::Clear();
}

void OnScreenDebugLog::OnGUI(ImmediateGui& gui) {
    if (IsShow) {
        gui.BeginVertical();
        gui.BeginHorizontal();
        if (Button(gui, "Close 1")) {
            timeClose1 = eng::Time::time();
            close1Pressed = true;
        }
        if (Button(gui, "Clear")) {
            events.clear();
            _eventsDirty = true;
        }
        bool close = false;
        // Closing takes two buttons: "Close 2" counts when "Close 1" was pressed less than
        // kCloseWindow earlier. The flag keeps a timeClose1 that records no press from counting.
        if (Button(gui, "Close 2")) close = close1Pressed && eng::Time::time() - timeClose1 < kCloseWindow;
        gui.EndHorizontal();

        gui.BeginHorizontal();
        if (Button(gui, "Size +")) ChangeSize(10, 0.2f);
        if (Button(gui, "Size -")) ChangeSize(-10, -0.2f);
        if (Button(gui, "Color")) {
            Nextcolor();
            ConsoleBase::Clear();
        }
        gui.EndHorizontal();

        if (eng::Input::TouchCount() > 0) {
            eng::Touch touch = eng::Input::GetTouch(0);
            // Added before BeginScrollView, which then keeps the position within the content.
            if (touch.phase == eng::TouchPhase::Moved) scrollPosition.y += touch.deltaPosition.y;
        }
        scrollPosition = gui.BeginScrollView(scrollPosition, static_cast<float>(MainWindowFullWidth()));
        // The log is for reading, so the text area is drawn without taking input. Enabling must
        // follow, or later elements would stay disabled.
        gui.SetEnabled(false);
        gui.TextArea(GetCachedText(), TextStyle(), static_cast<float>(MainWindowWidth()));
        gui.SetEnabled(true);
        gui.EndScrollView();
        gui.EndVertical();
        // Closing deactivates this object: done once the pass is laid out.
        if (close) VeltraDebugView::CloseDebugLogScreen();
    } else if (ShowButton) {
        gui.BeginVertical();
        gui.BeginHorizontal();
        // Takes effect on the next pass, since this one has already chosen its branch.
        if (Button(gui, "Show")) IsShow = true;
        gui.EndHorizontal();
        gui.EndVertical();
    }
}

}  // namespace Veltra
