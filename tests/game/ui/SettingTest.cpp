// The settings popup, opened from the home screen's settings button and
// worked by taps: the switches, the language list with each name in the
// current language, and the store page.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuPopupsFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/LocalizeManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Setting.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/UIMainMenu.h"

namespace menus {
namespace {

// Boots to the home screen, opens the settings popup by its button or through Popup_Setting::Show,
// works it and reads the result from the config, the posted events, the texts and the opened
// pages. AtHome and Open bring a test to its starting point; Listed and Word turn the language
// list and its expected names into comparable strings. The current language in LocalizeManager is
// shared by all of this, so a starting language is set before the popup opens and before Word is
// asked.
class Settings : public MenuPopups {
protected:
    // Booted and at home, with the translation table loaded.
    void AtHome() {
        Boot();
        rt.StepFrames(12);
        // Stops here if the table is missing, since texts compared later come from it. The failed
        // ASSERT returns from AtHome only; the calling test runs on.
        ASSERT_TRUE(LocalizeManager::Instance->Localize);
        UIControl::Instance->OnHide();
        UIMainMenu::Instance->CallStart();
        rt.StepFrame();
    }
    // Returns null when the button is missing or the popup does not show, so callers assert the
    // result. ASSERT cannot be used here because it returns without a value; EXPECT plus an
    // explicit return does its work.
    Popup_Setting* Open() {
        AtHome();
        auto* button = eng::GameObject::Find("btnSetting");
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        TapUi(button->transform());
        return Shown<Popup_Setting>();
    }
    static std::vector<std::string> Listed(const Popup_Setting& s) {
        std::vector<std::string> out;
        for (const auto& t : s.txtLanguages) out.push_back(t->text());
        return out;
    }
    // Looks the key up in the language current at the moment of the call: a word taken before a
    // switch would be in the old language.
    static std::string Word(const char* english) { return LocalizeManager::Instance->GetTextByKey(english); }
};

TEST_F(Settings, TheHomeButtonOpensThePopupThroughTheRegistryAndPostsItsClick) {
    Popup_Setting* setting = Open();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "settings"), 1);
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_setting"), 1);
    EXPECT_FALSE(Visible(setting->rectBtn.get())) << "the popup hides its button group";
    EXPECT_EQ(setting->rectPopup->sizeDelta(), Popup_Setting::kPanelSize);
    TapUi(setting->btnClose.get());
    LetHide();
    EXPECT_EQ(Shown<Popup_Setting>(), nullptr);
    EXPECT_EQ(CountEvents("app_spent_time", "name", "settings"), 1);
    EXPECT_EQ(Popup_Setting::Show(), DialogManager::Instance->GetDialog<Popup_Setting>()) << "the plain way in";
}

// name is the first part of the posted shortcut, so music becomes music_off after one tap; the two
// member pointers tie the button to the config flag it flips.
struct SettingSwitchCase {
    const char* name;
    eng::Ref<UIButton> Popup_Setting::*button;
    bool DataConfig::*field;
};
class SettingSwitch : public Settings, public ::testing::WithParamInterface<SettingSwitchCase> {};

