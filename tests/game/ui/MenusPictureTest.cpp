// What a player sees of the level road, drawn headless: the HUD over a
// level, the closed wipe, and the win popup. Set VELTRA_SHOTS to a folder
// to keep the pictures (hud.png, wipe.png, win.png, home.png, offer.png,
// spin.png, mixshortcut.png, mixmusic.png).
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "engine/content/ImageData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/ScreenBands.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_OfferUnlock.h"
#include "game/ui/Popup_RodizOdo.h"
#include "game/ui/Popup_Spin.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/UIMainMenu.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIControl.h"
#include "support/Screenshot.h"

namespace menus {
namespace {

// Draws the level road's screens headless, from the HUD and the wipe to the home list, the wheel
// and the music mix, and checks single pixels of the 540 x 960 canvas. A pixel is compared either
// with a known colour or with another pixel, such as the bare ground of the level. Shot steps no
// frames here, so each test has to run the frames and animations it needs before it takes a
// picture. The first test is one continuous run, and its ground colour from the HUD picture serves
// the wipe checks as well.
class Pictures : public Menus {
protected:
    // Captures the moment as it stands, which lets a test catch the wipe while it is closed. An
    // empty result means the capture failed.
    std::optional<eng::ImageData> Shot(const char* file) {
        if (const char* dir = std::getenv("VELTRA_SHOTS"))
            EXPECT_TRUE(eng::test::WriteScreenshot(std::string(dir) + "/" + file));
        return eng::test::CaptureScreen();
    }
    // The pixel at a point of the 540 x 960 canvas (origin at the centre).
    static eng::Color32 At(const eng::ImageData& shot, float x, float y) {
        // The canvas origin is the centre with y up, the image's is the top left: (0, 425) is the
        // pixel (270, 55).
        return shot.At(static_cast<int>(270 + x), static_cast<int>(480 - y));
    }
    static bool Near(eng::Color32 a, eng::Color32 b) {
        // Takes two stored colours, so a pixel can be compared with another pixel as well as with
        // a constant. Alpha is ignored.
        return std::abs(a.r - b.r) <= 10 && std::abs(a.g - b.g) <= 10 && std::abs(a.b - b.b) <= 10;
    }
};

TEST_F(Pictures, TheHudTheWipeAndTheWinPopupAreDrawn) {
    Play("Level941");
    UIControl::Instance->CallStart();
    UIControl::Instance->SetTime(42);
    rt.StepFrames(2);
    std::optional<eng::ImageData> hud = Shot("hud.png");
    ASSERT_TRUE(hud);
    // The HUD leaves the centre free, so this is the level's own colour and the base for the
    // checks that follow.
    const eng::Color32 ground = At(*hud, 0, 0);
    EXPECT_FALSE(Near(At(*hud, 0, 425), ground)) << "the timer's plate at the top";
    // The band constants measure from the left and bottom edges; subtracting 270 and 480 moves
    // them to the centred origin. A height of 100 would become -380.
    EXPECT_FALSE(Near(At(*hud, ScreenBands::kCornerButtonInset - 270, ScreenBands::kCornerButtonY - 480), ground))
        << "the hint button at the bottom left, above the banner's band";
    // Half the band's height is its middle line, sampled straight below the hint button.
    EXPECT_TRUE(Near(At(*hud, ScreenBands::kCornerButtonInset - 270, ScreenBands::kBannerBand / 2 - 480), ground))
        << "nothing of the HUD in the banner's band";

    Popup_LoadScene::Instance->CallStart(940);
    // The picture has to fall in the time the wipe is fully closed; with a different delay it
    // could show the level.
    rt.StepSeconds(1.05f);
    std::optional<eng::ImageData> wipe = Shot("wipe.png");
    ASSERT_TRUE(wipe);
    EXPECT_FALSE(Near(At(*wipe, 0, 0), ground)) << "the closed wipe covers the level";
    // The second point is the pixel (10, 10), close to the top left corner.
    EXPECT_TRUE(Near(At(*wipe, 0, 0), At(*wipe, -260, 470))) << "one cover from the centre to the corner";
    // The win part starts once the transition has switched itself off; level() is then asked anew
    // for the level in play.
    ASSERT_TRUE(rt.StepUntil([] { return !Popup_LoadScene::Instance->gameObject()->activeSelf(); }, 600));

    // This is the level's one task, so finishing it wins the level.
    level()->itemGames.front()->Done();
    rt.StepSeconds(2.5f);  // the popup and its fly-in
    ASSERT_NE(Shown<Popup_Win>(), nullptr);
    std::optional<eng::ImageData> win = Shot("win.png");
    ASSERT_TRUE(win);
    EXPECT_TRUE(Near(At(*win, -235, 0), eng::ToColor32(eng::Color(0.99f, 0.96f, 0.89f)))) << "the card";
    EXPECT_FALSE(Near(At(*win, 0, -258), At(*win, -235, 0))) << "the next button on the card";
}

TEST_F(Pictures, TheHomeListTheOfferAndTheSpinAreDrawn) {
    Boot();
    UIMainMenu& home = *UIMainMenu::Instance;
    UIControl::Instance->OnHide();  // as when the player goes home
    // The numbered rows only, so the first row holds two cards whatever
    // special levels the game has.
    LevelModel numbered;
    for (const LevelRowData& row : home.model.Datas)
        if (!row.IsSPC) numbered.Datas.push_back(row);
    // The filtered rows go in before CallStart, so the list starts out with them.
    home.SetModel(numbered);
    home.CallStart();
    rt.StepFrame();
    // Puts the list at a known scroll position and lets it update its rows; the sample points
    // below hold for this position alone.
    home.rectContent->SetAnchoredPosition({0, 0});
    home.UpdateScroll();
    rt.StepFrames(2);
    std::optional<eng::ImageData> list = Shot("home.png");
    ASSERT_TRUE(list);
    const eng::Color32 bar = At(*list, 0, 365);  // below its buttons
    EXPECT_TRUE(Near(bar, eng::ToColor32(eng::Color::FromBytes(255, 150, 50)))) << "the top bar";
    // Between the two cards of the first row, the background; on the card's
    // rim, the card.
    const eng::Color32 between = At(*list, 0, 196);
    // Same height as the point between the cards, so only the horizontal place differs.
    const eng::Color32 rim = At(*list, -225, 196);
    EXPECT_FALSE(Near(between, rim)) << "a card of the first row";

    auto* offer = DialogManager::Instance->OpenDialog<Popup_OfferUnlock>();
    ASSERT_NE(offer, nullptr);
    offer->CallStart(nullptr, 11);
    rt.StepFrames(2);
    std::optional<eng::ImageData> offerShot = Shot("offer.png");
    ASSERT_TRUE(offerShot);
    EXPECT_TRUE(Near(At(*offerShot, -225, -100), eng::ToColor32(eng::Color(0.99f, 0.96f, 0.89f)))) << "the card";
    // Sent back before the wheel is opened, so that the offer does not cover it.
    offer->OnBackPressed();

    home.OnSpine();
    rt.StepFrames(2);
    std::optional<eng::ImageData> spin = Shot("spin.png");
    ASSERT_TRUE(spin);
    const eng::Color32 paper = eng::ToColor32(eng::Color(0.99f, 0.96f, 0.89f));
    EXPECT_TRUE(Near(At(*spin, -220, 0), paper)) << "the card";
    EXPECT_FALSE(Near(At(*spin, 0, 85), paper)) << "the wheel on it";
}

TEST_F(Pictures, TheMusicMixShortcutAndScreenAreDrawn) {
    // Stored before the boot, because the mixer reads its slots in its first frame. The text puts
    // the drum in slot 0, the bass in slot 3 and the first mic in slot 7.
    eng::PlayerPrefs::SetString("BandSave", "ckkekkka");
    Boot();
    UIControl::Instance->OnHide();
    UIMainMenu::Instance->CallStart();
    rt.StepSeconds(0.3f);  // the shortcut's slide to its edge
    eng::GameObject* shortcut = eng::GameObject::Find("UIRodizOdo");
    ASSERT_NE(shortcut, nullptr);
    auto* rect = shortcut->GetComponent<eng::RectTransform>();
    const eng::Vector2 at = eng::RectTransformUtility::WorldToScreenPoint(*rect, rect->transform()->position());
    std::optional<eng::ImageData> home = Shot("mixshortcut.png");
    ASSERT_TRUE(home);
    const eng::Color32 pink = eng::ToColor32(eng::Color::FromBytes(240, 110, 170));
    // Reads 30 pixels above the shortcut's position, since rows count downwards: a screen y of 480
    // gives row 450.
    EXPECT_TRUE(Near(home->At(static_cast<int>(at.x), static_cast<int>(960 - at.y - 30)), pink)) << "the shortcut";

    input.PressScreen(at).Release();
    PlayInput();
    ASSERT_NE(Shown<Popup_RodizOdo>(), nullptr);
    rt.StepFrames(2);
    std::optional<eng::ImageData> mix = Shot("mixmusic.png");
    ASSERT_TRUE(mix);
    EXPECT_TRUE(Near(At(*mix, -255, 0), eng::ToColor32(eng::Color(0.99f, 0.96f, 0.89f)))) << "the card";
    // Slot 0 holds the drum from the saved text, and a filled slot shows its bar.
    EXPECT_TRUE(Near(At(*mix, -228, 237), eng::ToColor32(eng::Color::FromBytes(70, 185, 95))))
        << "the first slot's bar, its mute button on";
    EXPECT_TRUE(Near(At(*mix, 100, -115), eng::ToColor32(eng::Color::FromBytes(255, 150, 50)))) << "a free chip";
    // The drum is already in slot 0, so its chip must not have the red it has while free.
    EXPECT_FALSE(Near(At(*mix, 0, -115), eng::ToColor32(eng::Color::FromBytes(230, 70, 70)))) << "the drum chip greyed";
}

}  // namespace
}  // namespace menus
