#pragma once
// The day pass: three rewarded ads watched in one UTC day open every level
// for the rest of that day. The count is the player record's
// CountUnlockAllLevelInDay, which the game core sets back to 0 when it
// loads the record on a later day. The popup shows "(n/3)"; once the pass
// is active the watch button goes and the close button moves to the
// middle. Opening it clears the home screen's notice dot for good.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/ui/PopupCycle.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng
class UIButton;

namespace PopupRows {
extern const PopupAnalytics UnlockAllLevel;
}

class Popup_UnlockAllLevelOnDay : public PopupCycle {
public:
    Popup_UnlockAllLevelOnDay() : PopupCycle(&PopupRows::UnlockAllLevel) {}
    Popup_UnlockAllLevelOnDay(const Popup_UnlockAllLevelOnDay&) = default;

    eng::Ref<eng::Text> txtCount;
    eng::Ref<eng::RectTransform> rectSkip;  // the close button
    eng::Ref<eng::RectTransform> rectAds;   // the watch button
    eng::Ref<UIButton> btnAds, btnSkip;     // the buttons of rectAds and rectSkip

    static constexpr int kAdsForPass = 3;
    static constexpr eng::Vector2 kSkipBeside{-173, -265};  // while the watch button shows
    static constexpr eng::Vector2 kSkipAlone{0, -265};

    void Start() override;
    void CallStart();
    // The watch button: a rewarded ad counts one more.
    void OnUnlock();

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void ShowCount(int count, bool passActive);
};
