#pragma once
// The settings popup, opened from the home screen and from the music-mix
// screen: the three switches, the language list (English, Korean, Japanese,
// Vietnamese, each name in the current language and its font) and a link
// to the app's store page.
//
// Open it with Popup_Setting::Show(), which opens it through the popup
// registry and fills it.
//
// The music-mix screen keeps the game music silent while it shows: the boot
// tells this popup so through musicMixShowing, and lets the band hear the
// music switch through onBandMusic. Neither is set without that screen.
#include <functional>
#include <vector>

#include "engine/core/Teardown.h"
#include "game/ui/SoundSwitches.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

class Popup_Setting : public SoundSwitchPopup {
public:
    Popup_Setting()
        : SoundSwitchPopup(&PopupRows::Setting, {LocationTracking::outgame, ScreenTracking::outgame, "settings"}) {}
    Popup_Setting(const Popup_Setting&) = default;

    eng::Ref<eng::RectTransform> rectPopup;      // the panel
    eng::Ref<eng::RectTransform> rectBtn;        // a button group the popup hides
    eng::Ref<eng::RectTransform> rectLanguage;   // the language box: 108 tall closed, 340 open
    eng::Ref<eng::RectTransform> rectLanguages;  // the list of the other languages
    eng::Ref<UIButton> btnLanguage;
    eng::Ref<eng::Text> txtLanguage;
    std::vector<eng::Ref<eng::Text>> txtLanguages;   // 3
    std::vector<eng::Ref<UIButton>> btnLanguages;    // 3
    eng::Ref<UIButton> btnClose, btnRate;
    UIButton* BackButton() const override;  // the close button

    static constexpr eng::Vector2 kPanelPosition{0, 131.3102f};
    static constexpr eng::Vector2 kPanelSize{828, 845.3796f};
    static constexpr eng::Vector2 kLanguageClosed{380, 108};
    static constexpr eng::Vector2 kLanguageOpen{380, 340};

    static inline std::function<bool()> musicMixShowing;
    static inline std::function<void()> onBandMusic;
    static inline const int hooksTeardown = eng::AtTeardown([] {
        musicMixShowing = nullptr;
        onBandMusic = nullptr;
    });

    // Opens the popup through the registry and fills it; none when the
    // registry has no template for it.
    static Popup_Setting* Show();

    void Start() override;
    void CallStart();
    // Opens or closes the language list.
    void OnLanguage();
    // Writes the language names and binds the list to the other three.
    void OnShowLanguage();
    // The app's store page.
    void RateUs();

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void ApplyMusicVolume() override;
    void AfterMusicSwitch() override;

private:
    static bool MusicMixShowing() { return musicMixShowing && musicMixShowing(); }
};
