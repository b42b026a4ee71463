#pragma once
// The pause popup, opened from the HUD during a level: the three switches,
// home and restart (each with an interstitial request), and a skip to the
// next level for a rewarded ad. It holds the level while tasks remain, from
// CallStart until it has hidden (so the tap that closes it never reaches
// the level); a failed ad for the skip leaves it open.
#include <string>

#include "game/ui/SoundSwitches.h"

class Popup_Pause : public SoundSwitchPopup {
public:
    Popup_Pause() : SoundSwitchPopup(&PopupRows::Pause, {LocationTracking::ingame, ScreenTracking::ingame, "pause"}) {}
    Popup_Pause(const Popup_Pause&) = default;

    eng::Ref<UIButton> btnHome, btnRestart, btnNextLevel;
    eng::Ref<UIButton> btnClose;  // back to the level
    UIButton* BackButton() const override;  // the close button

    void Start() override;
    void CallStart();
    // The level was won or a task reported while it was open: lets the
    // level go (unless something else holds it) and closes at once.
    void AutoHide();
    // Hides the popup ad and starts the hide animation when the popup rests.
    void OnHide() override;
    // The end of the hide animation: lets the level go (unless something
    // else holds it) and closes.
    void OnBackPressed() override;

    void OnHome();
    void OnRestart();
    // The skip by a rewarded ad.
    void OnNext();

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    // The close action of a rewarded skip.
    static void SkipLevel();
};
