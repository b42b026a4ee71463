#pragma once
// The life of every popup of the level road, on top of the popup registry:
//   opening   CallStart fills the popup, then OpenCycle shows the popup ad,
//             stamps TimeSpent and posts the opening show-UI event;
//   leaving   a button's handler calls Leave: the close action is set (the
//             last tap wins), the popup ad is hidden, the hide animation
//             starts unless one is already running, an interstitial may be
//             asked for (the action never waits for it) and the click is
//             posted;
//   closing   the end of the hide animation calls OnBackPressed, which
//             closes the popup through the registry (running the close
//             action) and posts the closing analytics.
// Each popup names its analytics row (PopupAnalytics below; a popup that
// posts nothing has none).
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/Dialog.h"

using CorvanexVeltra::ActionShowUITracking;
using CorvanexVeltra::AppSpentTimeTypeTracking;
using CorvanexVeltra::LocationTracking;
using CorvanexVeltra::OpenByTracking;
using CorvanexVeltra::ScreenTracking;

struct ShowUIValues {
    OpenByTracking openBy;
    const char* name;
    LocationTracking location;
    ScreenTracking screen;
    const char* placement;
};
struct SpentTimeValues {
    AppSpentTimeTypeTracking type;
    const char* name;
    LocationTracking location;
    ScreenTracking screen;
    const char* placement;
};
struct PopupAnalytics {
    ShowUIValues open;
    ShowUIValues close;
    SpentTimeValues spent;
    const char* completeScene;  // none: no complete-scene time
};

// The rows of the level road's popups.
namespace PopupRows {
extern const PopupAnalytics Win, OutOfTime, Lose, SkipLevel, Pause, Setting, Hint;
}

class PopupCycle : public Dialog {
public:
    eng::Ref<eng::Animator> anim;  // resting clip "idle", hide started by the trigger "OnHide"
    std::string TimeSpent;         // UTC time of the last opening; empty before

    static constexpr const char* kIdle = "idle";
    static constexpr const char* kHideTrigger = "OnHide";

    // Hides the popup ad and starts the hide animation when the animator
    // rests in "idle".
    virtual void OnHide();
    // The end of the hide animation: closes the popup and posts.
    virtual void OnBackPressed();

    // "OnBackPressed", for the hide animation's closing event.
    static void RegisterMethods(eng::MethodTable& m);
    void RemapRefs(const eng::RefRemap& remap) override;

    // This popup's analytics rows; none when it posts nothing.
    const PopupAnalytics* analytics() const { return analytics_; }

protected:
    explicit PopupCycle(const PopupAnalytics* analytics) : analytics_(analytics) {}
    PopupCycle(const PopupCycle&) = default;

    // Shows the popup ad, stamps TimeSpent, posts the opening show-UI event.
    void OpenCycle();
    // A leaving button: see above. With `interstitial`, an interstitial is
    // asked for on `placement` (screen `screen`) as the popup hides; the
    // action runs when it has closed.
    void Leave(std::function<void()> action, ScreenTracking screen, const char* placement, const char* shortcut,
               bool interstitial);
    // Closes through the registry (the close action runs when armed), then
    // posts the spent time, the complete-scene time and the closing show-UI
    // event of the popup's row.
    void CloseCycle();
    // Seconds since TimeSpent (0 when it does not parse).
    int SecondsOpen() const;

private:
    const PopupAnalytics* analytics_ = nullptr;
};

class UIButton;

// A popup opened during play: it holds the level while it is up and lets it
// go (unless something else still holds it) when it closes by its close
// button. The popups whose own screens are still to come (pause, hint,
// skip) open and close this way in the meantime.
class PlayPopup : public PopupCycle {
public:
    eng::Ref<UIButton> btnClose;
    UIButton* BackButton() const override;  // the close button

    // Holds the level and opens the cycle.
    void CallStart();
    void Start() override;
    // The close button: leaves with the release of the level as the action.
    void OnClose();

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    using PopupCycle::PopupCycle;
    PlayPopup(const PlayPopup&) = default;
};