TEST_P(SettingSwitch, PostsItsClickOutOfTheGame) {
    const SettingSwitchCase& c = GetParam();
    Popup_Setting* setting = Open();
    ASSERT_NE(setting, nullptr);
    // The parentheses are needed: .get() binds tighter than ->* and would otherwise be applied to
    // the member pointer.
    TapUi((setting->*c.button).get());
    EXPECT_FALSE(GameConfig::Data.*c.field);
    ASSERT_EQ(CountEvents("click_icon_shortcut", "shortcut", std::string(c.name) + "_off"), 1);
    // The check above guarantees at least one event, so back() is valid. Opening the popup posted
    // a click of the same name first, which makes the switch's click the last.
    const auto posted = Events("click_icon_shortcut");
    EXPECT_EQ(Value(posted.back(), "placement"), "settings");
    EXPECT_EQ(Value(posted.back(), "location"), "outgame");
    EXPECT_EQ(Value(posted.back(), "screen"), "outgame");
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingSwitch,
                         ::testing::Values(SettingSwitchCase{"music", &Popup_Setting::btnMusic, &DataConfig::VolumeMusic},
                                           SettingSwitchCase{"sound", &Popup_Setting::btnSound, &DataConfig::VolumeSound},
                                           SettingSwitchCase{"vibration", &Popup_Setting::btnVibration,
                                                             &DataConfig::VolumeVibration}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, WhileTheMusicMixShowsTheMusicSwitchIsSavedButTheGameMusicStaysSilent) {
    Popup_Setting* setting = Open();
    ASSERT_NE(setting, nullptr);
    bool mixShowing = true;
    int bandTold = 0;
    // Captured by reference, so setting mixShowing to false further down changes the hook's answer
    // without assigning it again.
    Popup_Setting::musicMixShowing = [&] { return mixShowing; };
    Popup_Setting::onBandMusic = [&] { ++bandTold; };
    eng::AudioSource& music = *SoundManager::Instance->sourceMusic;
    TapUi(setting->btnMusic.get());  // off
    TapUi(setting->btnMusic.get());  // on again
    EXPECT_TRUE(GameConfig::Data.VolumeMusic);
    EXPECT_FLOAT_EQ(music.volume, 0);
    // Told on both taps, off and on, not only when the music returns.
    EXPECT_EQ(bandTold, 2);
    mixShowing = false;
    // Off and on again, so that the same switch position as before, on, now gives volume 1 where
    // it gave 0.
    TapUi(setting->btnMusic.get());
    TapUi(setting->btnMusic.get());
    EXPECT_FLOAT_EQ(music.volume, 1);
}

// On the home screen the back key closes the popup on top through its close
// button; with no popup up it leaves the home screen as it is, and a popup
// without a close button (the win popup) is left to its own choices.
TEST_F(Settings, TheBackKeyClosesTheTopPopupAndNothingElse) {
    Popup_Setting* settings = Open();
    ASSERT_NE(settings, nullptr);
    input.Key(eng::KeyCode::Escape);
    PlayInput();
    LetHide();
    EXPECT_EQ(Shown<Popup_Setting>(), nullptr);
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_setting"), 2) << "opened and closed by its own road";

    input.Key(eng::KeyCode::Escape);
    PlayInput();
    LetHide();
    EXPECT_TRUE(UIMainMenu::Instance->gameObject()->activeSelf()) << "home stays";

    auto* win = DialogManager::Instance->OpenDialog<Popup_Win>();
    ASSERT_NE(win, nullptr);
    rt.StepFrame();
    input.Key(eng::KeyCode::Escape);
    PlayInput();
    LetHide();
    EXPECT_NE(Shown<Popup_Win>(), nullptr);
}

TEST_F(Settings, TheLanguageBoxOpensAndClosesAndReopeningThePopupClosesIt) {
    Popup_Setting* setting = Open();
    ASSERT_NE(setting, nullptr);
    EXPECT_FLOAT_EQ(setting->rectLanguage->sizeDelta().y, 108);
    EXPECT_FALSE(Visible(setting->rectLanguages.get()));
    TapUi(setting->btnLanguage.get());
    EXPECT_FLOAT_EQ(setting->rectLanguage->sizeDelta().y, 340);
    EXPECT_TRUE(Visible(setting->rectLanguages.get()));
    TapUi(setting->btnLanguage.get());
    EXPECT_FLOAT_EQ(setting->rectLanguage->sizeDelta().y, 108);
    EXPECT_FALSE(Visible(setting->rectLanguages.get()));
    TapUi(setting->btnLanguage.get());
    // Leaves the popup with the list still open. Show then returns the same object, so an open
    // list would carry over unless it is reset on the way.
    setting->OnBackPressed();
    ASSERT_EQ(Popup_Setting::Show(), setting);
    EXPECT_FLOAT_EQ(setting->rectLanguage->sizeDelta().y, 108);
    EXPECT_FALSE(Visible(setting->rectLanguages.get()));
}

// entry indexes the list as it stands in the from language. The list keeps the order English,
// Korean, Japanese, Vietnamese and leaves out the current one: from KR it reads English, Japanese,
// Vietnamese, so entry 1 picks Japanese.
struct LanguageCase {
    LocalizeType from;
    int entry;  // the list entry tapped
    LocalizeType to;
    const char* current;  // English key of the name shown as current
    std::vector<const char*> listed;
};
class LanguagePick : public Settings, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguagePick, PickingALanguageRelocalisesThePopupAndListsTheOthersInIt) {
    const LanguageCase& c = GetParam();
    // AtHome instead of Open, because the starting language has to be set before the popup is
    // opened.
    AtHome();
    LocalizeManager::Instance->SetLocalizeType(c.from);
    TapUi(eng::GameObject::Find("btnSetting")->transform());
    Popup_Setting* setting = Shown<Popup_Setting>();
    ASSERT_NE(setting, nullptr);
    TapUi(setting->btnLanguage.get());
    TapUi(setting->btnLanguages.at(static_cast<size_t>(c.entry)).get());

