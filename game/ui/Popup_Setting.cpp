/*
 * Fills and drives the settings panel: the language names, the list that switches between them,
 * and the music switch while the music-mix screen shows. Show() opens the popup and hands over to
 * CallStart(), which puts the list in its closed state; Start() binds the buttons and lets
 * OnShowLanguage() write the names. A pick runs OnShowLanguage() again, because the list entries
 * then stand for other languages. The open state has no field of its own: it is read from the
 * height of rectLanguage, so that height and the visibility of rectLanguages change together.
 */
#include "game/ui/Popup_Setting.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LocalizeManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Rate.h"
#include "game/ui/Shown.h"

namespace {

// The English names, which are also their keys, by language.
constexpr std::array<const char*, 4> kNames = {"English", "Korean", "Japanese", "Vietnamese"};

}  // namespace

Popup_Setting* Popup_Setting::Show() {
    DialogManager* dm = DialogManager::Instance.get();
    // Without a dialog manager, or when it opens no dialog, the caller gets null and CallStart()
    // is skipped.
    Popup_Setting* popup = dm ? dm->OpenDialog<Popup_Setting>() : nullptr;
    if (popup) popup->CallStart();
    return popup;
}

void Popup_Setting::Start() {
    DrawSwitches();
    BindSwitches();
    if (btnLanguage) btnLanguage->SetUpEvent([this] { OnLanguage(); });
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
    if (btnRate) btnRate->SetUpEvent([this] { RateUs(); });
    ui::SetShown(rectBtn.get(), false);
    if (rectPopup) {
        rectPopup->SetAnchoredPosition(kPanelPosition);
        rectPopup->SetSizeDelta(kPanelSize);
    }
    OnShowLanguage();
}

void Popup_Setting::CallStart() {
    DrawSwitches();
    if (rectLanguage) rectLanguage->SetSizeDelta(kLanguageClosed);
    ui::SetShown(rectLanguages.get(), false);
    OpenCycle();
}

void Popup_Setting::ApplyMusicVolume() {
    // While the mix screen shows, the base class's volume step is left out, so that flipping the
    // switch cannot make the game music audible over it.
    if (!MusicMixShowing()) SoundSwitchPopup::ApplyMusicVolume();
}

void Popup_Setting::AfterMusicSwitch() {
    if (onBandMusic) onBandMusic();
    // The switch value is replaced by false under the mix screen, so the game music stays off even
    // when the player has just turned music on.
    if (SoundManager::Instance) SoundManager::Instance->OnMusic(MusicMixShowing() ? false : GameConfig::Data.VolumeMusic);
}

void Popup_Setting::OnLanguage() {
    if (!rectLanguage) return;
    // The exact float comparison works because the heights set here are the constants themselves.
    // A height of 108 opens to 340 and shows the list; any other height counts as open and goes
    // back to 108.
    const bool closed = rectLanguage->sizeDelta().y == kLanguageClosed.y;
    rectLanguage->SetSizeDelta(closed ? kLanguageOpen : kLanguageClosed);
    ui::SetShown(rectLanguages.get(), closed);
}

void Popup_Setting::OnShowLanguage() {
    LocalizeManager* words = LocalizeManager::Instance.get();
    // The enum value doubles as an index into kNames, so the order of that array has to follow
    // LocalizeType. Without a manager the index is 0, English, and the raw keys serve as names.
    const int current = words ? static_cast<int>(words->TypeLocalize) : 0;
    std::string font;
    auto name = [&](int language) {
        return words ? words->GetTextByKey(kNames[static_cast<size_t>(language)], font)
                     : std::string(kNames[static_cast<size_t>(language)]);
    };
    if (txtLanguage) {
        txtLanguage->SetText(name(current));
        if (words) txtLanguage->font = font;
    }
    // The slot counter runs apart from the language index because the current language takes no
    // slot. With Korean (1) current, slots 0, 1 and 2 get languages 0, 2 and 3. A slot without a
    // text or button still counts, which keeps both vectors in step.
    size_t entry = 0;
    for (int language = 0; language < static_cast<int>(kNames.size()); ++language) {
        if (language == current) continue;
        if (entry < txtLanguages.size() && txtLanguages[entry]) {
            txtLanguages[entry]->SetText(name(language));
            if (words) txtLanguages[entry]->font = font;
        }
        if (entry < btnLanguages.size() && btnLanguages[entry])
            btnLanguages[entry]->SetUpEvent([this, language] {
                if (LocalizeManager* w = LocalizeManager::Instance.get())
                    w->SetLocalizeType(static_cast<LocalizeType>(language));
                OnShowLanguage();
                // A pick closes the list, so that it no longer covers the
                // buttons below it.
                if (rectLanguage) rectLanguage->SetSizeDelta(kLanguageClosed);
                ui::SetShown(rectLanguages.get(), false);
            });
        ++entry;
    }
}

void Popup_Setting::RateUs() { Popup_Rate::DirectlyOpen(); }

void Popup_Setting::RemapRefs(const eng::RefRemap& remap) {
    SoundSwitchPopup::RemapRefs(remap);
    remap.Remap(rectPopup);
    remap.Remap(rectBtn);
    remap.Remap(rectLanguage);
    remap.Remap(rectLanguages);
    remap.Remap(btnLanguage);
    remap.Remap(txtLanguage);
    remap.Remap(txtLanguages);
    remap.Remap(btnLanguages);
    remap.Remap(btnClose);
    remap.Remap(btnRate);
}

UIButton* Popup_Setting::BackButton() const { return btnClose.get(); }
