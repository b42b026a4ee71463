#pragma once
// The developer's window over the running game that lists the analytics
// events the SDK has just sent, newest first. Its first row closes it
// ("Close 1" then "Close 2" within 2 seconds, so a stray tap does not) or
// clears it; its second row sizes the text and cycles its colour. While the
// log is collapsed a "Show" button brings it back.
//
// The lines are kept for the run, whether the window is open or closed; at
// most 31, the newest first.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "sdk/debug/ConsoleBase.h"

namespace Veltra {

class OnScreenDebugLog : public ConsoleBase {
public:
    // The live window: the last one created.
    static inline eng::Ref<OnScreenDebugLog> Instance;
    static inline std::vector<std::string> events;
    static constexpr size_t kMaxLines = 31;
    static constexpr float kCloseWindow = 2.0f;

    bool IsShow = false;
    bool ShowButton = true;
    // Hide the window's object as soon as the component is created.
    bool autoHideOnDevice = false;
    // Game time of the last "Close 1" press.
    float timeClose1 = 0;
    // "Close 1" has been pressed: a lone "Close 2" in the first 2 seconds of
    // a run does not close the window.
    bool close1Pressed = false;

    // One line, newest first; dropped (after trimming the oldest) when no
    // window is live.
    static void Log(const std::string& message);
    // Empties the lines when a window is live; the argument is not used.
    static void Clear(const std::string& message);
    // Flips the live window between the full log and the "Show" button.
    void Show();
    // The lines joined for the text area, rebuilt only after a change.
    static const std::string& GetCachedText();

    void OnGUI(ImmediateGui& gui) override;
    std::string ClassName() const override { return "OnScreenDebugLog"; }

protected:
    void OnAwake() override;

private:
    static inline std::string _cachedText;
    static inline bool _eventsDirty = true;
    static inline const int teardown_ = eng::AtTeardown([] {
        Instance = {};
        events.clear();
        _cachedText.clear();
        _eventsDirty = true;
    });
    static bool HasLiveWindow();
    void ChangeSize(int dpiStep, float fontStep);
};

}  // namespace Veltra
