// What a player sees of the menu popups, drawn headless: pause, settings
// with its language list open, a hint with its caption, the rate prompt,
// the day pass and the special-level offer. Set VELTRA_SHOTS to a folder
// to keep the pictures (pause.png, setting.png, hint.png, rate.png,
// daypass.png, offerspecial.png).
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "MenuPopupsFixture.h"
#include "engine/content/ImageData.h"
#include "engine/render/Placeholder.h"
#include "engine/ui/Image.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_OfferUnlockSPC.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_Rate.h"
#include "game/ui/Popup_Setting.h"
#include "game/ui/Popup_UnlockAllLevelOnDay.h"
#include "game/ui/UIMainMenu.h"
#include "support/Screenshot.h"

namespace menus {
namespace {

// Draws the menu popups headless and compares colours under their elements rather than at fixed
// points. Under turns an element's centre into a pixel of the picture and Near compares two such
// colours, so most layout changes need no new numbers here. The first test reaches its popups from
// the HUD of a level, the second opens its own from the home screen. A popup that is followed by
// another is closed first, so that it does not cover the next picture.
class MenuPictures : public MenuPopups {
protected:
    // Steps two frames so the latest changes are drawn. A failed capture is recorded as a test
    // failure and gives an empty image, which spares the callers an optional.
    eng::ImageData Shot(const char* file) {
        rt.StepFrames(2);
        if (const char* dir = std::getenv("VELTRA_SHOTS"))
            EXPECT_TRUE(eng::test::WriteScreenshot(std::string(dir) + "/" + file));
        std::optional<eng::ImageData> shot = eng::test::CaptureScreen();
        EXPECT_TRUE(shot);
        return shot ? *shot : eng::ImageData{};
    }
    // The pixel under the centre of a UI element.
    static eng::Color32 Under(const eng::ImageData& shot, const eng::Component* element) {
        const eng::Vector2 p = ScreenPointOf(element);
        // Screen y counts up from the bottom and image rows down from the top: in a picture 960
        // high, y 100 is row 859.
        return shot.At(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
    }
    static bool Near(eng::Color32 a, eng::Color32 b) {
        return std::abs(a.r - b.r) <= 10 && std::abs(a.g - b.g) <= 10 && std::abs(a.b - b.b) <= 10;
    }
    static eng::Color32 Paper() { return eng::ToColor32(eng::Color(0.99f, 0.96f, 0.89f)); }
    void Close(PopupCycle* popup) { popup->OnBackPressed(); }
};

TEST_F(MenuPictures, TheLevelPopupsAreDrawn) {
    PlayWithHud("Level964");
    // TapUi runs one more frame after the tap, so the popup's own buttons are bound and can be
    // tapped next.
    TapUi(UIControl::Instance->btnHome.get());
    auto* pause = Shown<Popup_Pause>();
    ASSERT_NE(pause, nullptr);
    // Sound goes off while music stays on, which gives the two knobs compared below their
    // different colours.
    TapUi(pause->btnSound.get());  // one switch off
    eng::ImageData shot = Shot("pause.png");
    EXPECT_TRUE(Near(Under(shot, pause->btnNextLevel.get()), eng::ToColor32(eng::Color::FromBytes(70, 140, 230))))
        << "the skip button";
    EXPECT_FALSE(Near(Under(shot, pause->imgHandleMusic.get()), Under(shot, pause->imgHandleSound.get())))
        << "an on knob and an off knob";
    Close(pause);

    // The one-task level is built without hints, so the caption and its picture are supplied
    // before the hint button is tapped.
    level()->Hint = HintData{{{{{"Pack the suitcase", {0, -300}, {600, 80}, 44}}}}};
    // The sprite's red of 120 is far from the card's 252, so a missing picture would show up as
    // paper in the check below.
    level()->SprHints = {eng::Placeholder::MakeSprite("hint", {8, 8}, eng::PlaceholderShape::Rectangle,
                                                      eng::Color::FromBytes(120, 200, 230))};
    // The test answers no rewarded ad here, yet the hint must be up right after the tap.
    UIControl::Instance->imgAdsHint->SetEnabled(false);
    TapUi(UIControl::Instance->btnHint.get());
    auto* hint = Shown<Popup_Hint>();
    ASSERT_NE(hint, nullptr);
    shot = Shot("hint.png");
    EXPECT_FALSE(Near(Under(shot, hint->imgBase.get()), Paper())) << "the picture on the card";
}

TEST_F(MenuPictures, TheHomePopupsAreDrawn) {
    Boot();
    rt.StepFrames(12);
    // The HUD is hidden before the home screen starts, so it does not lie over the pictures.
    UIControl::Instance->OnHide();
    UIMainMenu::Instance->CallStart();
    rt.StepFrame();

    Popup_Setting* setting = Popup_Setting::Show();
    ASSERT_NE(setting, nullptr);
    rt.StepFrame();
    // Opens the language list, which has to be open for the comparison with the rate button below.
    TapUi(setting->btnLanguage.get());
    eng::ImageData shot = Shot("setting.png");
    EXPECT_TRUE(Near(Under(shot, setting->btnLanguage.get()), eng::ToColor32(eng::Color::FromBytes(70, 140, 230))))
        << "the language button";
    EXPECT_FALSE(Near(Under(shot, setting->btnLanguages[1].get()), Under(shot, setting->btnRate.get())))
        << "the open list lies over the rate button";
    Close(setting);

    auto* rate = DialogManager::Instance->OpenDialog<Popup_Rate>();
    ASSERT_NE(rate, nullptr);
    rate->CallStart();
    rt.StepFrame();
    rate->OnStar3();
    shot = Shot("rate.png");
    // Indices count from 0, so [2] is the last lit star and [3] the first unlit one.
    EXPECT_FALSE(Near(Under(shot, rate->imgStars[2].get()), Under(shot, rate->imgStars[3].get())))
        << "three lit stars, two not";
    Close(rate);

    auto* pass = DialogManager::Instance->OpenDialog<Popup_UnlockAllLevelOnDay>();
    ASSERT_NE(pass, nullptr);
    pass->CallStart();
    shot = Shot("daypass.png");
    EXPECT_FALSE(Near(Under(shot, pass->rectAds.get()), Under(shot, pass->rectSkip.get()))) << "watch and close";
    Close(pass);

    auto* offer = DialogManager::Instance->OpenDialog<Popup_OfferUnlockSPC>();
    ASSERT_NE(offer, nullptr);
    offer->CallStart(nullptr, 2);
    shot = Shot("offerspecial.png");
    EXPECT_FALSE(Near(Under(shot, offer->img.get()), Paper())) << "the picture box on the card";
}

}  // namespace
}  // namespace menus
