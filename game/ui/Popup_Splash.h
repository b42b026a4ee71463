#pragma once
// The splash shown while the game boots: a bar that fills from 0 to 1 over
// the given time while the last played level loads behind it, then the
// boot's action, and the splash hides itself a second later. The bar is a
// timed fill, not a measure of the load.
#include <functional>

#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

namespace eng {
class Image;
}

class Popup_Splash : public SceneInstance<Popup_Splash> {
public:
    std::function<void()> eventDone;  // run when the bar is full
    eng::Ref<eng::Image> imgProcess;  // the bar (fill amount 0 to 1)

    static constexpr float kHideAfter = 1.0f;  // real seconds the full bar stays up

    // Shows the splash and fills its bar over `time` seconds; `_eventDone`
    // runs once the bar is full and the splash hides 1 s later. A second
    // call replaces the first: one action, one hide.
    void CallStart(float time, std::function<void()> _eventDone);
    // The same, for the first launch.
    void CallStart2(float time, std::function<void()> _eventDone);
    // The bar is full: runs the action, hides the splash 1 s later.
    void LoadEvent();

    // The bar's fill, 0 to 1 (1 without a bar).
    float progress() const;

    static void RegisterMethods(eng::MethodTable& m);
    // Hidden until the boot shows it.
    void InitAwake() override;
    void RemapRefs(const eng::RefRemap& remap) override;
};