    EXPECT_EQ(LocalizeManager::Instance->TypeLocalize, c.to);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Localize"), static_cast<int>(c.to));
    EXPECT_EQ(setting->txtLanguage->text(), Word(c.current));
    std::vector<std::string> listed;
    // Translated after the pick, so the expected names are in the new language; comparing whole
    // vectors also checks order and length.
    for (const char* key : c.listed) listed.push_back(Word(key));
    EXPECT_EQ(Listed(*setting), listed);
    const std::string& font = LocalizeManager::Instance->GetFontByType();
    EXPECT_EQ(setting->txtLanguage->font, font);
    for (const auto& t : setting->txtLanguages) EXPECT_EQ(t->font, font);
    // The popup's own captions follow the language.
    const eng::GameObject* title = setting->gameObject()->transform()->Find("Scaled/rectPopup/Title")->gameObject();
    EXPECT_EQ(title->GetComponent<eng::Text>()->text(), Word("Settings"));
    EXPECT_FALSE(Visible(setting->rectLanguages.get())) << "a pick closes the list";
    EXPECT_EQ(setting->rectLanguage->sizeDelta(), Popup_Setting::kLanguageClosed);
    // The count is taken just before the tap, so pages opened earlier do not matter.
    const size_t opened = eng::Platform::OpenedURLs().size();
    TapUi(setting->btnRate.get());
    EXPECT_EQ(eng::Platform::OpenedURLs().size(), opened + 1) << "the rate button it covered takes the next tap";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguagePick,
    ::testing::Values(LanguageCase{LocalizeType::EN, 0, LocalizeType::KR, "Korean", {"English", "Japanese", "Vietnamese"}},
                      LanguageCase{LocalizeType::EN, 2, LocalizeType::VN, "Vietnamese", {"English", "Korean", "Japanese"}},
                      LanguageCase{LocalizeType::KR, 1, LocalizeType::JP, "Japanese", {"English", "Korean", "Vietnamese"}},
                      LanguageCase{LocalizeType::VN, 0, LocalizeType::EN, "English", {"Korean", "Japanese", "Vietnamese"}}));

// The literals check the table itself; Word would look both sides up in the same table and agree
// even on a wrong entry. Entry 0 is English, the first of the languages not in use.
TEST_F(Settings, KoreanNamesAreShownInKorean) {
    AtHome();
    LocalizeManager::Instance->SetLocalizeType(LocalizeType::KR);
    Popup_Setting* setting = Popup_Setting::Show();
    ASSERT_NE(setting, nullptr);
    rt.StepFrame();
    EXPECT_EQ(setting->txtLanguage->text(), "한국어");
    EXPECT_EQ(Listed(*setting)[0], "영어");
}

TEST_F(Settings, TheRateButtonOpensTheStorePageOfThisApp) {
    eng::Application::SetIdentifier("com.veltra.puzzle");
    Popup_Setting* setting = Open();
    ASSERT_NE(setting, nullptr);
    TapUi(setting->btnRate.get());
    // front() needs an element, so an empty list has to end the test here.
    ASSERT_EQ(eng::Platform::OpenedURLs().size(), 1u);
    const std::string& url = eng::Platform::OpenedURLs().front();
    EXPECT_TRUE(url.starts_with("https://")) << url;
    EXPECT_TRUE(url.ends_with("/store/apps/details?id=com.veltra.puzzle")) << url;
}

}  // namespace
}  // namespace menus
