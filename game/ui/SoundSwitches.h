#pragma once
// The three switches of the player record that the pause and settings
// popups share: music, sound effects and vibration. Each switch is a button
// with a knob that sits right (on) or left (off) with its own picture.
// Turning one flips the record's field at once (the record is saved with
// the rest of it) and posts the shortcut "<switch>_on" / "<switch>_off"
// with the popup's location, screen and placement.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/ui/PopupCycle.h"

namespace eng {
class Image;
}
class UIButton;

class SoundSwitchPopup : public PopupCycle {
public:
    eng::Ref<UIButton> btnMusic, btnSound, btnVibration;
    eng::Ref<eng::Image> imgHandleMusic, imgHandleSound, imgHandleVibration;
    std::vector<eng::SpritePtr> sprOnOffHandle;  // [0] knob on, [1] knob off

    static constexpr eng::Vector2 kKnobOn{66.5f, -3.5f};
    static constexpr eng::Vector2 kKnobOff{-66.5f, -3.5f};

    void OnShowMusic();
    void OnShowSound();
    void OnShowVibration();
    void OnMusic();
    void OnSound();
    void OnVibration();

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    struct ClickPlace {
        LocationTracking location;
        ScreenTracking screen;
        const char* placement;
    };
    SoundSwitchPopup(const PopupAnalytics* analytics, ClickPlace place) : PopupCycle(analytics), place_(place) {}
    SoundSwitchPopup(const SoundSwitchPopup&) = default;

    // Draws the three switches (the music volume as the popup decides).
    void DrawSwitches();
    // Binds the three buttons to their handlers.
    void BindSwitches();
    // The music volume that goes with the switch being drawn.
    virtual void ApplyMusicVolume();
    // What the music switch does beyond the flip, the redraw and the event.
    virtual void AfterMusicSwitch() {}

private:
    void Draw(eng::Image* knob, bool on);
    void PostSwitch(const char* name, bool on) const;
    ClickPlace place_;
};
